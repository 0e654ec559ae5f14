// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/NewReminderPanel.h"
#include "platform/core/SqlCipherDatabase.h"
#include "store/ReminderStore.h"
#include "support/FakeClock.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempStore.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

namespace {

// Date of the fake clock and of the one-off date picker, set in init().
const QDate monday(2026, 12, 14);

// What the user leaves in the panel before clicking "Save". The defaults pass every check.
struct Entries
{
    QString name = QStringLiteral("News");
    QString channel = QStringLiteral("7");
    QTime duration = QTime(0, 30);
    // Tab 0 is Just Once, 1 Daily and 2 Weekly.
    int tab = 2;
    QDate onceDate = monday;
    // Index of the optNewDailyDayN radio button. It is saved as the same index in the weekly days,
    // so 4 becomes Friday.
    int dailyDay = 0;
    std::array<bool, 7> weeklyDays{true, false, true, false, false, false, false};
    // Written into all three tabs' time pickers by fill().
    QTime start = QTime(21, 30);
    bool remind = true;
    QString minutes = QStringLiteral("5");
    bool playSound = true;
    QString sound = QStringLiteral("bell.oga");
};

// Types text key by key, as a keyboard with those characters would (any script).
void typeText(QWidget *widget, const QString &text)
{
    // Going by UCS-4 code points sends a character above U+FFFF as one event, not as two surrogate
    // halves.
    for (const uint codePoint : text.toUcs4()) {
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t *>(&codePoint), 1);
        // The key code is unknown, so only the event text decides what is typed.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace

// Needed so Entries and Reminder can be QFETCH columns.
Q_DECLARE_METATYPE(Entries)
Q_DECLARE_METATYPE(Reminder)

class tst_NewReminderPanel : public QObject
{
    Q_OBJECT

private:
    template <typename T>
    T *child(const char *name)
    {
        T *widget = m_panel->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }

    // Sets every control, so leftovers from earlier steps cannot decide the outcome.
    void fill(const Entries &e)
    {
        child<QLineEdit>("txtNewName")->setText(e.name);
        child<QLineEdit>("txtNewChannel")->setText(e.channel);
        child<QTimeEdit>("txtNewDuration")->setTime(e.duration);
        child<QTabWidget>("SSTab")->setCurrentIndex(e.tab);
        child<QDateEdit>("txtNewOnceDate")->setDate(e.onceDate);
        // Checking one radio button unchecks the rest of the group.
        child<QRadioButton>(qPrintable(QStringLiteral("optNewDailyDay%1").arg(e.dailyDay)))->setChecked(true);
        for (std::size_t i = 0; i < e.weeklyDays.size(); ++i)
            child<QCheckBox>(qPrintable(QStringLiteral("chkNewWeeklyDay%1").arg(i)))->setChecked(e.weeklyDays[i]);
        // Whichever tab is current, its time picker holds e.start.
        for (const char *time : {"txtNewOnceTime", "txtNewDailyTime", "txtNewWeeklyTime"})
            child<QTimeEdit>(time)->setTime(e.start);
        // The minutes are typed only when Remind is ticked, so an unticked box keeps what
        // unticking left in it.
        child<QCheckBox>("chkRemind")->setChecked(e.remind);
        if (e.remind)
            child<QComboBox>("cmbRemindMin")->setEditText(e.minutes);
        // The sound is set before Play Sound, so the chosen sound is in place when the box gets
        // unticked.
        child<QComboBox>("cmbSounds")->setEditText(e.sound);
        child<QCheckBox>("chkPlaySound")->setChecked(e.playSound);
    }

    // The rows as a fresh connection reads them from the file.
    QList<Reminder> storedRows()
    {
        std::unique_ptr<ReminderStore> store = m_temp->openAgain();
        // One-off rows come first, then weekly ones, which include daily rows.
        return store->allJustOnce() + store->allWeekly();
    }

    FakeClock m_clock{QDateTime(monday, QTime(20, 0))};
    std::unique_ptr<TempStore> m_temp;
    ReminderStore *m_store = nullptr;
    std::unique_ptr<NewReminderPanel> m_panel;

private slots:
    void init()
    {
        m_temp = std::make_unique<TempStore>(m_clock);
        m_store = m_temp->get();
        m_panel = std::make_unique<NewReminderPanel>(m_store);
        // Fills the minutes list; the defaults test expects 59 entries, "1" to "59".
        m_panel->fillRemindMinutes();
        m_panel->setSoundNames({QStringLiteral("complete.oga"), QStringLiteral("bell.oga")});
        // Fixes the one-off date so results do not depend on the real day.
        m_panel->setOnceDate(monday);
    }

    void cleanup()
    {
        m_panel.reset();
        m_temp.reset();
    }

    void opensReadyForAWeeklyReminder()
    {
        QCOMPARE(child<QTabWidget>("SSTab")->currentIndex(), 2);
        QCOMPARE(child<QTabWidget>("SSTab")->tabText(2), QStringLiteral("Weekly"));
        QVERIFY(child<QRadioButton>("optNewDailyDay0")->isChecked());
        for (int i = 0; i < 7; ++i)
            QVERIFY(!child<QCheckBox>(qPrintable(QStringLiteral("chkNewWeeklyDay%1").arg(i)))->isChecked());
        // The duration starts at 00:00, which the duration check refuses until it is set.
        QCOMPARE(child<QTimeEdit>("txtNewDuration")->time(), QTime(0, 0));
        auto *minutes = child<QComboBox>("cmbRemindMin");
        QCOMPARE(minutes->currentText(), QStringLiteral("1"));
        QCOMPARE(minutes->count(), 59);
        QCOMPARE(minutes->itemText(58), QStringLiteral("59"));
        QVERIFY(child<QCheckBox>("chkRemind")->isChecked() && minutes->isEnabled());
        QVERIFY(child<QCheckBox>("chkPlaySound")->isChecked());
        // What an empty name would play, the theme's default, is chosen already.
        auto *sounds = child<QComboBox>("cmbSounds");
        // The test expects bell as the theme default here; the empty-sound case in
        // tickBoxesEnableTheirControls passes an empty name to the player.
        QCOMPARE(sounds->currentText(), QStringLiteral("bell"));
        QCOMPARE(sounds->itemText(0), QStringLiteral("bell"));
        QCOMPARE(child<QToolButton>("cmdPreviewSound")->accessibleName(), QStringLiteral("Preview sound"));
        QVERIFY(!child<QToolButton>("cmdPreviewSound")->icon().isNull());
    }

    // A locale whose short date has a two-digit year still shows, and saves, the full year.
    void onceDateKeepsItsCentury()
    {
        // The US locale is the default only while the panel is built, then C is restored. The
        // panel must take its date format at construction.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        NewReminderPanel panel(m_store);
        QLocale::setDefault(QLocale::c());
        auto *date = panel.findChild<QDateEdit *>(QStringLiteral("txtNewOnceDate"));
        panel.setOnceDate(QDate(2026, 12, 24));
        // Four digits, even though this locale's short format writes a two-digit year.
        QCOMPARE(date->text(), QStringLiteral("12/24/2026"));
    }

    void refusesAtTheFirstFailingCheck_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field"); // where the keyboard goes after the message

        Entries empty;
        // With everything empty, only the first check, the name, is reported.
        empty.name = empty.channel = empty.minutes = empty.sound = QString();
        empty.duration = QTime(0, 0);
        QTest::newRow("all empty: only the name") << empty << "Please enter a name of the show first!" << "txtNewName";
        Entries e;
        e.channel.clear();
        QTest::newRow("no channel") << e << "Please enter what channel its playing on!" << "txtNewChannel";
        // Resets to the defaults, so each row breaks exactly one entry.
        e = {};
        e.duration = QTime(0, 0);
        QTest::newRow("zero duration") << e << "The show must have Some duration!" << "txtNewDuration";
        const QString when = QStringLiteral("Since you wish to be reminded, please select when!");
        // Zero, empty and non-numeric minutes all get the same message.
        for (const char *minutes : {"0", "", "abc"}) {
            e = {};
            e.minutes = QLatin1String(minutes);
            QTest::addRow("remind me with \"%s\"", minutes) << e << when << "cmbRemindMin";
        }
        e = {};
        e.minutes = QStringLiteral("1441");
        QTest::newRow("more than a day ahead")
            << e << "You can be reminded at most 1440 minutes (one day) before the show!" << "cmbRemindMin";
        e = {};
        e.sound.clear();
        QTest::newRow("play sound without a sound") << e << "Select the sound you wish to play as reminder!" << "cmbSounds";
        e = {};
        // All seven days are unticked.
        e.weeklyDays = {};
        QTest::newRow("weekly without a day") << e << "Please tick at least one day the show is on!" << "chkNewWeeklyDay0";
    }

    void refusesAtTheFirstFailingCheck()
    {
        QFETCH(Entries, entries);
        QFETCH(QString, message);
        QFETCH(QString, field);
        fill(entries);
        MessageBoxRecorder boxes;
        QSignalSpy saved(m_panel.get(), &NewReminderPanel::saved);

        m_panel->cmdSaveReminder_Click();

        QCOMPARE(boxes.shown().size(), 1);
        // A refusal is a warning titled New Reminder, one per click.
        QCOMPARE(boxes.shown().first().kind, MessageBox::Kind::Warning);
        QCOMPARE(boxes.shown().first().title, QStringLiteral("New Reminder"));
        QCOMPARE(boxes.shown().first().text, message);
        QCOMPARE(saved.count(), 0);
        QVERIFY(storedRows().isEmpty());
        QCOMPARE(child<QLineEdit>("txtNewName")->text(), entries.name); // entries stay as left
        QCOMPARE(m_panel->focusWidget()->objectName(), field);
    }

    // Another program holds the file for longer than a save waits: the panel says so and keeps
    // everything typed, and the same click saves once the file is free.
    void saveUnderALockSaysWhyAndKeepsTheEntries()
    {
        Entries entries;
        entries.name = QStringLiteral("Typed while locked");
        fill(entries);
        MessageBoxRecorder boxes;
        QSignalSpy saved(m_panel.get(), &NewReminderPanel::saved);
        std::unique_ptr<SqlCipherDatabase> other = m_temp->openRaw();
        // An exclusive transaction on a separate raw connection holds the file locked through the
        // whole click.
        other->execute(QStringLiteral("BEGIN EXCLUSIVE"));

        m_panel->cmdSaveReminder_Click();

        // The lock is committed and the connection closed before the checks, so storedRows() can
        // read the file.
        other->execute(QStringLiteral("COMMIT"));
        other.reset();
        QCOMPARE(boxes.shown().size(), 1);
        QVERIFY2(boxes.shown().first().text.contains(QStringLiteral("another program")), qPrintable(boxes.shown().first().text));
        QCOMPARE(saved.count(), 0);
        QVERIFY(storedRows().isEmpty());
        QCOMPARE(child<QLineEdit>("txtNewName")->text(), entries.name);
        QCOMPARE(child<QComboBox>("cmbRemindMin")->currentText(), entries.minutes);

        // The same entries, untouched, now save once.
        m_panel->cmdSaveReminder_Click();
        QCOMPARE(saved.count(), 1);
        QCOMPARE(storedRows().size(), 1);
    }

    void savesOneRow_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<Reminder>("expected");

        Entries e;
        e.tab = 0;
        e.onceDate = QDate(2026, 12, 24);
        e.name = QStringLiteral("Grey's \"Anatomy\"");
        e.channel = QStringLiteral("x -- y; Ünïcødé 频道");
        e.duration = QTime(1, 5);
        e.start = QTime(7, 45);
        // Expected one-off row: days are left at their default, and remind and sound come from the
        // Entries defaults.
        Reminder r;
        r.table = ReminderTable::JustOnce;
        r.showName = e.name;
        r.channel = e.channel;
        r.duration = QTime(1, 5);
        r.startDate = QDate(2026, 12, 24);
        r.startTime = QTime(7, 45);
        r.remind = 5;
        r.sound = QStringLiteral("bell.oga");
        QTest::newRow("just once, quotes and non-ASCII kept") << e << r;

        e = {};
        e.tab = 1;
        e.dailyDay = 4;
        // A daily entry is stored as a weekly row with only its day ticked.
        r = {};
        r.table = ReminderTable::Weekly;
        r.showName = QStringLiteral("News");
        r.channel = QStringLiteral("7");
        r.duration = QTime(0, 30);
        r.startTime = QTime(21, 30);
        r.remind = 5;
        r.sound = QStringLiteral("bell.oga");
        r.days = {false, false, false, false, true, false, false};
        QTest::newRow("daily on Friday") << e << r;

        // r keeps the daily row's values; only the remind minutes and days are changed for the
        // weekly rows.
        e = {};
        e.minutes = QStringLiteral("1440");
        r.remind = 1440;
        r.days = {true, false, true, false, false, false, false};
        QTest::newRow("weekly Monday and Wednesday, a day ahead") << e << r;

        // Unticking "Remind me" stores 0; a sound chosen before "Play Sound" was unticked stays.
        e = {};
        e.weeklyDays = {false, false, false, false, false, false, true};
        e.remind = false;
        e.playSound = false;
        // The sound stays bell.oga from the daily row's expectation, because unticking Play Sound
        // keeps it.
        r.remind = 0;
        r.days = {false, false, false, false, false, false, true};
        QTest::newRow("weekly Sunday, not reminded, sound kept") << e << r;
    }

    void savesOneRow()
    {
        QFETCH(Entries, entries);
        QFETCH(Reminder, expected);
        fill(entries);
        MessageBoxRecorder boxes;
        QSignalSpy saved(m_panel.get(), &NewReminderPanel::saved);

        m_panel->cmdSaveReminder_Click();

        QCOMPARE(boxes.shown().size(), 0);
        QCOMPARE(saved.count(), 1);
        const QList<Reminder> rows = storedRows();
        QCOMPARE(rows.size(), 1);
        const Reminder &row = rows.first();
        // The signal tells what was stored, for the message that says so.
        const auto told = saved.first().first().value<Reminder>();
        // The signal carries the new row's id, so it matches the row read back.
        QCOMPARE(told.id, row.id);
        QCOMPARE(told.table, row.table);
        QCOMPARE(told.startDate, row.startDate);
        QCOMPARE(told.days, row.days);
        QCOMPARE(told.startTime, row.startTime);
        QCOMPARE(told.remind, row.remind);
        QCOMPARE(row.table, expected.table);
        QCOMPARE(row.showName, expected.showName);
        QCOMPARE(row.channel, expected.channel);
        QCOMPARE(row.duration, expected.duration);
        QCOMPARE(row.startDate, expected.startDate);
        QCOMPARE(row.startTime, expected.startTime);
        QCOMPARE(row.remind, expected.remind);
        QCOMPARE(row.sound, expected.sound);
        QCOMPARE(row.days, expected.days);
    }

    void tickBoxesEnableTheirControls()
    {
        auto *remind = child<QCheckBox>("chkRemind");
        auto *minutes = child<QComboBox>("cmbRemindMin");
        minutes->setEditText(QStringLiteral("15"));
        // Unticking disables the minutes and replaces the typed 15 with 0.
        remind->click();
        QVERIFY(!minutes->isEnabled());
        QCOMPARE(minutes->currentText(), QStringLiteral("0"));
        remind->click();
        QVERIFY(minutes->isEnabled());

        QStringList played;
        m_panel->setSoundPlayer([&played](const QString &name) { played << name; });
        auto *play = child<QCheckBox>("chkPlaySound");
        auto *sounds = child<QComboBox>("cmbSounds");
        auto *preview = child<QToolButton>("cmdPreviewSound");
        preview->click(); // the file of the sound chosen at the start
        sounds->setEditText(QString());
        preview->click(); // an empty name still goes to the player
        // A typed readable name maps back to its file, complete.oga.
        sounds->setEditText(QStringLiteral("complete"));
        preview->click();
        QCOMPARE(played, QStringList({QStringLiteral("bell.oga"), QString(), QStringLiteral("complete.oga")}));
        play->click();
        QVERIFY(!sounds->isEnabled() && !preview->isEnabled());
        // Unticking Play Sound disables the box but keeps its text.
        QCOMPARE(sounds->currentText(), QStringLiteral("complete"));
        play->click();
        QVERIFY(sounds->isEnabled() && preview->isEnabled());
    }

    // The block of remind and sound controls keeps its place between the tabs and Save.
    void tabOrderIsKept()
    {
        m_panel->show();
        const QStringList named = {"txtNewName", "txtNewChannel", "txtNewDuration", "SSTab", "chkRemind",
                                   "cmbRemindMin", "chkPlaySound", "cmbSounds", "cmdPreviewSound", "cmdSaveReminder"};
        QStringList order;
        QWidget *widget = child<QLineEdit>("txtNewName");
        // The chain is circular and SSTab's children lie inside it, so the walk takes up to 80
        // steps and counts only the listed names, each once.
        for (int step = 0; step < 80 && order.size() < named.size(); ++step, widget = widget->nextInFocusChain()) {
            if (named.contains(widget->objectName()) && !order.contains(widget->objectName()))
                order << widget->objectName();
        }
        QCOMPARE(order, named);
        // Accessible names are matched exactly as the panel sets them.
        QCOMPARE(child<QComboBox>("cmbRemindMin")->accessibleName(), QStringLiteral("minutes before begining."));
        QCOMPARE(child<QComboBox>("cmbSounds")->accessibleName(), QStringLiteral("Sound"));
    }

    // Sounds are listed whole by readable names, the file name in each tooltip; a chosen name
    // saves its file, a typed file name is kept as typed. Without the theme's default in the
    // folder nothing is chosen, and Save says so.
    void soundsByReadableName()
    {
        const QString longName = QStringLiteral("audio-channel-front-left.oga");
        // bell.wav and bell.oga share a base name, so both keep their extension in the list.
        m_panel->setSoundNames({longName, QStringLiteral("bell.wav"), QStringLiteral("bell.oga"), QStringLiteral("complete.oga")});
        auto *sounds = child<QComboBox>("cmbSounds");
        QStringList shown;
        for (int i = 0; i < sounds->count(); ++i) {
            shown << sounds->itemText(i);
            // Each item's tooltip equals its stored data, the file name.
            QCOMPARE(sounds->itemData(i, Qt::ToolTipRole).toString(), sounds->itemData(i).toString());
        }
        // Two files of one name keep their extensions apart.
        QCOMPARE(shown, QStringList({"audio-channel-front-left", "bell.oga", "bell.wav", "complete"}));
        // The popup list must be wider than the first readable name, so long names show whole.
        QVERIFY(sounds->view()->minimumWidth() > sounds->view()->fontMetrics().horizontalAdvance(shown.first()));

        Entries e;
        e.sound.clear();
        fill(e);
        // Choosing item 0 after an empty sound also puts its file name in the box's tooltip.
        sounds->setCurrentIndex(0);
        QCOMPARE(sounds->toolTip(), longName);
        MessageBoxRecorder boxes;
        m_panel->cmdSaveReminder_Click();
        // The saved sound is the file name, not the readable one.
        QCOMPARE(storedRows().first().sound, longName);

        NewReminderPanel bare(m_store);
        bare.setSoundNames({QStringLiteral("complete.oga")});
        // Without bell among the files, nothing is chosen at the start.
        QCOMPARE(bare.findChild<QComboBox *>(QStringLiteral("cmbSounds"))->currentText(), QString());
    }

    // Real titles type and paste as they are; only control characters are kept out.
    void showNameTakesEveryPrintableCharacter_data()
    {
        QTest::addColumn<QString>("typed");
        // The titles are kept in the refused punctuation on purpose, plus escaped non-ASCII text
        // and one code point above U+FFFF.
        for (const char *title : {"Grey's Anatomy", "9-1-1", "Mr. Robot", "Law & Order", "Caf\u00e9", "\u041d\u043e\u0432\u043e\u0441\u0442\u0438",
                                  "\"Quoted\" *+,^_`", "\u7ea2\u697c\u68a6 \U0001F3AC"})
            QTest::newRow(title) << QString::fromUtf8(title);
    }

    void showNameTakesEveryPrintableCharacter()
    {
        QFETCH(QString, typed);
        auto *name = child<QLineEdit>("txtNewName");
        // Sent key by key so each character goes through the panel's typing filter.
        typeText(name, typed);
        QCOMPARE(name->text(), typed);
        name->clear();
        // Inserted, not typed. The newline, tab and U+2028 must be dropped while the trailing x
        // stays.
        name->insert(typed + QStringLiteral("\n\tx\u2028"));
        QCOMPARE(name->text(), typed + QStringLiteral("x"));

        // Default entries, then the typed title as the name, must pass every check and store
        // unchanged.
        fill({});
        name->setText(typed);
        MessageBoxRecorder boxes;
        m_panel->cmdSaveReminder_Click();
        QCOMPARE(boxes.shown().size(), 0);
        QCOMPARE(storedRows().first().showName, typed);
    }

    // Typed keys reach the minutes box through the box itself, which hands them to its editor.
    void minutesTakeUpToFourDigitsOnly()
    {
        auto *minutes = child<QComboBox>("cmbRemindMin");
        minutes->lineEdit()->clear();
        // Letters and the minus are refused, so only 1 and 5 land.
        QTest::keyClicks(minutes, QStringLiteral("1a5-x"));
        QCOMPARE(minutes->currentText(), QStringLiteral("15"));
        // Inserted text is filtered here too, so the letters do not land.
        minutes->lineEdit()->insert(QStringLiteral("ab"));
        QCOMPARE(minutes->currentText(), QStringLiteral("15"));
        // Four digits at most: 40 joins the 15, and both 9s are refused.
        QTest::keyClicks(minutes, QStringLiteral("4099"));
        QCOMPARE(minutes->currentText(), QStringLiteral("1540"));

        m_panel->resize(417, 245);
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
        QLineEdit *editor = minutes->lineEdit();
        // The editor needs room for four zeros plus a few pixels of margin.
        QVERIFY2(editor->width() >= editor->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 4,
                 qPrintable(QStringLiteral("the editor is %1 px wide").arg(editor->width())));
    }

    // Enter saves from a field and presses a focused button; Esc leaves without saving, and
    // Enter in the open calendar only picks the date.
    void enterAndEscape()
    {
        fill({});
        QStringList played;
        m_panel->setSoundPlayer([&played](const QString &sound) { played << sound; });
        m_panel->resize(417, 245);
        m_panel->show();
        QApplication::setActiveWindow(m_panel.get());
        QVERIFY(QTest::qWaitForWindowActive(m_panel.get()));
        QSignalSpy saved(m_panel.get(), &NewReminderPanel::saved);
        QSignalSpy cancelled(m_panel.get(), &NewReminderPanel::cancelled);
        MessageBoxRecorder boxes;

        auto *preview = child<QToolButton>("cmdPreviewSound");
        preview->setFocus();
        // Return on the focused preview button plays the sound and does not save.
        QTest::keyClick(preview, Qt::Key_Return);
        QCOMPARE(played, QStringList{QStringLiteral("bell.oga")});
        QCOMPARE(saved.count(), 0);

        auto *channel = child<QLineEdit>("txtNewChannel");
        channel->setFocus();
        // Esc cancels and saves nothing.
        QTest::keyClick(channel, Qt::Key_Escape);
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(saved.count(), 0);

        // Return in a field saves.
        QTest::keyClick(channel, Qt::Key_Return);
        QCOMPARE(saved.count(), 1);
        // Saving plays nothing.
        QCOMPARE(played.size(), 1);
        auto *save = child<QPushButton>("cmdSaveReminder");
        save->setFocus();
        // The keypad Enter on the focused Save also saves.
        QTest::keyClick(save, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(saved.count(), 2);
        // The same entries saved twice give two rows.
        QCOMPARE(storedRows().size(), 2);

        child<QTabWidget>("SSTab")->setCurrentIndex(0);
        auto *date = child<QDateEdit>("txtNewOnceDate");
        date->setFocus();
        // A click near the right edge opens the picker's calendar popup.
        QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(date->width() - 6, date->height() / 2));
        QWidget *calendar = QApplication::activePopupWidget();
        QVERIFY(calendar);
        // Keys go to the popup's focused child when it has one, else to the popup; Right moves the
        // date one day on.
        QTest::keyClick(calendar->focusWidget() ? calendar->focusWidget() : calendar, Qt::Key_Right);
        QTest::keyClick(calendar->focusWidget() ? calendar->focusWidget() : calendar, Qt::Key_Return);
        // Return in the calendar picks the date and does not count as a save.
        QCOMPARE(saved.count(), 2);
        QCOMPARE(date->date(), monday.addDays(1));
        QVERIFY(boxes.shown().isEmpty());
    }

    // The panel sits in a frame of 417 x 265 px, the frame's title taking the top 20 px.
    // Screen readers announce each box and picture button by its label.
    void everyFieldIsNamed()
    {
        const QRegularExpression field(QStringLiteral("^(txt|cmb|cmdPreview)"));
        const auto controls = m_panel->findChildren<QWidget *>(field);
        QVERIFY(controls.size() >= 6);
        for (QWidget *control : controls)
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }

    void fitsItsFrame()
    {
        // The frame's 265 px less its 20 px title leaves 245 px.
        const QSize room(417, 245);
        QVERIFY2(m_panel->minimumSizeHint().width() <= room.width()
                     && m_panel->minimumSizeHint().height() <= room.height(),
                 qPrintable(QStringLiteral("needs %1 x %2")
                                .arg(m_panel->minimumSizeHint().width())
                                .arg(m_panel->minimumSizeHint().height())));
        m_panel->resize(room);
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
        // Once shown, the panel puts focus in the name field.
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>("txtNewName"));
        const QString shots = qEnvironmentVariable("SHOWBELL_GRAB_DIR");
        // One screenshot per tab is taken, only when the environment variable is set.
        for (int tab = 0; !shots.isEmpty() && tab < 3; ++tab) {
            child<QTabWidget>("SSTab")->setCurrentIndex(tab);
            QVERIFY(m_panel->grab().save(shots + QStringLiteral("/NewReminderPanel%1.png").arg(tab)));
        }
    }
};

// Creates the application and runs every private slot; the moc include is needed for the class
// declared here.
QTEST_MAIN(tst_NewReminderPanel)
#include "tst_NewReminderPanel.moc"
