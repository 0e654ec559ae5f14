// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsPanel.h"
#include "app/StoredSettings.h"
#include "app/modRegistry.h"
#include "platform/core/Autostart.h"
#include "platform/core/SettingsStore.h"
#include "support/MessageBoxRecorder.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QComboBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {
// SetRegString and GetRegValue under this key write and read the Showbell log-on entry instead of
// the INI store.
const QString kRun = QString::fromLatin1(modRegistry::RunKeyPath);
// Passed as the default to SettingsStore::value so a key that was never written can be told apart
// from any stored text.
const QString kAbsent = QStringLiteral("<absent>");

// Empty when there is no entry file or when the entry counts as absent, so an empty result means
// auto start is off.
QString runValue()
{
    return modRegistry::GetRegValue(modRegistry::HKEY_CURRENT_USER, kRun, QStringLiteral("Showbell"));
}

QString entryPath()
{
    return Autostart::filePath(QStringLiteral("Showbell"));
}

// Returns the raw line including "Exec=" so the escaping can be compared byte for byte; empty when
// the file is missing or has no Exec line.
QByteArray execLine()
{
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("Exec="))
            return line;
    }
    return QByteArray();
}

// GenericConfigLocation follows XDG_CONFIG_HOME, which main points at a scratch folder; settings
// are stored below this folder, so tests can wipe it or block it with a plain file.
QString configFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Showbell");
}

// findChild gives null when no box has that name, and callers use the result without checking.
QCheckBox *box(SettingsPanel &panel, const char *name)
{
    return panel.findChild<QCheckBox *>(QString::fromLatin1(name));
}
} // namespace

class tst_settingsPanel : public QObject
{
    Q_OBJECT

private slots:
    // Removing the folder and then the same path as a file also clears the plain-file blocker that
    // the autostart failure test leaves behind.
    void init()
    {
        QDir(Autostart::folder()).removeRecursively();
        QFile::remove(Autostart::folder());
        // Wiping the settings folder makes every flag start unset.
        QDir(configFolder()).removeRecursively();
    }

    void autoRunTickAndUntickLeaveNothingBehind()
    {
        MessageBoxRecorder boxes;
        SettingsPanel panel;
        // A space in the path checks that the entry reads back as the plain path, without quotes.
        panel.setExecutablePath(QStringLiteral("/opt/show bell/Showbell"));
        QCheckBox *autoRun = box(panel, "chkSettingsAutoRun");

        autoRun->click();
        QCOMPARE(runValue(), QStringLiteral("/opt/show bell/Showbell"));
        autoRun->click();
        QCOMPARE(runValue(), QString());
        // Unticking deletes the entry file rather than leaving a disabled one.
        QVERIFY(QDir(Autostart::folder()).isEmpty());

        // Unticking with no entry there changes nothing and says nothing.
        autoRun->click();
        // The entry vanishes behind the panel's back, so the next untick finds nothing to delete.
        QFile::remove(entryPath());
        autoRun->click();
        QVERIFY(!autoRun->isChecked());
        QVERIFY(QDir(Autostart::folder()).isEmpty());
        // No message box appeared at any point in this test, including the untick with nothing to
        // remove.
        QVERIFY(boxes.shown().isEmpty());
    }

    // The folder name holds every character the Exec quoting rules treat specially; a single
    // backslash in the name becomes four in the file, two from the Exec escaping and two more from
    // the string level.
    void autoRunEntryIsValidForAnyFolderName()
    {
        QTemporaryDir root;
        const QString folder = root.path() + QStringLiteral("/my \"apps\" 100% $HOME `x` \\ here");
        const QString program = folder + QStringLiteral("/Showbell");
        SettingsPanel panel;
        panel.setExecutablePath(program);

        box(panel, "chkSettingsAutoRun")->click();

        // Quoted as a whole; ", `, $ and \ take a backslash, % doubles, then the string level
        // doubles every backslash.
        QCOMPARE(execLine(), QByteArray("Exec=\"") + root.path().toUtf8()
                                 + "/my \\\\\"apps\\\\\" 100%% \\\\$HOME \\\\`x\\\\` \\\\\\\\ here/Showbell\"");
        QProcess validate;
        // desktop-file-validate must be on the PATH; if it cannot start, waitForFinished returns
        // false and the test fails.
        validate.start(QStringLiteral("desktop-file-validate"), {entryPath()});
        QVERIFY(validate.waitForFinished());
        // Any warning the validator prints fails the test, not just a nonzero exit code.
        QCOMPARE(validate.readAllStandardOutput() + validate.readAllStandardError(), QByteArray());
        QCOMPARE(validate.exitCode(), 0);
        // Reading the entry undoes all the escaping and gives back the exact program path.
        QCOMPARE(runValue(), program);
    }

    void startupReadsTheRunValue_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("ticked");

        QTest::newRow("no entry: unticked, nothing written") << QByteArray() << false;
        // Stale entries are rewritten to the new path and lose their old arguments, such as
        // "--old".
        QTest::newRow("entry pointing elsewhere is rewritten")
            << QByteArray("[Desktop Entry]\nType=Application\nName=Showbell\nExec=/somewhere/else/Showbell --old\n") << true;
        QTest::newRow("entry of a moved executable is rewritten")
            << QByteArray("[Desktop Entry]\nType=Application\nName=Showbell\nExec=\"/old place/Showbell\"\n") << true;
    }

    void startupReadsTheRunValue()
    {
        QFETCH(QByteArray, entry);
        QFETCH(bool, ticked);
        // Rows with no entry leave the autostart folder absent.
        if (!entry.isEmpty()) {
            QDir().mkpath(Autostart::folder());
            QFile file(entryPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(entry);
        }
        MessageBoxRecorder boxes;

        // Runs as at start-up, before any panel exists, and must fix the entry without asking the
        // user.
        StoredSettings::renewAutoRun(QStringLiteral("/new place/Showbell"), nullptr);

        // The rewritten entry reads as the bare new path; with no entry to start with, none is
        // created.
        QCOMPARE(runValue(), ticked ? QStringLiteral("/new place/Showbell") : QString());
        QCOMPARE(QFile::exists(entryPath()), ticked);
        QVERIFY(boxes.shown().isEmpty());
        SettingsPanel panel;
        panel.load();
        QCOMPARE(box(panel, "chkSettingsAutoRun")->isChecked(), ticked);
        // Loading the panel only reflects the entry; it must not change it again.
        QCOMPARE(runValue(), ticked ? QStringLiteral("/new place/Showbell") : QString());
    }

    void startupReadsTheFlags_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("afterwards");

        // Only "1" ticks a box; "2", "0", text and a missing key all read as off.
        QTest::newRow("missing") << QString() << false << kAbsent;
        QTest::newRow("1") << "1" << true << "1";
        QTest::newRow("0") << "0" << false << "0";
        QTest::newRow("grey state 2 counts as 0") << "2" << false << "2";
        QTest::newRow("not a number") << "yes" << false << "yes";
    }

    void startupReadsTheFlags()
    {
        QFETCH(QString, stored);
        QFETCH(bool, ticked);
        QFETCH(QString, afterwards);
        // A null string means the row stores nothing, unlike an empty one.
        if (!stored.isNull()) {
            SettingsStore::setValue(QStringLiteral("MinimizeOnStart"), stored);
            SettingsStore::setValue(QStringLiteral("KillScreenSaver"), stored);
            SettingsStore::setValue(QStringLiteral("UseDesktopNotifications"), stored);
        }
        SettingsPanel panel;

        panel.load();

        QCOMPARE(StoredSettings::minimizeOnStart(), ticked);
        QCOMPARE(StoredSettings::killScreenSaver(), ticked);
        QCOMPARE(StoredSettings::useNotifications(), ticked);
        for (const char *name : {"chkSettingsMinimizeTray", "chkSettingsScreenSaverOff", "chkSettingsNotifications"})
            QCOMPARE(box(panel, name)->isChecked(), ticked);
        // Loading never rewrites or adds stored text, so "2" and "yes" stay as they were and a
        // missing key stays missing.
        QCOMPARE(SettingsStore::value(QStringLiteral("MinimizeOnStart"), kAbsent), afterwards);
        QCOMPARE(SettingsStore::value(QStringLiteral("KillScreenSaver"), kAbsent), afterwards);
        QCOMPARE(SettingsStore::value(QStringLiteral("UseDesktopNotifications"), kAbsent), afterwards);
        // Reading the flags must not create a log-on entry as a side effect.
        QVERIFY(!QFile::exists(entryPath()));
    }

    // The boxes and fields in the order they stand; the notifications box, the newest, comes last.
    void tabFollowsThePanel()
    {
        SettingsPanel panel;
        QStringList order;
        QWidget *widget = box(panel, "chkSettingsAutoRun");
        // At most 50 steps guard against a focus chain that loops without reaching nine stops.
        for (int step = 0; step < 50 && order.size() < 9; ++step, widget = widget->nextInFocusChain()) {
            // Labels lack tab focus and widgets with a focus proxy hand it on, so only real tab
            // stops are counted.
            if ((widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
                order << widget->objectName();
        }
        QCOMPARE(order, QStringList({"chkSettingsAutoRun", "chkSettingsMinimizeTray", "chkSettingsScreenSaverOff",
                                     "spnListingRemind", "cboListingSound", "txtWatchedListing", "btnWatchListing",
                                     "btnClearWatchedListing", "chkSettingsNotifications"}));
        QCOMPARE(box(panel, "chkSettingsNotifications")->text(), QStringLiteral("Use desktop notifications"));
    }

    void screenSaverBoxTakesEffectAtOnce()
    {
        SettingsPanel panel;
        QCheckBox *screenSaver = box(panel, "chkSettingsScreenSaverOff");
        QVERIFY(!StoredSettings::killScreenSaver());

        // Clicking stores the flag and changes the live setting at once, with no load or apply
        // step.
        screenSaver->click();
        QVERIFY(StoredSettings::killScreenSaver());
        QCOMPARE(SettingsStore::value(QStringLiteral("KillScreenSaver")), QStringLiteral("1"));

        screenSaver->click();
        QVERIFY(!StoredSettings::killScreenSaver());
        QCOMPARE(SettingsStore::value(QStringLiteral("KillScreenSaver")), QStringLiteral("0"));
        // Changing one flag leaves the others unwritten.
        QCOMPARE(SettingsStore::value(QStringLiteral("MinimizeOnStart"), kAbsent), kAbsent);
    }

    void helpLineKeepsTheLastBoxText()
    {
        SettingsPanel panel;
        auto *help = panel.findChild<QLabel *>(QStringLiteral("lblHelp"));
        // No help text shows until the pointer or focus reaches a box.
        QVERIFY(help->text().isEmpty());

        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(box(panel, "chkSettingsAutoRun"), &enter);
        QCOMPARE(help->text(), QStringLiteral("Auto start this application when you log in."));

        QCoreApplication::sendEvent(box(panel, "chkSettingsScreenSaverOff"), &enter);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(box(panel, "chkSettingsScreenSaverOff"), &leave);
        // Leaving a box and entering the panel itself keeps the last box's text instead of
        // clearing it.
        QCoreApplication::sendEvent(&panel, &enter);
        QCOMPARE(help->text(), QStringLiteral("If screen saver is on when event is due for reminding, shut down the "
                                              "screen saver so that reminder is shown."));

        // Keyboard users get the same help.
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box(panel, "chkSettingsMinimizeTray"), &focus);
        QCOMPARE(help->text(), QStringLiteral("When Showbell starts minimize it to tray."));
    }

    void autoRunThatCannotBeStoredIsNotShownAsOn()
    {
        // The autostart folder is a plain file, so no entry can be written.
        QDir().mkpath(QFileInfo(Autostart::folder()).absolutePath());
        // An empty plain file takes the autostart folder's name, so the entry cannot be created;
        // init removes it afterwards.
        QFile blocker(Autostart::folder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        MessageBoxRecorder boxes;
        SettingsPanel panel;
        QCheckBox *autoRun = box(panel, "chkSettingsAutoRun");

        autoRun->click();

        // The tick is undone, exactly one warning is shown and no Run value is left.
        QVERIFY(!autoRun->isChecked());
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.shown().first().kind, MessageBox::Kind::Warning);
        QCOMPARE(runValue(), QString());
    }

    void flagThatCannotBeStoredIsPutBack_data()
    {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("key");
        QTest::newRow("minimize") << "chkSettingsMinimizeTray" << "MinimizeOnStart";
        QTest::newRow("screen saver") << "chkSettingsScreenSaverOff" << "KillScreenSaver";
        QTest::newRow("notifications") << "chkSettingsNotifications" << "UseDesktopNotifications";
        // The remove-past box is only covered here, not in the start-up flag rows.
        QTest::newRow("remove past") << "chkSettingsRemovePast" << "RemovePastAfterWeek";
    }

    void flagThatCannotBeStoredIsPutBack()
    {
        QFETCH(QString, boxName);
        QFETCH(QString, key);
        // The settings folder's name is taken by a plain file, so nothing can be stored.
        QDir().mkpath(QFileInfo(configFolder()).absolutePath());
        QFile blocker(configFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        MessageBoxRecorder boxes;
        SettingsPanel panel;
        QCheckBox *flag = panel.findChild<QCheckBox *>(boxName);

        flag->click();

        QVERIFY(!flag->isChecked());
        // The live flags all stay off, so a failed store never takes effect in memory.
        QVERIFY(!StoredSettings::minimizeOnStart() && !StoredSettings::killScreenSaver() && !StoredSettings::useNotifications());
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.shown().first().kind, MessageBox::Kind::Warning);
        // The warning names the settings file so the user can find it; QVERIFY2 prints the text on
        // failure.
        QVERIFY2(boxes.shown().first().text.contains(SettingsStore::filePath()), qPrintable(boxes.shown().first().text));
        QCOMPARE(SettingsStore::value(key, kAbsent), kAbsent);
        // Removing the blocker lets the next row create the settings folder again.
        QFile::remove(configFolder());
    }

    // Reminders from the TV listing: 5 minutes and the theme's sound until the user chooses,
    // a stored lead out of range counts as the default, and the watched file is stored whole.
    void listingSettings_data()
    {
        QTest::addColumn<QString>("storedRemind");
        QTest::addColumn<int>("remind");
        QTest::newRow("nothing stored") << QString() << 5;
        QTest::newRow("ten") << "10" << 10;
        // Both 0 and values past a day of minutes fall back to the 5-minute default.
        QTest::newRow("0 of earlier versions: no silent reminders") << "0" << 5;
        QTest::newRow("beyond a day") << "1441" << 5;
        QTest::newRow("not a number") << "soon" << 5;
    }

    void listingSettings()
    {
        QFETCH(QString, storedRemind);
        QFETCH(int, remind);
        // A null string means nothing is stored for the reminder lead.
        if (!storedRemind.isNull())
            SettingsStore::setValue(QStringLiteral("ListingRemind"), storedRemind);
        SettingsPanel panel;
        // Sound names are given before load so the list is filled when the stored choice is read.
        panel.setSoundNames({QStringLiteral("bell.oga"), QStringLiteral("complete.oga")});
        panel.load();
        QCOMPARE(StoredSettings::listingReminder().remind, remind);
        // An empty sound means the theme's sound, kept until the user picks one.
        QCOMPARE(StoredSettings::listingReminder().sound, QString());
        QCOMPARE(panel.findChild<QSpinBox *>(QStringLiteral("spnListingRemind"))->value(), remind);

        auto *sound = panel.findChild<QComboBox *>(QStringLiteral("cboListingSound"));
        // The second name lands at index 2, shown without its extension, with the file name kept
        // as its tooltip.
        QCOMPARE(sound->itemText(2), QStringLiteral("complete"));
        QCOMPARE(sound->itemData(2, Qt::ToolTipRole).toString(), QStringLiteral("complete.oga"));
        sound->setCurrentIndex(2);
        // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice,
        // so the test sends it itself to make the panel store the sound.
        emit sound->activated(2);
        QCOMPARE(StoredSettings::listingReminder().sound, QStringLiteral("complete.oga"));

        QSignalSpy watched(&panel, &SettingsPanel::watchedListingChanged);
        // A path with spaces and a double extension is stored whole.
        panel.setWatchedListing(QStringLiteral("/srv/guides/tv guide.xml.gz"));
        QCOMPARE(StoredSettings::watchedListing(), QStringLiteral("/srv/guides/tv guide.xml.gz"));
        panel.setWatchedListing(QString());
        QCOMPARE(StoredSettings::watchedListing(), QString());
        // Setting and then clearing the file each emit the signal once.
        QCOMPARE(watched.size(), 2);
    }
};

int main(int argc, char **argv)
{
    // Settings and log-on entries go to a scratch folder; set before anything reads it.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // QApplication, not QCoreApplication, is needed because the panel creates widgets;
    // XDG_CONFIG_HOME is set just before it so every path lands in the scratch folder.
    QApplication app(argc, argv);
    tst_settingsPanel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingsPanel.moc"
