// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainToolbar.h"

#include "platform/gui/Twips.h"

#include <QIcon>
#include <QMenu>
#include <QToolButton>

// The buttons are added in the order view, new reminder, about, settings, and that order is their
// left-to-right order on the bar.
MainToolbar::MainToolbar(QWidget *parent)
    : QToolBar(parent)
{
    // The fixed name and the fixed position keep the bar where the window puts it. The "Toolbar1_"
    // prefix in addButton and button() is a separate literal, so renaming the bar does not rename
    // the buttons.
    setObjectName(QStringLiteral("Toolbar1"));
    setMovable(false);
    setFloatable(false);
    // 48 pixels at 96 DPI and 9 pt, growing with the font as the window does.
    setIconSize(QSize(Twips::toPixelsX(720), Twips::toPixelsY(720)));
    setToolButtonStyle(Qt::ToolButtonIconOnly);

    QToolButton *view = addButton(QStringLiteral("view"), tr("View Reminders"), QStringLiteral(":/toolbar/view.svg"));
    auto *viewMenu = new QMenu(view);
    viewMenu->setObjectName(QStringLiteral("mnuView"));
    // Each entry pairs a translated caption with the fixed key that ButtonMenuClick sends. The
    // keys stay untranslated so that receivers can compare them.
    const QList<QPair<QString, QString>> lists = {{tr("Todays Reminders"), QStringLiteral("list todays")},
                                                  {tr("All Reminders"), QStringLiteral("list all")}};
    for (const auto &[caption, key] : lists) {
        QAction *item = viewMenu->addAction(caption);
        // "key = key" copies the structured binding into the lambda. Before C++20 a binding name
        // cannot be captured directly, and the pair it names ends with the loop.
        connect(item, &QAction::triggered, this, [this, key = key] { emit ButtonMenuClick(key); });
    }
    viewMenu->addSeparator();
    QAction *listing = viewMenu->addAction(tr("Import TV Listing..."));
    listing->setObjectName(QStringLiteral("mnuViewListing"));
    connect(listing, &QAction::triggered, this, [this] { emit ButtonMenuClick(QStringLiteral("listing")); });
    QAction *guide = viewMenu->addAction(tr("TV Guide"));
    guide->setObjectName(QStringLiteral("mnuViewGuide"));
    connect(guide, &QAction::triggered, this, [this] { emit ButtonMenuClick(QStringLiteral("guide")); });
    viewMenu->addSeparator();
    QAction *past = viewMenu->addAction(tr("Remove past reminders"));
    past->setObjectName(QStringLiteral("mnuViewRemovePast"));
    connect(past, &QAction::triggered, this, [this] { emit ButtonMenuClick(QStringLiteral("remove past")); });
    view->setMenu(viewMenu);
    // MenuButtonPopup keeps a click on the button itself, which sends ButtonClick("view"), apart
    // from the arrow, which opens the menu.
    view->setPopupMode(QToolButton::MenuButtonPopup);

    addButton(QStringLiteral("new reminder"), tr("Create new reminder"), QStringLiteral(":/toolbar/add.svg"));
    addButton(QStringLiteral("about"), tr("About this application"), QStringLiteral(":/toolbar/about.svg"));
    addButton(QStringLiteral("settings"), tr("Program Options..."), QStringLiteral(":/toolbar/options.svg"));
}

// Returns null when no button has that key. The keys are "view", "new reminder", "about" and
// "settings".
QToolButton *MainToolbar::button(const QString &key) const
{
    return findChild<QToolButton *>(QStringLiteral("Toolbar1_") + key);
}

QToolButton *MainToolbar::addButton(const QString &key, const QString &tooltip, const QString &picture)
{
    // The action is parented to the toolbar, which owns and deletes it. The tooltip doubles as the
    // action's text, which ToolButtonIconOnly does not draw.
    auto *action = new QAction(QIcon(picture), tooltip, this);
    action->setToolTip(tooltip);
    connect(action, &QAction::triggered, this, [this, key] { emit ButtonClick(key); });
    addAction(action);
    // addAction makes a QToolButton for the action, and widgetForAction hands it back so its name,
    // accessible name and focus can be set.
    auto *button = qobject_cast<QToolButton *>(widgetForAction(action));
    button->setObjectName(QStringLiteral("Toolbar1_") + key);
    button->setAccessibleName(tooltip);
    // TabFocus lets Tab reach the button, but a click on it does not take focus away from the
    // field being edited.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}
