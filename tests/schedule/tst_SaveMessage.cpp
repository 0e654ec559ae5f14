// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/SaveMessage.h"

#include <QTest>

namespace {

const QDate monday(2026, 12, 14);
// A fixed British locale gives "Mon 14 Dec" and 24-hour times, so the expected texts do not depend
// on the machine's locale.
const QLocale british(QLocale::English, QLocale::UnitedKingdom);

// Only table, name, date, start and lead are set, since the message is built from those alone.
Reminder once(const QDate &date, const QTime &start, int remind)
{
    Reminder r;
    r.table = ReminderTable::JustOnce;
    r.showName = QStringLiteral("Tatort");
    r.startDate = date;
    r.startTime = start;
    r.remind = remind;
    return r;
}

// The days array runs Monday first, as mondays and thursdays below show.
Reminder weekly(std::array<bool, 7> days, const QTime &start, int remind)
{
    Reminder r;
    r.table = ReminderTable::Weekly;
    r.showName = QStringLiteral("Tatort");
    r.days = days;
    r.startTime = start;
    r.remind = remind;
    return r;
}

} // namespace

// Lets Reminder serve as a QTest data column.
Q_DECLARE_METATYPE(Reminder)

class tst_SaveMessage : public QObject
{
    Q_OBJECT

private slots:
    void message_data()
    {
        QTest::addColumn<Reminder>("reminder");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("message");

        const QDateTime evening(monday, QTime(19, 0));
        const std::array<bool, 7> mondays{true, false, false, false, false, false, false};
        const std::array<bool, 7> thursdays{false, false, false, true, false, false, false};
        // 20:15 minus 5 is 20:10, still ahead of 19:00. The "(Ctrl+L ...)" hint appears only when
        // the showing is not today or has already begun.
        QTest::newRow("today, alert ahead")
            << once(monday, QTime(20, 15), 5) << evening << QStringLiteral("Saved Tatort: Mon 14 Dec 20:15, alert at 20:10");
        // At 20:12:30 the 20:10 alert minute is past but the show is ahead, so it reads "alert
        // now".
        QTest::newRow("today, alert minute passed, show ahead")
            << once(monday, QTime(20, 15), 5) << QDateTime(monday, QTime(20, 12, 30))
            << QStringLiteral("Saved Tatort: Mon 14 Dec 20:15, alert now");
        // Being exactly at the alert minute also reads "alert now".
        QTest::newRow("today, alert minute is now")
            << once(monday, QTime(20, 15), 5) << QDateTime(monday, QTime(20, 10))
            << QStringLiteral("Saved Tatort: Mon 14 Dec 20:15, alert now");
        // A lead of 0 means no alert at all, even with the show ahead.
        QTest::newRow("lead 0") << once(monday, QTime(20, 15), 0) << evening
                                << QStringLiteral("Saved Tatort: Mon 14 Dec 20:15, no alert");
        QTest::newRow("another day") << once(monday.addDays(1), QTime(20, 15), 5) << evening
                                     << QStringLiteral("Saved Tatort: Tue 15 Dec 20:15, alert at 20:10 (Ctrl+L lists all reminders)");
        // 00:10 minus 30 minutes crosses midnight to 23:40 the day before, so the alert time
        // carries its weekday.
        QTest::newRow("alert the evening before")
            << once(monday.addDays(1), QTime(0, 10), 30) << evening
            << QStringLiteral("Saved Tatort: Tue 15 Dec 00:10, alert at Mon 23:40 (Ctrl+L lists all reminders)");
        // An 18:30 start before a 19:00 save has begun and gets no alert.
        QTest::newRow("one-off begun")
            << once(monday, QTime(18, 30), 5) << evening
            << QStringLiteral("Saved Tatort: Mon 14 Dec 18:30, already begun: no alert (Ctrl+L lists all reminders)");
        // Boundary pair: 30 seconds before the start the showing is still pending with "alert
        // now"; a start equal to the present counts as begun.
        QTest::newRow("starting in half a minute is still in today's list")
            << once(monday, QTime(19, 0), 5) << QDateTime(monday, QTime(18, 59, 30))
            << QStringLiteral("Saved Tatort: Mon 14 Dec 19:00, alert now");
        QTest::newRow("starting this second has begun")
            << once(monday, QTime(19, 0), 5) << evening
            << QStringLiteral("Saved Tatort: Mon 14 Dec 19:00, already begun: no alert (Ctrl+L lists all reminders)");
        QTest::newRow("weekly, today ahead")
            << weekly(mondays, QTime(20, 15), 5) << evening << QStringLiteral("Saved Tatort: Mon 14 Dec 20:15, alert at 20:10");
        // This Monday's 18:00 is past at 19:00, so the next Monday is shown, with its alert at
        // 17:55.
        QTest::newRow("weekly, today passed: next week")
            << weekly(mondays, QTime(18, 0), 5) << evening
            << QStringLiteral("Saved Tatort: Mon 21 Dec 18:00, alert at 17:55 (Ctrl+L lists all reminders)");
        // The Thursday of the same week, with a 10-minute lead: alert at 20:05.
        QTest::newRow("weekly, later this week")
            << weekly(thursdays, QTime(20, 15), 10) << evening
            << QStringLiteral("Saved Tatort: Thu 17 Dec 20:15, alert at 20:05 (Ctrl+L lists all reminders)");
        // With no day set there is no coming showing to describe.
        QTest::newRow("weekly, no day")
            << weekly({}, QTime(20, 15), 10) << evening
            << QStringLiteral("Saved Tatort, no alert: it has no time or day to come (Ctrl+L lists all reminders)");
    }

    void message()
    {
        QFETCH(Reminder, reminder);
        QFETCH(QDateTime, now);
        QFETCH(QString, message);
        QCOMPARE(SaveMessage::text(reminder, now, british), message);
    }

    // Times follow the locale; the name is put in last, so a "%" in it stays as typed.
    void localeAndName()
    {
        Reminder r = once(monday, QTime(20, 15), 5);
        // "%" and "%1" in the name check that the name is inserted after all other formatting, so
        // arg() never replaces inside it.
        r.showName = QStringLiteral("100% %1 Quiz");
        const QDateTime evening(monday, QTime(19, 0));
        QCOMPARE(SaveMessage::text(r, evening, british), QStringLiteral("Saved 100% %1 Quiz: Mon 14 Dec 20:15, alert at 20:10"));
        // pattern() leaves "%1" where the name goes; the US locale gives 12-hour times such as
        // "8:15 PM".
        QCOMPARE(SaveMessage::pattern(r, evening, QLocale(QLocale::English, QLocale::UnitedStates)),
                 QStringLiteral("Saved %1: Mon 14 Dec 8:15 PM, alert at 8:10 PM"));
    }

    // After Follow: the count and the first reminder's showing, the title put in last.
    void followMessage_data()
    {
        QTest::addColumn<int>("created");
        QTest::addColumn<Reminder>("first");
        QTest::addColumn<QString>("message");
        // All rows are judged at 20:07 against a 20:15 start.
        const Reminder tatort = once(monday, QTime(20, 15), 5);
        Reminder late = tatort;
        late.remind = 10;
        Reminder silent = tatort;
        silent.remind = 0;
        // Several reminders: plural, and "first" before the showing.
        QTest::newRow("several") << 3 << tatort << QStringLiteral("Following 50% Tatort: 3 reminders, first Mon 14 Dec 20:15, alert at 20:10");
        // A 10-minute lead puts the alert at 20:05, past at 20:07 with the show still ahead:
        // "alert now". A single reminder drops "first".
        QTest::newRow("one, alert minute passed") << 1 << late << QStringLiteral("Following 50% Tatort: 1 reminder, Mon 14 Dec 20:15, alert now");
        QTest::newRow("lead 0") << 2 << silent << QStringLiteral("Following 50% Tatort: 2 reminders, first Mon 14 Dec 20:15, no alert");
        // Nothing created: no showing part at all; the Reminder() given here is never read.
        QTest::newRow("none") << 0 << Reminder() << QStringLiteral("Following 50% Tatort: no new reminders");
    }
    void followMessage()
    {
        QFETCH(int, created);
        QFETCH(Reminder, first);
        QFETCH(QString, message);
        // first is passed only when something was created, matching the "none" row.
        const std::optional<Reminder> made = created > 0 ? std::optional<Reminder>(first) : std::nullopt;
        // The title goes through arg() after followPattern, so the "%" in "50% Tatort" stays as
        // typed.
        QCOMPARE(SaveMessage::followPattern(created, made, QDateTime(monday, QTime(20, 7)), british)
                     .arg(QStringLiteral("50% Tatort")),
                 message);
    }
};

QTEST_GUILESS_MAIN(tst_SaveMessage)
#include "tst_SaveMessage.moc"
