// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, navigation and exit of the main window, with the real database file in a temporary
// home and every message box answered by the test.
#include "app/frmMain.h"
#include "app/StatusLine.h"
#include "platform/core/Clock.h"
#include "platform/core/SqlCipherDatabase.h"
#include "store/ReminderStore.h"
#include "platform/core/SettingsStore.h"
#include "popup/PopUpWindows.h"
#include "schedule/DueCheck.h"
#include "support/FakeClock.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempStore.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTableView>
#include <QTest>
#include <QLineEdit>
#include <QRegularExpression>
#include <QCheckBox>

// Qt Test class for the main window. For every case, init gives a fresh data home, clock and
// store, and cleanup tears them down; the config folder is shared by all cases.
class tst_frmMain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startupFillsEveryControl();
    void createsTheDatabaseOnFirstStart();
    void wrongKeyStopsWithClearErrorAndUntouchedFile();
    void navigation_data();
    void navigation();
    void trayListsLeaveAHiddenWindowHidden();
    void exitAnsweredNoChangesNothing();
    void minimizeOnStartKeepsTheWindowHidden();
    void hiddenStartBuildsEachPanelOnFirstUse_data();
    void hiddenStartBuildsEachPanelOnFirstUse();
    void removeTakesTheCurrentRowOnly();
    void editLoadsTheCurrentRowAndSaveReturnsToTheList();
    void emptyGridIgnoresEditAndRemove();
    void keyboardReachesPanelsAndCommands();
    void alertLeavesThePanelInFrontAlone_data();
    void alertLeavesThePanelInFrontAlone();
    void alertRefreshesTheListInPlace();
    void hiddenWindowBuildsItsListWhenShown();
    void hiddenWindowStopsTheSecondsClock();
    void removeCanBeUndone();
    void exitClosesOpenAlertsAtOnce();
    void remindersPausedWhileTheFileStaysLocked();

private:
    // Where the window puts its own file under XDG_DATA_HOME, when it is made without the test's
    // store.
    QString databasePath() const;
    // Opens the test's temporary database in place of the user's file.
    frmMain::StoreOpener tempStore();
    // Moves the test clock to the time and lets the window's clock tick once.
    void tickAt(frmMain &window, const QTime &time);
    // Activates the window and waits for it, so key clicks and focus checks reach it.
    void showActive(frmMain &window);
    void addShows(const QStringList &names);
    QGroupBox *visiblePanel(frmMain &window) const;

    // One config folder for the whole run, set in initTestCase.
    QTemporaryDir m_config;
    // The per-case members are made in init and reset in cleanup: the store first, then the clock
    // it was built on, then the folder.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<TempStore> m_store;
};

void tst_frmMain::initTestCase()
{
    // The settings file's folder is fixed at its first use, so one folder serves every case.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
}

void tst_frmMain::init()
{
    // Settings persist across cases in the shared config folder. Both are reset here, so a case
    // that sets MinimizeOnStart doesn't hide the next case's window.
    SettingsStore::setValue(QStringLiteral("MinimizeOnStart"), QStringLiteral("0"));
    SettingsStore::setValue(QStringLiteral("DatabasePassword"), QStringLiteral("qerdamp"));
    // A fresh data home per case, so databasePath never finds an earlier case's file.
    m_home = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", m_home->filePath(QStringLiteral("data")).toUtf8());
    QDir(m_home->path()).mkpath(QStringLiteral("media"));
    // Empty files are enough: the sound lists are checked by name only, without extension, sorted
    // regardless of case.
    for (const char *name : {"ding.wav", "zap.oga", "Alarm.ogg"}) {
        QFile file(m_home->filePath(QStringLiteral("media/%1").arg(QLatin1String(name))));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Points the window's sound folder at the files just made.
    qputenv("SHOWBELL_MEDIA_DIR", m_home->filePath(QStringLiteral("media")).toUtf8());
    // 21:24:50 is ten seconds before the 21:25 alert of the first show addShows stores.
    m_clock = std::make_unique<FakeClock>(QDateTime(QDate(2026, 12, 14), QTime(21, 24, 50)));
    m_store = std::make_unique<TempStore>(*m_clock);
}

void tst_frmMain::cleanup()
{
    m_store.reset();
    m_clock.reset();
    m_home.reset();
}

// Lists the items of a named combo box; returns an empty list when the combo doesn't exist, as
// with a panel not yet built.
static QStringList comboItems(frmMain &window, const char *name)
{
    auto *list = window.findChild<QComboBox *>(QLatin1String(name));
    QStringList items;
    for (int i = 0; list && i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

QString tst_frmMain::databasePath() const
{
    return m_home->filePath(QStringLiteral("data/Showbell/Showbell.dat"));
}

// Every opening reopens the same temporary store, so the window and the test's own checks read one
// file.
frmMain::StoreOpener tst_frmMain::tempStore()
{
    return [this](const Clock &) { return m_store->openAgain(); };
}

// Looks for the frames ContentFrames0 up to panelCount - 1. isVisibleTo works while the window
// itself is hidden. Returns null when no frame, or more than one, would show.
QGroupBox *tst_frmMain::visiblePanel(frmMain &window) const
{
    QGroupBox *shown = nullptr;
    for (int i = 0; i < frmMain::panelCount; ++i) {
        auto *frame = window.findChild<QGroupBox *>(QStringLiteral("ContentFrames%1").arg(i));
        if (frame && frame->isVisibleTo(&window)) {
            if (shown)
                return nullptr; // more than one: a fault
            shown = frame;
        }
    }
    return shown;
}

void tst_frmMain::startupFillsEveryControl()
{
    MessageBoxRecorder boxes;
    frmMain window(*m_clock, tempStore());
    QVERIFY(window.Initialize());
    QVERIFY(boxes.shown().isEmpty());

    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblCaption"))->text(),
             QStringLiteral("Showbell ver. 1.0.25 by Showbell developers"));
    QCOMPARE(window.size(), QSize(435, 388));
    QGroupBox *panel = visiblePanel(window);
    QVERIFY(panel);
    QCOMPARE(panel->objectName(), QStringLiteral("ContentFrames0"));
    QCOMPARE(panel->title(), QStringLiteral(" Todays Reminders "));
    QVERIFY(window.isVisible());

    // The other panels are filled as they are first opened.
    window.Toolbar1_ButtonClick(QStringLiteral("new reminder"));
    auto *minutes = window.findChild<QComboBox *>(QStringLiteral("cmbRemindMin"));
    // The remind-minutes combo runs from 1 to 59, so it holds 59 items.
    QCOMPARE(minutes->count(), 59);
    QCOMPARE(minutes->itemText(0), QStringLiteral("1"));
    QCOMPARE(minutes->itemText(58), QStringLiteral("59"));

    // Listed by readable name; the files stay in the tooltips.
    const QStringList sounds = {QStringLiteral("Alarm"), QStringLiteral("ding"), QStringLiteral("zap")};
    QCOMPARE(comboItems(window, "cmbSounds"), sounds);

    window.Toolbar1_ButtonClick(QStringLiteral("about"));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblAbout0"))->text(), QStringLiteral("Showbell"));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblAbout1"))->text(), QStringLiteral("Version 1.0.25"));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblAbout2"))->text(), QStringLiteral("By Showbell developers"));
    QVERIFY(window.findChild<QLabel *>(QStringLiteral("lblAbout3"))->text().contains(QStringLiteral("-2026 (")));
}

// Made without the test's opener, the window creates its file at databasePath. A plain SQLite file
// starts with "SQLite format 3", so the absence of that text shows the file is encrypted.
void tst_frmMain::createsTheDatabaseOnFirstStart()
{
    MessageBoxRecorder boxes;
    QVERIFY(!QFile::exists(databasePath()));
    {
        // The inner scope destroys the window before the file is read.
        frmMain window(*m_clock);
        QVERIFY(window.Initialize());
    }
    QFile file(databasePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.size() > 0);
    QVERIFY(!file.read(16).startsWith("SQLite format 3"));
}

// The file is first made with the right key. Then, with a wrong key, Initialize must fail with one
// critical box that names the path but not the key, and leave every byte of the file as it was.
void tst_frmMain::wrongKeyStopsWithClearErrorAndUntouchedFile()
{
    {
        MessageBoxRecorder boxes;
        frmMain window(*m_clock);
        QVERIFY(window.Initialize());
    }
    QFile file(databasePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    SettingsStore::setValue(QStringLiteral("DatabasePassword"), QStringLiteral("not the key"));
    MessageBoxRecorder boxes;
    frmMain window(*m_clock);
    QVERIFY(!window.Initialize());
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().kind, MessageBox::Kind::Critical);
    QVERIFY2(boxes.shown().first().text.contains(databasePath()), qPrintable(boxes.shown().first().text));
    QVERIFY(!boxes.shown().first().text.contains(QStringLiteral("not the key")));

    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

// The command is "kind:key", and the column after it is the panel index expected. Every row starts
// from About, panel 4, so an unknown toolbar key expects 4.
void tst_frmMain::navigation_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("panel");
    QTest::newRow("toolbar new reminder") << "toolbar:new reminder" << 1;
    QTest::newRow("toolbar about") << "toolbar:about" << 4;
    QTest::newRow("toolbar settings") << "toolbar:settings" << 3;
    QTest::newRow("toolbar view") << "toolbar:view" << 0;
    QTest::newRow("toolbar unknown key keeps the panel") << "toolbar:nothing" << 4;
    QTest::newRow("menu Showbell") << "menu:mnuAbout" << 4;
    QTest::newRow("menu New Reminder") << "menu:mnuNewReminder" << 1;
    QTest::newRow("menu Configure Settings") << "menu:mnuSettings" << 3;
    QTest::newRow("menu All Reminders") << "menu:mnuAllReminders" << 0;
    QTest::newRow("menu Import TV Listing") << "menu:mnuImportListing" << static_cast<int>(frmMain::Panel::Listing);
    QTest::newRow("view menu Import TV Listing") << "viewmenu:listing" << static_cast<int>(frmMain::Panel::Listing);
}

void tst_frmMain::navigation()
{
    QFETCH(QString, command);
    QFETCH(int, panel);
    MessageBoxRecorder boxes;
    frmMain window(*m_clock, tempStore());
    QVERIFY(window.Initialize());
    window.switchFrame(frmMain::Panel::About);
    // The section from index 1 takes everything after the first colon as the key.
    const auto [kind, key] = std::pair(command.section(':', 0, 0), command.section(':', 1));
    if (kind == QLatin1String("toolbar"))
        window.Toolbar1_ButtonClick(key);
    else if (kind == QLatin1String("viewmenu"))
        window.Toolbar1_ButtonMenuClick(key);
    else
        window.trayMenu()->findChild<QAction *>(key)->trigger();
    QGroupBox *shown = visiblePanel(window);
    QVERIFY(shown);
    QCOMPARE(shown->objectName(), QStringLiteral("ContentFrames%1").arg(panel));
}

// These tray commands switch the panel while the window stays hidden; visiblePanel can still tell
// which frame is in front.
void tst_frmMain::trayListsLeaveAHiddenWindowHidden()
{
    MessageBoxRecorder boxes;
    frmMain window(*m_clock, tempStore());
    QVERIFY(window.Initialize());
    window.hide();
    window.trayMenu()->findChild<QAction *>(QStringLiteral("mnuAllReminders"))->trigger();
    QVERIFY(!window.isVisible());
    QCOMPARE(visiblePanel(window)->title(), QStringLiteral(" All Reminders... "));
    window.trayMenu()->findChild<QAction *>(QStringLiteral("mnuShowTodays"))->trigger();
    QVERIFY(!window.isVisible());
    QCOMPARE(visiblePanel(window)->title(), QStringLiteral(" Todays Reminders "));

    // The blank second item is disabled and does nothing.
    QVERIFY(!window.trayMenu()->findChild<QAction *>(QStringLiteral("mnuSeperator0"))->isEnabled());
}

void tst_frmMain::exitAnsweredNoChangesNothing()
{
    // Answering No to the exit question must leave the window open.
    MessageBoxRecorder boxes(MessageBox::Answer::No);
    frmMain window(*m_clock, tempStore());
    QVERIFY(window.Initialize());
    window.btnExit_Click();
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().kind, MessageBox::Kind::Question);
    QCOMPARE(boxes.shown().first().title, QStringLiteral("Exit Showbell?"));
    QCOMPARE(boxes.shown().first().text,
             QStringLiteral("Do you really want to exit the Showbell? You will not get any more reminders!"));
    QVERIFY(window.isVisible());
}

void tst_frmMain::minimizeOnStartKeepsTheWindowHidden()
{
    SettingsStore::setValue(QStringLiteral("MinimizeOnStart"), QStringLiteral("1"));
    MessageBoxRecorder boxes;
    frmMain window(*m_clock, tempStore());
    QVERIFY(window.Initialize());
    QVERIFY(!window.isVisible());
}

// Rows for hiddenStartBuildsEachPanelOnFirstUse.
void tst_frmMain::hiddenStartBuildsEachPanelOnFirstUse_data()
{
    // The command, the panel it opens, and what a screen reader names its fields, in Tab order.
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("tray icon: today's list")
        << "tray" << 0 << QStringList({"Reminders", "Edit Selected", "Remove  Selected", "Starts", "Day(s)", "Show Name", "Channel"});
    QTest::newRow("New Reminder") << "mnuNewReminder" << 1
                                  << QStringList({"Name of the Show", "Channel Name/No.", "Duration Time", "Weekly",
                                                  "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
                                                  "Sunday", "Starting Time:", "Remind me", "1", "Play Sound", "Sound",
                                                  "Preview sound", "Save"});
    // Edit is reached from the list, so both the list panel and the edit panel end up built.
    QTest::newRow("Edit, from the list")
        << "edit" << 2
        << QStringList({"Name of the Show", "Channel Name/No.", "Duration Time", "Starting Time", "Remind me",
                        "minutes before begining.", "Play Sound", "Save", "Cancel", "Monday", "Tuesday",
                        "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"});
    QTest::newRow("Configure Settings")
        << "mnuSettings" << 3
        << QStringList({"Auto-Run on Start up?", "Minimize to System Tray on start?", "Close ScreenSaver on events?",
                        "TV listing reminders warn", "(theme default)", "Watched TV listing",
                        "Choose watched TV listing", "Stop watching TV listing", "Use desktop notifications",
                         "Remove one-off reminders a week after their show", "Choose listing source"});
    // About has no field that takes Tab focus.
    QTest::newRow("About") << "mnuAbout" << 4 << QStringList();
    QTest::newRow("Import TV Listing")
        << "mnuImportListing" << 5
        << QStringList({"Import", "Programmes", "Search programmes", "Any day", "All channels", "Search results",
                        "Open TV Guide", "New episodes only", "Around this time"});
}

// Started hidden, the window holds no panel; each command builds its panel as the user opens it,
// with its fields named and in Tab order as ever, before the window's caption buttons.
void tst_frmMain::hiddenStartBuildsEachPanelOnFirstUse()
{
    QFETCH(QString, command);
    QFETCH(int, panel);
    QFETCH(QStringList, fields);
    SettingsStore::setValue(QStringLiteral("MinimizeOnStart"), QStringLiteral("1"));
    addShows({QStringLiteral("first")});
    MessageBoxRecorder boxes;
    frmMain window(*m_clock, tempStore());
    QVERIFY(window.Initialize());
    QVERIFY(!window.isVisible());
    // Before its first use, the hidden window holds no group box at all.
    QCOMPARE(window.findChildren<QGroupBox *>(), QList<QGroupBox *>());
    // The tick raises the 21:25 alert for "first"; flushing posted events shows that no queued
    // refresh builds a list either.
    tickAt(window, QTime(21, 25)); // an alert refreshes no list
    QCoreApplication::sendPostedEvents();
    QCOMPARE(window.findChildren<QGroupBox *>(), QList<QGroupBox *>());

    if (command == QLatin1String("tray")) {
        window.toggleWindow();
    } else if (command == QLatin1String("edit")) {
        window.toggleWindow();
        showActive(window);
        window.setList(QStringLiteral("list all"), true, QString());
        QTest::keyClick(window.findChild<QTableView *>(QStringLiteral("lstReminders")), Qt::Key_E);
    } else {
        window.trayMenu()->findChild<QAction *>(command)->trigger();
    }
    QVERIFY(window.isVisible());
    QGroupBox *shown = visiblePanel(window);
    QVERIFY(shown);
    QCOMPARE(shown->objectName(), QStringLiteral("ContentFrames%1").arg(panel));
    const QList<QGroupBox *> built = window.findChildren<QGroupBox *>(QRegularExpression(QStringLiteral("^ContentFrames")));
    // Only the panels the command needed are built: one, or two for Edit.
    QCOMPARE(built.size(), command == QLatin1String("edit") ? 2 : 1);

    QStringList names;
    QStringList tabOrder;
    QWidget *widget = &window;
    // Walks the focus chain once round, from the window back to it. It collects every widget that
    // takes Tab focus, is visible and enabled, and has no focus proxy. Screen-reader names are
    // kept only for widgets in the panel shown.
    do {
        widget = widget->nextInFocusChain();
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled() && !widget->focusProxy()) {
            tabOrder << widget->objectName();
            if (shown->isAncestorOf(widget))
                names << QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        }
    } while (widget != &window);
    QCOMPARE(names, fields);
    QVERIFY2(tabOrder.size() > 2, qPrintable(tabOrder.join(' ')));
    // The window's minimize and exit buttons come last in the chain, after every panel field.
    QCOMPARE(tabOrder.mid(tabOrder.size() - 2), QStringList({"btnMinize", "btnExit"}));
    QVERIFY(boxes.shown().isEmpty());
}

void tst_frmMain::addShows(const QStringList &names)
{
    // Weekly on Monday evening, after the test clock's 21:24, a minute apart.
    int minute = 30;
    // Each show starts a minute after the one before: 21:30, 21:31, and so on. Each alerts five
    // minutes before its start, so the first alerts at 21:25 and the second at 21:26.
    for (const QString &name : names) {
        ReminderFields fields{name, QStringLiteral("7"), QTime(0, 30), QTime(21, minute++), 5, QString()};
        m_store->store().insertWeekly(fields, days({0}));
    }
}

// Column 2 holds the show name, shown with a capital first letter, as in "First" for "first".
static QStringList gridNames(frmMain &window)
{
    auto *grid = window.findChild<QTableView *>(QStringLiteral("lstReminders"));
    QStringList names;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        names << grid->model()->index(row, 2).data().toString();
    return names;
}

void tst_frmMain::removeTakesTheCurrentRowOnly()
{
    addShows({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
    MessageBoxRecorder boxes;
    frmMain window(*m_clock, tempStore());
    QVERIFY(window.Initialize());
    auto *grid = window.findChild<QTableView *>(QStringLiteral("lstReminders"));
    // Row 1 is "second"; R in the grid removes it.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    QTest::keyClick(grid, Qt::Key_R);
    QCOMPARE(gridNames(window), QStringList({QStringLiteral("First"), QStringLiteral("Third")}));

    // Gone from the file too: a fresh list shows the same.
    window.setList(QStringLiteral("list all"), true, QString());
    QCOMPARE(gridNames(window), QStringList({QStringLiteral("First"), QStringLiteral("Third")}));
    QVERIFY(boxes.shown().isEmpty());
}

void tst_frmMain::editLoadsTheCurrentRowAndSaveReturnsToTheList()
{
    addShows({QStringLiteral("first"), QStringLiteral("second")});
    MessageBoxRecorder boxes;
    frmMain window(*m_clock, tempStore());
    QVERIFY(window.Initialize());
    // The window must be active, so that focus and the Return key reach the name field.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.setList(QStringLiteral("list all"), true, QString());
    auto *grid = window.findChild<QTableView *>(QStringLiteral("lstReminders"));
    grid->setCurrentIndex(grid->model()->index(1, 0));
    QTest::keyClick(grid, Qt::Key_E);
    QCOMPARE(visiblePanel(window)->objectName(), QStringLiteral("ContentFrames2"));
    auto *name = window.findChild<QLineEdit *>(QStringLiteral("txtEditName"));
    QCOMPARE(name->text(), QStringLiteral("second"));
    QCOMPARE(comboItems(window, "cmbEditSound"), QStringList({"Alarm", "ding", "zap"}));
    QCOMPARE(QApplication::focusWidget(), name);

    name->setText(QStringLiteral("renamed"));
    // Return saves the edit.
    QTest::keyClick(name, Qt::Key_Return);
    // Back to the list the edit came from, with the edited row chosen, and a word on what was saved.
    QGroupBox *shown = visiblePanel(window);
    QCOMPARE(shown->objectName(), QStringLiteral("ContentFrames0"));
    QCOMPARE(shown->title(), QStringLiteral(" All Reminders... "));
    QCOMPARE(gridNames(window), QStringList({QStringLiteral("First"), QStringLiteral("Renamed")}));
    QCOMPARE(grid->currentIndex().row(), 1);
    QVERIFY(window.findChild<QLabel *>(QStringLiteral("lblStatus"))->accessibleName().startsWith(QStringLiteral("Saved renamed: ")));
}

// With no rows, E and R in the grid and Alt+E and Alt+R on the window change nothing and raise no
// box.
void tst_frmMain::emptyGridIgnoresEditAndRemove()
{
    MessageBoxRecorder boxes;
    frmMain window(*m_clock, tempStore());
    QVERIFY(window.Initialize());
    auto *grid = window.findChild<QTableView *>(QStringLiteral("lstReminders"));
    QTest::keyClick(grid, Qt::Key_E);
    QTest::keyClick(grid, Qt::Key_R);
    QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
    QTest::keyClick(&window, Qt::Key_R, Qt::AltModifier);
    QCOMPARE(visiblePanel(window)->objectName(), QStringLiteral("ContentFrames0"));
    QVERIFY(boxes.shown().isEmpty());
}

void tst_frmMain::keyboardReachesPanelsAndCommands()
{
    // The No answer keeps the window open after Ctrl+Q asks about exit.
    MessageBoxRecorder boxes(MessageBox::Answer::No);
    frmMain window(*m_clock, tempStore());
    QVERIFY(window.Initialize());
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(visiblePanel(window)->objectName(), QStringLiteral("ContentFrames1"));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtNewName"));

    QTest::keyClick(&window, Qt::Key_Comma, Qt::ControlModifier);
    QCOMPARE(visiblePanel(window)->objectName(), QStringLiteral("ContentFrames3"));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("chkSettingsAutoRun"));

    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(visiblePanel(window)->title(), QStringLiteral(" All Reminders... "));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lstReminders"));

    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().title, QStringLiteral("Exit Showbell?"));
}

// Keeps the test day and moves only the time, then calls the seconds timer's slot directly,
// without waiting for it.
void tst_frmMain::tickAt(frmMain &window, const QTime &time)
{
    m_clock->set(QDateTime(QDate(2026, 12, 14), time));
    window.tmrClock_Timer();
}

void tst_frmMain::showActive(frmMain &window)
{
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void tst_frmMain::alertLeavesThePanelInFrontAlone_data()
{
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("field");
    QTest::newRow("new reminder") << "Ctrl+N" << 1 << "txtNewName";
    // E from the grid opens Edit on its current row, the first show.
    QTest::newRow("edit") << "E" << 2 << "txtEditName";
    QTest::newRow("settings") << "Ctrl+," << 3 << "chkSettingsAutoRun";
}

// An alert at 21:25 while the user works on a panel: no panel switch, no focus move, and the
// keys typed after it reach the field, not the grid (where R would remove a reminder).
void tst_frmMain::alertLeavesThePanelInFrontAlone()
{
    QFETCH(QString, shortcut);
    QFETCH(int, panel);
    QFETCH(QString, field);
    addShows({QStringLiteral("first"), QStringLiteral("second")});
    MessageBoxRecorder boxes;
    frmMain window(*m_clock, tempStore());
    QVERIFY(window.Initialize());
    showActive(window);
    // Sent to whatever holds focus once the window is active.
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(shortcut));
    QCOMPARE(visiblePanel(window)->objectName(), QStringLiteral("ContentFrames%1").arg(panel));
    QWidget *focus = QApplication::focusWidget();
    QCOMPARE(focus->objectName(), field);
    auto *name = qobject_cast<QLineEdit *>(focus);
    // Only the text fields get typing. The settings row puts focus on a checkbox, which takes
    // none.
    if (name) {
        name->clear();
        QTest::keyClicks(name, QStringLiteral("Morn"));
    }

    // The popup list is shared by every case, so counts are compared with their value before the
    // tick.
    const int popupsBefore = PopUpWindows::instance().openCount();
    tickAt(window, QTime(21, 25));
    QCOMPARE(PopUpWindows::instance().openCount(), popupsBefore + 1);

    QCOMPARE(visiblePanel(window)->objectName(), QStringLiteral("ContentFrames%1").arg(panel));
    QCOMPARE(QApplication::focusWidget(), focus);
    if (name) {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ing r"));
        QCOMPARE(name->text(), QStringLiteral("Morning r"));
    }
    // Both reminders are still stored, so no key typed after the alert reached the grid.
    QCOMPARE(m_store->openAgain()->allWeekly().size(), 2);
    QVERIFY(boxes.shown().isEmpty());
}

// The list in front keeps the user's view, sort and chosen row through an alert, so Remove
// takes the reminder the user chose, not the one that just alerted.
void tst_frmMain::alertRefreshesTheListInPlace()
{
    // These start at 21:30, 21:31, 21:32 and 21:33, so of these only delta alerts at 21:25.
    addShows({QStringLiteral("delta"), QStringLiteral("alpha"), QStringLiteral("charlie"), QStringLiteral("bravo")});
    {
        // Due at 21:25 as well: two alerts in one check.
        m_store->store().insertWeekly({QStringLiteral("echo"), QStringLiteral("7"), QTime(0, 30), QTime(21, 40), 15,
                             QString()},
                            days({0}));
    }
    MessageBoxRecorder boxes;
    frmMain window(*m_clock, tempStore());
    QVERIFY(window.Initialize());
    showActive(window);
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    // Sorts by column 2, the name: Alpha, Bravo, Charlie, Delta, Echo.
    window.lblSort_Click(2);
    auto *grid = window.findChild<QTableView *>(QStringLiteral("lstReminders"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(2, 0));
    QCOMPARE(grid->currentIndex().data().toString(), QStringLiteral("21:32")); // charlie

    QSignalSpy resets(grid->model(), &QAbstractItemModel::modelReset);
    const int popupsBefore = PopUpWindows::instance().openCount();
    tickAt(window, QTime(21, 25)); // delta's and echo's alerts
    QCOMPARE(PopUpWindows::instance().openCount(), popupsBefore + 2);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(resets.size(), 1); // one refresh for the two
    QCOMPARE(visiblePanel(window)->title(), QStringLiteral(" All Reminders... "));
    QCOMPARE(gridNames(window), QStringList({"Alpha", "Bravo", "Charlie", "Delta", "Echo"}));
    QCOMPARE(QApplication::focusWidget(), grid);
    // Row 2 is still charlie, because the refresh kept both the sort and the chosen reminder.
    QCOMPARE(grid->currentIndex().row(), 2);

    QTest::keyClick(grid, Qt::Key_R);
    QCOMPARE(gridNames(window), QStringList({"Alpha", "Bravo", "Delta", "Echo"}));
    QStringList stored;
    for (const Reminder &row : m_store->openAgain()->allWeekly())
        stored << row.showName;
    // The store keeps insertion order; only charlie has gone.
    QCOMPARE(stored, QStringList({"delta", "alpha", "bravo", "echo"}));
}

// Nothing is read while the window is hidden; shown again, the list comes back once, in the
// view and sort the user left, with new rows in it.
void tst_frmMain::hiddenWindowBuildsItsListWhenShown()
{
    addShows({QStringLiteral("delta"), QStringLiteral("alpha")});
    MessageBoxRecorder boxes;
    frmMain window(*m_clock, tempStore());
    QVERIFY(window.Initialize());
    window.setList(QStringLiteral("list all"), true, QString());
    // Sorted by name, alpha is row 0 and delta is row 1, the row chosen next.
    window.lblSort_Click(2);
    auto *grid = window.findChild<QTableView *>(QStringLiteral("lstReminders"));
    grid->setCurrentIndex(grid->model()->index(1, 0));
    window.hide();
    // The hidden window drops its rows.
    QCOMPARE(grid->model()->rowCount(), 0); // no rows held while hidden
    addShows({QStringLiteral("bravo")});
    QSignalSpy resets(grid->model(), &QAbstractItemModel::modelReset);
    // Two ticks while hidden, with a new row stored, cause no reset.
    tickAt(window, QTime(21, 25));
    tickAt(window, QTime(21, 26));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(resets.size(), 0);

    window.show();
    // Showing the window again causes exactly one reset.
    QCOMPARE(resets.size(), 1);
    QCOMPARE(visiblePanel(window)->title(), QStringLiteral(" All Reminders... "));
    QCOMPARE(gridNames(window), QStringList({"Alpha", "Bravo", "Delta"}));
    // bravo now sits between alpha and delta, yet the chosen row is still delta, at 21:30: the
    // choice follows the reminder, not its row number.
    QCOMPARE(grid->currentIndex().data(Qt::DisplayRole).toString(), QStringLiteral("21:30")); // delta
}

// Hidden, the window wakes once a minute, just past it (or at a snoozed alert's time), for the
// due check alone; shown, the seconds clock runs the check and the status line again, from the
// moment it shows.
void tst_frmMain::hiddenWindowStopsTheSecondsClock()
{
    // Starts hidden, so only the minute timer runs.
    SettingsStore::setValue(QStringLiteral("MinimizeOnStart"), QStringLiteral("1"));
    addShows({QStringLiteral("delta")}); // due 21:25
    {
        // Also due 21:25, with time to snooze before its start.
        m_store->store().insertWeekly({QStringLiteral("echo"), QStringLiteral("7"), QTime(0, 30), QTime(21, 40), 15,
                             QString()},
                            days({0}));
    }
    MessageBoxRecorder boxes;
    frmMain window(*m_clock, tempStore());
    QVERIFY(window.Initialize());
    auto *seconds = window.findChild<QTimer *>(QStringLiteral("tmrClock"));
    auto *minute = window.findChild<QTimer *>(QStringLiteral("tmrMinute"));
    auto *status = window.findChild<QLabel *>(QStringLiteral("lblStatus"));
    QVERIFY(!seconds->isActive());
    QVERIFY(minute->isActive());
    QCOMPARE(minute->timerType(), Qt::PreciseTimer);
    // From 21:24:50 the next minute is 10 000 ms away, plus a 50 ms margin.
    QCOMPARE(minute->interval(), 10050); // from 21:24:50 to just past 21:25

    const QString statusBefore = status->text();
    const int popupsBefore = PopUpWindows::instance().openCount();
    // The timer fires 50 ms past 21:25.
    m_clock->set(QDateTime(QDate(2026, 12, 14), QTime(21, 25, 0, 50)));
    window.tmrMinute_Timer();
    // Both delta and echo alert at 21:25.
    QCOMPARE(PopUpWindows::instance().openCount(), popupsBefore + 2);
    // The minute timer runs only the due check, so the status line stays as it was.
    QCOMPARE(status->text(), statusBefore);
    // From 21:25:00.050 the next wake, just past 21:26, is one minute away.
    QCOMPARE(minute->interval(), 60000);
    QVERIFY(minute->isActive());

    // Shown at 21:25:30, the seconds timer takes over and the status line catches up. The alerts
    // already raised for 21:25 are not raised again.
    m_clock->set(QDateTime(QDate(2026, 12, 14), QTime(21, 25, 30)));
    window.show();
    QVERIFY(seconds->isActive());
    QVERIFY(!minute->isActive());
    QCOMPARE(status->text(), StatusLine::text(QLocale(), m_clock->now()));
    QCOMPARE(PopUpWindows::instance().openCount(), popupsBefore + 2); // 21:25 is not checked twice

    window.hide();
    QVERIFY(!seconds->isActive());
    QVERIFY(minute->isActive());
    // Hidden again at 21:25:30: 30 s to 21:26, plus the margin.
    QCOMPARE(minute->interval(), 30050);

    // A snoozed alert comes back at its time, not at the minute after it: delta at its start,
    // 21:30, echo five minutes after the snooze.
    m_clock->set(QDateTime(QDate(2026, 12, 14), QTime(21, 25, 40)));
    window.findChild<QAction *>(QStringLiteral("mnuSnoozeAll"))->trigger();
    QCOMPARE(minute->interval(), 20000 + DueCheck::minuteMarginMs); // the minute comes first
    // At 21:30, delta comes back alone. echo's time, 21:30:40, now comes before 21:31, so the next
    // wake is about 40 s away.
    m_clock->set(QDateTime(QDate(2026, 12, 14), QTime(21, 30, 0, 50)));
    const int popupsSnoozed = PopUpWindows::instance().openCount();
    window.tmrMinute_Timer();
    QCOMPARE(PopUpWindows::instance().openCount(), popupsSnoozed + 1);
    QCOMPARE(minute->interval(), 40000);
    // echo comes back at 21:30:40, and the next wake is the plain minute, 21:31, about 20 s away.
    m_clock->set(QDateTime(QDate(2026, 12, 14), QTime(21, 30, 40, 50)));
    window.tmrMinute_Timer();
    QCOMPARE(PopUpWindows::instance().openCount(), popupsSnoozed + 2);
    QCOMPARE(minute->interval(), 20000);
}

// Remove (here R in the grid) goes at once and offers its undo in the status line for ten
// seconds; Ctrl+Z puts the row back, except in a text field, where it undoes typing.
void tst_frmMain::removeCanBeUndone()
{
    addShows({QStringLiteral("first"), QStringLiteral("second")});
    MessageBoxRecorder boxes;
    frmMain window(*m_clock, tempStore());
    QVERIFY(window.Initialize());
    showActive(window);
    window.setList(QStringLiteral("list all"), true, QString());
    auto *grid = window.findChild<QTableView *>(QStringLiteral("lstReminders"));
    auto *status = window.findChild<QLabel *>(QStringLiteral("lblStatus"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(1, 0));
    QTest::keyClick(grid, Qt::Key_R);
    QCOMPARE(gridNames(window), QStringList({"First"}));
    // Removed at 21:24:50, the notice still shows at 21:24:59, within its ten seconds.
    QCOMPARE(status->text(), QStringLiteral("Removed second. Undo with Ctrl+Z"));
    tickAt(window, QTime(21, 24, 59));
    QCOMPARE(status->text(), QStringLiteral("Removed second. Undo with Ctrl+Z"));

    // Ctrl+Z in the grid puts the row back and chooses it again.
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(gridNames(window), QStringList({"First", "Second"}));
    QCOMPARE(grid->currentIndex().row(), 1);
    QVERIFY(boxes.shown().isEmpty());
    // What was put back, and when it alerts, as a save says it.
    QVERIFY2(status->accessibleName().startsWith(QStringLiteral("Saved second: ")), qPrintable(status->accessibleName()));

    // Delete removes like R, this time at 21:24:59.
    QTest::keyClick(grid, Qt::Key_Delete);
    QCOMPARE(gridNames(window), QStringList({"First"}));
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    auto *name = window.findChild<QLineEdit *>(QStringLiteral("txtNewName"));
    QCOMPARE(QApplication::focusWidget(), name);
    QTest::keyClicks(name, QStringLiteral("abc"));
    // In the name field, Ctrl+Z only undoes the typed "abc"; the store keeps a single row.
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(name->text(), QString());
    QCOMPARE(m_store->openAgain()->allWeekly().size(), 1);

    // Ten seconds on, the clock is back in the status line.
    tickAt(window, QTime(21, 25, 9));
    QVERIFY2(status->text().contains(QStringLiteral("2026")), qPrintable(status->text()));
}

// Exit while an alert is open ends everything at once: the popups close with the program.
void tst_frmMain::exitClosesOpenAlertsAtOnce()
{
    addShows({QStringLiteral("first")});
    // Yes confirms the exit.
    MessageBoxRecorder boxes(MessageBox::Answer::Yes);
    frmMain window(*m_clock, tempStore());
    QVERIFY(window.Initialize());
    tickAt(window, QTime(21, 25));
    QVERIFY(PopUpWindows::instance().openCount() > 0);
    window.btnExit_Click();
    QCOMPARE(PopUpWindows::instance().openCount(), 0);
    QVERIFY(!window.isVisible());
}

// QTEST_MAIN only defines main, and the class declares the slot defined below, so that slot still
// runs in its declared place.
QTEST_MAIN(tst_frmMain)

// Another program keeps the file locked past the retry: the status line says, in place of the
// date, that reminders are paused and why, the tray tip adds the line, and both go once the file
// can be read again.
void tst_frmMain::remindersPausedWhileTheFileStaysLocked()
{
    MessageBoxRecorder boxes;
    frmMain window(*m_clock, tempStore());
    QVERIFY(window.Initialize());
    auto *status = window.findChild<QLabel *>(QStringLiteral("lblStatus"));
    const QString title = QStringLiteral("Showbell");
    // The tray tip starts with the title and a line break, with no pause line yet.
    QVERIFY2(window.trayTip().startsWith(title + QLatin1Char('\n')), qPrintable(window.trayTip()));
    QVERIFY(!window.trayTip().contains(QStringLiteral("paused")));

    // A second connection to the same file. Its exclusive transaction blocks the window's reads
    // until COMMIT.
    auto other = m_store->openRaw();
    other->execute(QStringLiteral("BEGIN EXCLUSIVE"));
    // The first failed read only warns and retries; the status line keeps the date.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be read; trying again")));
    tickAt(window, QTime(21, 26, 0));
    QVERIFY2(status->text().contains(QStringLiteral("2026")), qPrintable(status->text()));
    // A second later the read fails again, and reminders are reported as paused.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Reminders paused")));
    tickAt(window, QTime(21, 26, 1));
    QVERIFY2(status->text().startsWith(QStringLiteral("Reminders paused (file in use), ")), qPrintable(status->text()));
    QVERIFY(!status->text().contains(QStringLiteral("2026")));
    // The pause text must fit the label's width without being cut.
    QVERIFY2(status->fontMetrics().horizontalAdvance(status->text()) <= status->contentsRect().width(),
             qPrintable(QStringLiteral("%1 px for %2 px").arg(status->fontMetrics().horizontalAdvance(status->text())).arg(status->contentsRect().width())));
    QVERIFY(status->toolTip().contains(QStringLiteral("busy")));
    const QStringList lines = window.trayTip().split(QLatin1Char('\n'));
    // The tip now has three lines: the title, the pause line, and one after it.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), title);
    QCOMPARE(lines.at(1), QStringLiteral("Reminders are paused: another program is using the reminder file."));
    QVERIFY(boxes.shown().isEmpty());

    // COMMIT releases the lock, and the reset closes the connection, so the next tick reads the
    // file and clears the pause.
    other->execute(QStringLiteral("COMMIT"));
    other.reset();
    tickAt(window, QTime(21, 26, 2));
    QVERIFY2(status->text().contains(QStringLiteral("2026")), qPrintable(status->text()));
    QVERIFY(status->toolTip().isEmpty());
    QVERIFY(!window.trayTip().contains(QStringLiteral("paused")));
}

#include "tst_frmMain.moc"
