// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/EditReminderPanel.h"
#include "platform/core/SqlCipherDatabase.h"
#include "store/ReminderStore.h"
#include "support/FakeClock.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

namespace {

const QDate monday(2026, 12, 14);
const QDate christmasEve(2026, 12, 24);
const std::array<bool, 7> mondayWednesday{true, false, true, false, false, false, false};

// Default row values: name "late show", channel "7", duration 0:30 and start 21:30, with the
// remind minutes and sound file as given. Tests that need an unticked Remind box or no sound pass
// 0 and an empty string.
ReminderFields fields(int remind = 5, const QString &sound = QStringLiteral("bell.oga"))
{
    return {QStringLiteral("late show"), QStringLiteral("7"), QTime(0, 30), QTime(21, 30),
            remind, sound};
}

} // namespace

// Lets a QSignalSpy argument be unwrapped with value<Reminder>() when checking what the saved
// signal carried.
Q_DECLARE_METATYPE(Reminder)

class tst_EditReminderPanel : public QObject
{
    Q_OBJECT

private:
    // Looks a control up by object name. It aborts the whole run with qFatal when the name is not
    // found, so a renamed control fails loudly instead of through a null pointer.
    template <typename T>
    T *child(const char *name)
    {
        T *widget = m_panel->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }

    // The row as a fresh connection reads it from the file.
    std::optional<Reminder> storedRow(ReminderTable table, qint64 id)
    {
        // openAgain returns a store that owns its own connection. That store is destroyed at the
        // end of this statement, once the row has been copied into the returned optional.
        return m_temp->openAgain()->reminder(table, id);
    }

    // The fake clock stands at 20:00 on the date named monday. TempStore is built on it in init().
    FakeClock m_clock{QDateTime(monday, QTime(20, 0))};
    std::unique_ptr<TempStore> m_temp;
    // Owned by m_temp through get(), so it is valid only while m_temp lives.
    ReminderStore *m_store = nullptr;
    std::unique_ptr<EditReminderPanel> m_panel;

private slots:
    // Runs before every test function, so each test starts with an empty temporary store and a
    // fresh panel.
    void init()
    {
        m_temp = std::make_unique<TempStore>(m_clock);
        m_store = m_temp->get();
        m_panel = std::make_unique<EditReminderPanel>(m_store);
        // The panel lists sounds by readable name, without the extension, and keeps each file name
        // alongside for the tooltip and for saving.
        m_panel->setSoundNames({QStringLiteral("complete.oga"), QStringLiteral("bell.oga")});
    }

    void cleanup()
    {
        // The panel goes first because it holds m_store, which dies with m_temp.
        m_panel.reset();
        m_temp.reset();
    }

    void loadsTheRowAndItsFrequency()
    {
        const qint64 once = m_store->insertJustOnce(fields(), christmasEve);
        const qint64 weekly = m_store->insertWeekly(fields(), mondayWednesday);

        QVERIFY(m_panel->load(ReminderTable::JustOnce, once));
        QCOMPARE(child<QLineEdit>("txtEditName")->text(), QStringLiteral("late show")); // as typed
        QCOMPARE(child<QTimeEdit>("txtEditDuration")->time(), QTime(0, 30));
        QCOMPARE(child<QTimeEdit>("txtEditStartTime")->time(), QTime(21, 30));
        QCOMPARE(child<QLineEdit>("txtEditRemind")->text(), QStringLiteral("5"));
        QCOMPARE(child<QComboBox>("cmbEditSound")->currentText(), QStringLiteral("bell")); // listed by name
        QCOMPARE(child<QComboBox>("cmbEditSound")->toolTip(), QStringLiteral("bell.oga"));
        // A one-off line is "Just Once on ", then the date in the current locale's short format,
        // then " @ " and the start time as HH:mm.
        QCOMPARE(child<QLineEdit>("txtEditFreq")->text(),
                 QStringLiteral("Just Once on ") + QLocale().toString(christmasEve, QLocale::ShortFormat)
                     + QStringLiteral(" @ 21:30"));
        QVERIFY(child<QLineEdit>("txtEditFreq")->isReadOnly());

        QVERIFY(m_panel->load(ReminderTable::Weekly, weekly));
        // A weekly line starts with a space and joins day names with ", ". Index 0 of the day
        // array is Monday and index 2 is Wednesday.
        QCOMPARE(child<QLineEdit>("txtEditFreq")->text(), QStringLiteral(" Mon, Wed @ 21:30"));
    }

    // Loading one row after another leaves each box ticked, and its controls enabled, exactly
    // as the row asks.
    void loadTicksFollowTheRow()
    {
        // A daily row goes into the weekly table with one day ticked; index 6 shows as Sun below.
        // Remind 0 and an empty sound should leave both boxes unticked.
        const qint64 quiet = m_store->insertDaily(fields(0, QString()), 6);
        const qint64 loud = m_store->insertDaily(fields(10, QStringLiteral("bell.oga")), 6);
        auto *remind = child<QCheckBox>("chkEditRemind");
        auto *minutes = child<QLineEdit>("txtEditRemind");
        auto *sound = child<QCheckBox>("chkEditSound");
        auto *sounds = child<QComboBox>("cmbEditSound");
        auto *preview = child<QToolButton>("cmdPreviewSoundEdit");

        // Daily rows are loaded through ReminderTable::Weekly, since that is where insertDaily
        // stores them.
        QVERIFY(m_panel->load(ReminderTable::Weekly, quiet));
        QVERIFY(!remind->isChecked() && !minutes->isEnabled());
        // The disabled minutes field still shows the stored 0 rather than going blank.
        QCOMPARE(minutes->text(), QStringLiteral("0"));
        QVERIFY(!sound->isChecked() && !sounds->isEnabled() && !preview->isEnabled());
        QCOMPARE(child<QLineEdit>("txtEditFreq")->text(), QStringLiteral(" Sun @ 21:30"));

        // Loading the second row straight after the first checks that the ticks and enabled states
        // are set fresh, not carried over.
        QVERIFY(m_panel->load(ReminderTable::Weekly, loud));
        QVERIFY(remind->isChecked() && minutes->isEnabled());
        QCOMPARE(minutes->text(), QStringLiteral("10"));
        QVERIFY(sound->isChecked() && sounds->isEnabled() && preview->isEnabled());
    }

    void saveRoundTripKeepsTextsDateAndDays_data()
    {
        // The enum travels as an int column and is cast back in the test function.
        QTest::addColumn<int>("table");
        QTest::newRow("one-off") << int(ReminderTable::JustOnce);
        QTest::newRow("weekly") << int(ReminderTable::Weekly);
    }

    void saveRoundTripKeepsTextsDateAndDays()
    {
        QFETCH(int, table);
        const auto which = static_cast<ReminderTable>(table);
        const qint64 id = which == ReminderTable::JustOnce ? m_store->insertJustOnce(fields(), christmasEve)
                                                           : m_store->insertWeekly(fields(), mondayWednesday);
        QVERIFY(m_panel->load(which, id));
        QSignalSpy saved(m_panel.get(), &EditReminderPanel::saved);
        MessageBoxRecorder boxes;

        child<QLineEdit>("txtEditName")->clear();
        // Typed key by key, the apostrophe and quotes must reach the field and be stored
        // unchanged.
        QTest::keyClicks(child<QLineEdit>("txtEditName"), QStringLiteral("Grey's \"Anatomy\""));
        // Text containing "--", ";" and non-ASCII characters must be stored exactly as set.
        child<QLineEdit>("txtEditChannel")->setText(QStringLiteral("x -- y; Ünïcødé 频道"));
        child<QTimeEdit>("txtEditDuration")->setTime(QTime(1, 15));
        child<QTimeEdit>("txtEditStartTime")->setTime(QTime(6, 5));
        child<QLineEdit>("txtEditRemind")->setText(QStringLiteral("45"));
        // A typed file name is saved as typed.
        child<QComboBox>("cmbEditSound")->setEditText(QStringLiteral("complete.oga"));
        m_panel->cmdEditSave_Click();

        // MessageBoxRecorder collects boxes instead of showing them, so zero means no check
        // refused the save.
        QCOMPARE(boxes.shown().size(), 0);
        QCOMPARE(saved.count(), 1);
        const std::optional<Reminder> row = storedRow(which, id);
        QVERIFY(row);
        QCOMPARE(row->showName, QStringLiteral("Grey's \"Anatomy\""));
        QCOMPARE(row->channel, QStringLiteral("x -- y; Ünïcødé 频道"));
        QCOMPARE(row->duration, QTime(1, 15));
        QCOMPARE(row->startTime, QTime(6, 5));
        QCOMPARE(row->remind, 45);
        QCOMPARE(row->sound, QStringLiteral("complete.oga"));
        // Only the one-off keeps a date. A weekly row has a null date and keeps its original days,
        // and a one-off has all seven days false.
        QCOMPARE(row->startDate, which == ReminderTable::JustOnce ? QDate(2026, 12, 24) : QDate());
        const std::array<bool, 7> days = which == ReminderTable::JustOnce ? std::array<bool, 7>{} : mondayWednesday;
        QCOMPARE(row->days, days);
    }

    // The date of a one-off and the days of a weekly reminder change here, every value is written
    // by the one row's key, and the frequency line follows the edited date, days and time.
    void changesTheDateOrDaysAndTheLineFollows()
    {
        const qint64 once = m_store->insertJustOnce(fields(), christmasEve);
        const qint64 weekly = m_store->insertWeekly(fields(), mondayWednesday);
        // Identical to weekly, so an update not limited to one key would show up as a change here.
        const qint64 other = m_store->insertWeekly(fields(), mondayWednesday);
        auto *date = child<QDateEdit>("txtEditDate");
        auto *start = child<QTimeEdit>("txtEditStartTime");
        auto *line = child<QLineEdit>("txtEditFreq");
        QSignalSpy saved(m_panel.get(), &EditReminderPanel::saved);
        MessageBoxRecorder boxes;

        QVERIFY(m_panel->load(ReminderTable::JustOnce, once));
        // A one-off shows the date picker and hides the day boxes; the weekly load below swaps
        // them.
        QVERIFY(!date->isHidden() && child<QCheckBox>("chkEditDay0")->isHidden());
        QCOMPARE(date->date(), christmasEve);
        date->setDate(QDate(2026, 12, 31));
        start->setTime(QTime(21, 5));
        // The line is rebuilt as soon as the date or time changes, before any save.
        QCOMPARE(line->text(), QStringLiteral("Just Once on ") + QLocale().toString(QDate(2026, 12, 31), QLocale::ShortFormat)
                                   + QStringLiteral(" @ 21:05"));
        m_panel->cmdEditSave_Click();
        QCOMPARE(storedRow(ReminderTable::JustOnce, once)->startDate, QDate(2026, 12, 31));
        QCOMPARE(storedRow(ReminderTable::JustOnce, once)->startTime, QTime(21, 5));
        // The saved signal's first argument is the Reminder as written, carrying the new date.
        QCOMPARE(saved.last().first().value<Reminder>().startDate, QDate(2026, 12, 31));

        QVERIFY(m_panel->load(ReminderTable::Weekly, weekly));
        QVERIFY(date->isHidden() && !child<QCheckBox>("chkEditDay0")->isHidden());
        QCOMPARE(line->text(), QStringLiteral(" Mon, Wed @ 21:30"));
        start->setTime(QTime(21, 5));
        QCOMPARE(line->text(), QStringLiteral(" Mon, Wed @ 21:05"));
        child<QCheckBox>("chkEditDay0")->click();
        // Day0 unticks Monday and Day3 ticks Thursday, leaving Wednesday and Thursday.
        child<QCheckBox>("chkEditDay3")->click();
        QCOMPARE(line->text(), QStringLiteral(" Wed, Thu @ 21:05"));
        m_panel->cmdEditSave_Click();
        const std::array<bool, 7> wednesdayThursday{false, false, true, true, false, false, false};
        QCOMPARE(storedRow(ReminderTable::Weekly, weekly)->days, wednesdayThursday);
        // The twin row keeps its days and its 21:30 start, so only the edited key was written.
        QCOMPARE(storedRow(ReminderTable::Weekly, other)->days, mondayWednesday);
        QCOMPARE(storedRow(ReminderTable::Weekly, other)->startTime, QTime(21, 30));
        QCOMPARE(saved.size(), 2);
        QVERIFY(boxes.shown().isEmpty());

        // No day left is refused, as on a new reminder, and the keyboard goes to the days.
        child<QCheckBox>("chkEditDay2")->click();
        // After Day2 (Wednesday) and Day3 (Thursday) are unticked, no day is left.
        child<QCheckBox>("chkEditDay3")->click();
        m_panel->cmdEditSave_Click();
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.shown().first().text, QStringLiteral("Please tick at least one day the show is on!"));
        // After the refusal, focus lands on the first day box.
        QCOMPARE(m_panel->focusWidget()->objectName(), QStringLiteral("chkEditDay0"));
        // The refused save leaves the stored days and the saved count as they were.
        QCOMPARE(storedRow(ReminderTable::Weekly, weekly)->days, wednesdayThursday);
        QCOMPARE(saved.size(), 2);
    }

    // The controls keep their order; the date and days come after them.
    void tabOrderKeepsTheOldControlsFirst()
    {
        const qint64 weekly = m_store->insertWeekly(fields(), mondayWednesday);
        QVERIFY(m_panel->load(ReminderTable::Weekly, weekly));
        // The panel is shown so that visibility in the focus chain is real.
        m_panel->show();
        QStringList order;
        QWidget *widget = child<QLineEdit>("txtEditName");
        // The focus chain is circular, so the walk stops after 40 steps or once all 18 expected
        // names are found.
        for (int step = 0; step < 40 && order.size() < 18; ++step, widget = widget->nextInFocusChain()) {
            static const QRegularExpression control(QStringLiteral("^(txt|chk|cmb|cmd)"));
            // Only prefixed controls that take Tab focus, are visible within the panel, and have
            // not been seen yet are counted. The hidden date picker of a weekly row therefore
            // drops out.
            if (control.match(widget->objectName()).hasMatch() && widget->focusPolicy() & Qt::TabFocus
                && widget->isVisibleTo(m_panel.get()) && !order.contains(widget->objectName()))
                order << widget->objectName();
        }
        QCOMPARE(order, QStringList({"txtEditName", "txtEditChannel", "txtEditDuration", "txtEditStartTime",
                                     "chkEditRemind", "txtEditRemind", "chkEditSound", "cmbEditSound",
                                     "cmdPreviewSoundEdit", "cmdEditSave", "cmdEditCancel", "chkEditDay0",
                                     "chkEditDay1", "chkEditDay2", "chkEditDay3", "chkEditDay4", "chkEditDay5",
                                     "chkEditDay6"}));
    }

    // Unticking "Remind me" stores 0 and unticking "Play Sound" keeps the sound, as on a new reminder.
    void untickedBoxesSaveZeroAndKeepTheSound()
    {
        const qint64 id = m_store->insertJustOnce(fields(), christmasEve);
        QVERIFY(m_panel->load(ReminderTable::JustOnce, id));
        child<QCheckBox>("chkEditRemind")->click();
        child<QCheckBox>("chkEditSound")->click();
        // Unticking Remind resets the minutes field to "0" at once.
        QCOMPARE(child<QLineEdit>("txtEditRemind")->text(), QStringLiteral("0"));
        m_panel->cmdEditSave_Click();
        QCOMPARE(storedRow(ReminderTable::JustOnce, id)->remind, 0);
        // Unticking Play Sound disables the sound controls but still saves the loaded sound file.
        QCOMPARE(storedRow(ReminderTable::JustOnce, id)->sound, QStringLiteral("bell.oga"));
    }

    void refusesWhatCannotBeSaved_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("minutes");
        // When true, the row is deleted after loading and before Save, so the update finds no row.
        QTest::addColumn<bool>("removeRow");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field"); // where the keyboard goes after the message
        // An empty name is refused first, even though the minutes are valid.
        QTest::newRow("no name") << QString() << "5" << false << "Please enter a name of the show first!" << "txtEditName";
        QTest::newRow("remind me with no minutes")
            << "changed" << QString() << false << "Since you wish to be reminded, please enter how many minutes before!"
            << "txtEditRemind";
        // 1441 is one minute past the 1440 limit.
        QTest::newRow("more than a day ahead")
            << "changed" << "1441" << false << "You can be reminded at most 1440 minutes (one day) before the show!"
            << "txtEditRemind";
        // An empty message and field mean only the box count, title and unchanged rows are
        // checked; the text for a missing row is not pinned down.
        QTest::newRow("row removed meanwhile") << "changed" << "5" << true << QString() << QString();
    }

    void refusesWhatCannotBeSaved()
    {
        QFETCH(QString, name);
        QFETCH(QString, minutes);
        QFETCH(bool, removeRow);
        QFETCH(QString, message);
        QFETCH(QString, field);
        const qint64 id = m_store->insertDaily(fields(), 2);
        // A second row that must stay untouched whichever case refuses.
        const qint64 other = m_store->insertDaily(fields(), 3);
        QVERIFY(m_panel->load(ReminderTable::Weekly, id));
        if (removeRow)
            m_store->remove(ReminderTable::Weekly, id);
        child<QLineEdit>("txtEditName")->setText(name);
        child<QLineEdit>("txtEditRemind")->setText(minutes);
        // Focus is put on Save first, so the focus check proves the panel moved it to the field.
        child<QPushButton>("cmdEditSave")->setFocus();
        MessageBoxRecorder boxes;
        QSignalSpy saved(m_panel.get(), &EditReminderPanel::saved);

        m_panel->cmdEditSave_Click();

        // Exactly one box appears, including the case where the row vanished.
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.shown().first().title, QStringLiteral("Edit Reminder"));
        if (!message.isEmpty())
            QCOMPARE(boxes.shown().first().text, message);
        if (!field.isEmpty())
            QCOMPARE(m_panel->focusWidget()->objectName(), field);
        QCOMPARE(saved.count(), 0);
        // With the row removed there is nothing to read back.
        if (!removeRow)
            QCOMPARE(storedRow(ReminderTable::Weekly, id)->showName, QStringLiteral("late show"));
        QCOMPARE(storedRow(ReminderTable::Weekly, other)->showName, QStringLiteral("late show"));
    }

    // A stored time or duration that cannot be read is flagged, never taken from the row shown
    // before, and Save refuses until the user sets it.
    void unreadableTimesAreFlaggedUntilSet_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("message");
        const QString duration = QStringLiteral("The stored duration cannot be read. Please set the Duration Time!");
        const QString start = QStringLiteral("The stored starting time cannot be read. Please set the Starting Time!");
        // The stored value is raw SQL: a quoted text literal, or NULL unquoted.
        QTest::newRow("start 25:99") << "StartTime" << "'25:99'" << "txtEditStartTime" << start;
        QTest::newRow("start NULL") << "StartTime" << "NULL" << "txtEditStartTime" << start;
        QTest::newRow("duration text") << "Duration" << "'half an hour'" << "txtEditDuration" << duration;
    }

    void unreadableTimesAreFlaggedUntilSet()
    {
        QFETCH(QString, column);
        QFETCH(QString, stored);
        QFETCH(QString, picker);
        QFETCH(QString, message);
        // The good row uses a 1:15 duration and a 22:45 start, so a value left over from it would
        // be visible when the odd row loads.
        const qint64 good = m_store->insertDaily({QStringLiteral("good"), QStringLiteral("7"), QTime(1, 15),
                                                  QTime(22, 45), 5, QString()},
                                                 1);
        const qint64 odd = m_store->insertDaily(fields(), 2);
        // Writes past the store through a raw connection. %1 and %2 take the column and the
        // literal, and the second arg() fills %3 with the row id.
        m_temp->openRaw()->execute(QStringLiteral("UPDATE tblWeekly SET %1=%2 WHERE ID=%3").arg(column, stored).arg(odd));
        auto *flagged = child<QTimeEdit>(qPrintable(picker));

        QVERIFY(m_panel->load(ReminderTable::Weekly, good));
        // Loading good first checks that the odd row does not inherit the previous row's time.
        QVERIFY(m_panel->load(ReminderTable::Weekly, odd));
        // An unreadable value shows as 00:00.
        QCOMPARE(flagged->time(), QTime(0, 0));
        QVERIFY(!flagged->accessibleDescription().isEmpty());
        // The flag shows both in the accessible description and in a base colour that differs from
        // an unflagged field's.
        QVERIFY(flagged->palette().color(QPalette::Base) != child<QLineEdit>("txtEditName")->palette().color(QPalette::Base));

        MessageBoxRecorder boxes;
        QSignalSpy saved(m_panel.get(), &EditReminderPanel::saved);
        m_panel->cmdEditSave_Click();
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.shown().first().text, message);
        // Focus goes to the flagged picker named in the message.
        QCOMPARE(m_panel->focusWidget(), flagged);
        QCOMPARE(saved.count(), 0);

        // Setting any time clears the flag at once, before the save.
        flagged->setTime(QTime(20, 15));
        QVERIFY(flagged->accessibleDescription().isEmpty());
        m_panel->cmdEditSave_Click();
        QCOMPARE(saved.count(), 1);
        const Reminder row = *storedRow(ReminderTable::Weekly, odd);
        // Picks whichever stored column this data row broke.
        QCOMPARE(column == QLatin1String("Duration") ? row.duration : row.startTime, QTime(20, 15));

        // The next row starts unflagged.
        QVERIFY(m_panel->load(ReminderTable::Weekly, good));
        QVERIFY(flagged->accessibleDescription().isEmpty());
        QCOMPARE(child<QTimeEdit>("txtEditStartTime")->time(), QTime(22, 45));
    }

    void loadOfAMissingRowWarnsAndKeepsThePanel()
    {
        const qint64 id = m_store->insertJustOnce(fields(), christmasEve);
        QVERIFY(m_panel->load(ReminderTable::JustOnce, id));
        MessageBoxRecorder boxes;
        // An id 1000 past the inserted one is assumed absent. load returns false and warns once.
        QVERIFY(!m_panel->load(ReminderTable::Weekly, id + 1000));
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.shown().first().title, QStringLiteral("Edit Reminder"));
        // The panel keeps showing the row that was loaded before.
        QCOMPARE(child<QLineEdit>("txtEditName")->text(), QStringLiteral("late show"));
    }

    void keysEnterSavesEscCancelsPreviewPlays()
    {
        const qint64 id = m_store->insertJustOnce(fields(), christmasEve);
        QVERIFY(m_panel->load(ReminderTable::JustOnce, id));
        QStringList played;
        // The player is replaced by a lambda that only records the file names asked for.
        m_panel->setSoundPlayer([&played](const QString &name) { played << name; });
        m_panel->resize(417, 245);
        m_panel->show();
        QApplication::setActiveWindow(m_panel.get());
        // The panel must be the active window before focus and key events reach its controls.
        QVERIFY(QTest::qWaitForWindowActive(m_panel.get()));
        auto *name = child<QLineEdit>("txtEditName");
        // The name field takes focus when the panel is shown.
        QCOMPARE(QApplication::focusWidget(), name);

        QSignalSpy saved(m_panel.get(), &EditReminderPanel::saved);
        QSignalSpy cancelled(m_panel.get(), &EditReminderPanel::cancelled);
        // The field held "5": the letter and minus are refused and the 2 is appended, giving 52.
        QTest::keyClicks(child<QLineEdit>("txtEditRemind"), QStringLiteral("a-2"));
        QCOMPARE(child<QLineEdit>("txtEditRemind")->text(), QStringLiteral("52"));
        // From the editable sound box too, which would otherwise take Enter for itself.
        QTest::keyClick(child<QComboBox>("cmbEditSound")->lineEdit(), Qt::Key_Return);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(storedRow(ReminderTable::JustOnce, id)->remind, 52);
        // Esc in a field emits cancelled and saves nothing.
        QTest::keyClick(name, Qt::Key_Escape);
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(saved.count(), 1);

        // Enter on a focused button presses that button.
        auto *cancel = child<QPushButton>("cmdEditCancel");
        cancel->setFocus();
        // Return on the focused Cancel cancels instead of saving.
        QTest::keyClick(cancel, Qt::Key_Return);
        QCOMPARE(cancelled.count(), 2);
        QCOMPARE(saved.count(), 1);
        auto *save = child<QPushButton>("cmdEditSave");
        save->setFocus();
        QTest::keyClick(save, Qt::Key_Return);
        QCOMPARE(saved.count(), 2);
        QCOMPARE(cancelled.count(), 2);

        child<QToolButton>("cmdPreviewSoundEdit")->click();
        // Preview plays the stored file name, not the readable name shown in the box.
        QCOMPARE(played, QStringList{QStringLiteral("bell.oga")});

        // Screenshots are taken only when this environment variable names a folder; otherwise the
        // step is skipped.
        const QString shots = qEnvironmentVariable("SHOWBELL_GRAB_DIR");
        if (!shots.isEmpty())
            QVERIFY(m_panel->grab().save(shots + QStringLiteral("/EditReminderPanel.png")));
    }

    // Screen readers announce each box and picture button by its label.
    void everyFieldIsNamed()
    {
        const QRegularExpression field(QStringLiteral("^(txt|cmb|cmdPreview)"));
        const auto controls = m_panel->findChildren<QWidget *>(field);
        // A floor on the count keeps the loop from passing when the pattern matches nothing.
        QVERIFY(controls.size() >= 6);
        for (QWidget *control : controls)
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }

    void fitsItsFrame()
    {
        // The panel's minimum size must fit 417 x 245, the size the key test uses.
        const QSize needed = m_panel->minimumSizeHint();
        QVERIFY2(needed.width() <= 417 && needed.height() <= 245,
                 qPrintable(QStringLiteral("needs %1 x %2").arg(needed.width()).arg(needed.height())));
    }
};

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the class is declared in this file.
QTEST_MAIN(tst_EditReminderPanel)
#include "tst_EditReminderPanel.moc"
