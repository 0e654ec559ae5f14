// SPDX-License-Identifier: GPL-3.0-or-later
// The tray menu on its own: its commands in their places with their shortcuts, each asking for
// its own work and nothing else, and the snooze command there only while alerts are open.
#include "app/TrayMenu.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <memory>

class tst_TrayMenu : public QObject
{
    Q_OBJECT

private slots:
    void commandsAskForTheirWork();
    void snoozeShowsOnlyWithOpenAlerts();
};

void tst_TrayMenu::commandsAskForTheirWork()
{
    // Opened while alerts are open, so the snooze command is there too.
    TrayMenu menu([] { return true; }, nullptr);
    emit menu.aboutToShow();
    using Request = void (TrayMenu::*)();
    struct Item
    {
        const char *name;
        QKeySequence keys;
        Request request; // null: a separator or the blank line
    };
    const Item items[] = {
        {"mnuAbout", QKeySequence(Qt::Key_F1), &TrayMenu::aboutRequested},
        {"mnuSeperator0", {}, nullptr},
        {"mnuShowTodays", QKeySequence(Qt::CTRL | Qt::Key_T), &TrayMenu::todaysRequested},
        {"mnuAllReminders", QKeySequence(Qt::CTRL | Qt::Key_L), &TrayMenu::allRemindersRequested},
        {"mnuSeperator2", {}, nullptr},
        {"mnuNewReminder", QKeySequence(Qt::CTRL | Qt::Key_N), &TrayMenu::newReminderRequested},
        {"mnuSeperator4", {}, nullptr},
        {"mnuSettings", QKeySequence(Qt::CTRL | Qt::Key_Comma), &TrayMenu::settingsRequested},
        {"mnuImportListing", {}, &TrayMenu::importListingRequested},
        {"mnuTvGuide", QKeySequence(Qt::CTRL | Qt::Key_G), &TrayMenu::guideRequested},
        {"mnuListingSource", {}, &TrayMenu::listingSourceRequested},
        {"mnuSeperator3", {}, nullptr},
        {"mnuExit", QKeySequence(Qt::CTRL | Qt::Key_Q), &TrayMenu::exitRequested},
        {"mnuSeperatorSnooze", {}, nullptr},
        {"mnuSnoozeAll", {}, &TrayMenu::snoozeAllRequested},
    };
    const QList<QAction *> actions = menu.actions();
    QCOMPARE(actions.size(), qsizetype(std::size(items)));

    std::map<const char *, std::unique_ptr<QSignalSpy>> spies;
    for (const Item &item : items) {
        if (item.request)
            spies[item.name] = std::make_unique<QSignalSpy>(&menu, item.request);
    }
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const Item &item = items[i];
        QAction *action = actions.at(i);
        QCOMPARE(action->objectName(), QString::fromLatin1(item.name));
        QCOMPARE(action->shortcut(), item.keys);
        if (!item.request) {
            // The blank line under the title is there but cannot be chosen.
            QVERIFY(action->isSeparator() || !action->isEnabled());
            continue;
        }
        QVERIFY2(!action->text().isEmpty() && action->isEnabled(), item.name);
        action->trigger();
        for (const auto &[name, spy] : spies) {
            QVERIFY2(spy->size() == (name == item.name ? 1 : 0),
                     qPrintable(QStringLiteral("%1 after %2").arg(QLatin1String(name), QLatin1String(item.name))));
        }
        spies[item.name]->clear();
    }
}

void tst_TrayMenu::snoozeShowsOnlyWithOpenAlerts()
{
    bool open = false;
    TrayMenu menu([&open] { return open; }, nullptr);
    auto *snooze = menu.findChild<QAction *>(QStringLiteral("mnuSnoozeAll"));
    auto *line = menu.findChild<QAction *>(QStringLiteral("mnuSeperatorSnooze"));
    QVERIFY(snooze && line);
    // Asked at each opening, not at the start: the menu is made before any alert.
    QVERIFY(!snooze->isVisible() && !line->isVisible());
    for (const bool alerts : {true, false, true}) {
        open = alerts;
        emit menu.aboutToShow();
        QCOMPARE(snooze->isVisible(), alerts);
        QCOMPARE(line->isVisible(), alerts);
    }
}

QTEST_MAIN(tst_TrayMenu)
#include "tst_TrayMenu.moc"
