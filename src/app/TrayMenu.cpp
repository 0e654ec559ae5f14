// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TrayMenu.h"

#include "app/Log.h"
#include "platform/core/AppFacts.h"

#include <QAction>

TrayMenu::TrayMenu(SnoozableCheck snoozable, QWidget *parent)
    : QMenu(tr("Tray"), parent)
    , m_snoozable(std::move(snoozable))
{
    setObjectName(QStringLiteral("mnuTray"));
    item("mnuAbout", QString::fromLatin1(AppFacts::title), QKeySequence(Qt::Key_F1), &TrayMenu::aboutRequested);
    QAction *blank = addAction(QString());
    blank->setObjectName(QStringLiteral("mnuSeperator0"));
    blank->setEnabled(false);
    item("mnuShowTodays", tr("Todays Reminders"), QKeySequence(Qt::CTRL | Qt::Key_T), &TrayMenu::todaysRequested);
    item("mnuAllReminders", tr("All Reminders"), QKeySequence(Qt::CTRL | Qt::Key_L), &TrayMenu::allRemindersRequested);
    separator("mnuSeperator2");
    item("mnuNewReminder", tr("New Reminder"), QKeySequence(Qt::CTRL | Qt::Key_N), &TrayMenu::newReminderRequested);
    separator("mnuSeperator4");
    item("mnuSettings", tr("Configure Settings"), QKeySequence(Qt::CTRL | Qt::Key_Comma), &TrayMenu::settingsRequested);
    // After the older commands, so that they keep their places in the menu.
    item("mnuImportListing", tr("Import TV Listing..."), QKeySequence(), &TrayMenu::importListingRequested);
    item("mnuTvGuide", tr("TV Guide"), QKeySequence(Qt::CTRL | Qt::Key_G), &TrayMenu::guideRequested);
    item("mnuListingSource", tr("Listing Source..."), QKeySequence(), &TrayMenu::listingSourceRequested);
    separator("mnuSeperator3");
    item("mnuExit", tr("Exit Application"), QKeySequence(Qt::CTRL | Qt::Key_Q), &TrayMenu::exitRequested);
    // Keyboard users reach open alerts here, as the popups never take the focus. Last, so the
    // other items keep their places, and one Up away when the menu opens.
    QAction *snoozeSeparator = addSeparator();
    snoozeSeparator->setObjectName(QStringLiteral("mnuSeperatorSnooze"));
    QAction *snoozeAll =
        item("mnuSnoozeAll", tr("Snooze all alerts (5 minutes)"), QKeySequence(), &TrayMenu::snoozeAllRequested);
    connect(this, &QMenu::aboutToShow, this, [this, snoozeSeparator, snoozeAll] {
        const bool open = m_snoozable();
        snoozeSeparator->setVisible(open);
        snoozeAll->setVisible(open);
    });
    snoozeSeparator->setVisible(false);
    snoozeAll->setVisible(false);
}

QAction *TrayMenu::item(const char *name, const QString &caption, const QKeySequence &keys, void (TrayMenu::*request)())
{
    QAction *action = addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, request);
    // After the request is handled, so a test knows the choice was acted on.
    connect(action, &QAction::triggered, this, [name] { qCDebug(lcApp) << "Tray menu handled:" << name; });
    return action;
}

void TrayMenu::separator(const char *name)
{
    addSeparator()->setObjectName(QLatin1String(name));
}
