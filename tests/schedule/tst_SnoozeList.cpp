// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/SnoozeList.h"

#include <QTest>

namespace {

const QDate monday(2026, 12, 14);

// day counts days on from the fixed Monday.
QDateTime at(const QString &time, int day = 0)
{
    return QDateTime(monday.addDays(day), QTime::fromString(time, QStringLiteral("HH:mm:ss")));
}

// The name is "Show <id>". Table and id together identify an entry, and storedDate turns an empty
// date text into whatever the weekly rows carry.
Reminder show(ReminderTable table, qint64 id, const QString &start, const QString &date = QString())
{
    Reminder reminder;
    reminder.table = table;
    reminder.id = id;
    reminder.showName = QStringLiteral("Show %1").arg(id);
    reminder.startTime = storedTime(start);
    reminder.startDate = storedDate(date);
    return reminder;
}

} // namespace

Q_DECLARE_METATYPE(Reminder)

class tst_SnoozeList : public QObject
{
    Q_OBJECT

private slots:
    void startIsTheNextOneAfterTheAlertsMinute_data()
    {
        QTest::addColumn<Reminder>("reminder");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("start");
        // At 21:25:10 the 21:30 start is later the same day.
        QTest::newRow("weekly later today") << show(ReminderTable::Weekly, 1, QStringLiteral("21:30"))
                                            << at(QStringLiteral("21:25:10")) << at(QStringLiteral("21:30:00"));
        // A 21:25 start is already behind 21:25:10, so the next weekly start is a full day later.
        QTest::newRow("weekly, a day's lead") << show(ReminderTable::Weekly, 1, QStringLiteral("21:25"))
                                              << at(QStringLiteral("21:25:10")) << at(QStringLiteral("21:25:00"), 1);
        // From 23:55 the 00:10 start falls on the next day.
        QTest::newRow("weekly past midnight") << show(ReminderTable::Weekly, 1, QStringLiteral("00:10"))
                                              << at(QStringLiteral("23:55:00")) << at(QStringLiteral("00:10:00"), 1);
        // A one-off uses its own date, two days on, regardless of the present.
        QTest::newRow("one-off by its date") << show(ReminderTable::JustOnce, 2, QStringLiteral("08:00"), QStringLiteral("2026-12-16"))
                                             << at(QStringLiteral("21:25:10")) << at(QStringLiteral("08:00:00"), 2);
        // A start time that does not parse gives an invalid date-time.
        QTest::newRow("unreadable time") << show(ReminderTable::Weekly, 1, QStringLiteral("25:61"))
                                         << at(QStringLiteral("21:25:10")) << QDateTime();
    }
    void startIsTheNextOneAfterTheAlertsMinute()
    {
        QFETCH(Reminder, reminder);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, start);
        QCOMPARE(SnoozeList::showStart(reminder, now), start);
    }

    // Minutes on the wall clock, never past the start; a jump over the time brings it back at once.
    void comesBackAfterItsMinutesButNoLaterThanTheStart_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QDateTime>("notYet");
        QTest::addColumn<QDateTime>("back");
        // Snoozed at 21:15:10 for 5 minutes: back at 21:20:10, and one second earlier nothing is
        // due.
        QTest::newRow("5 minutes") << 5 << at(QStringLiteral("21:20:09")) << at(QStringLiteral("21:20:10"));
        QTest::newRow("1 minute") << 1 << at(QStringLiteral("21:16:09")) << at(QStringLiteral("21:16:10"));
        // 15 minutes would be 21:30:10, past the 21:30:00 start, so it is cut to the start.
        QTest::newRow("15 minutes, cut to the start") << 15 << at(QStringLiteral("21:29:59")) << at(QStringLiteral("21:30:00"));
        QTest::newRow("when it starts") << int(SnoozeList::whenItStarts) << at(QStringLiteral("21:29:59"))
                                        << at(QStringLiteral("21:30:00"));
        // The show runs 21:30 to 22:30; at 21:15:30 nothing is due, but a clock jumped to 22:29 is
        // inside the show, so the snooze is handed out at once.
        QTest::newRow("clock jumped into the show") << 5 << at(QStringLiteral("21:15:30")) << at(QStringLiteral("22:29:00"));
    }
    void comesBackAfterItsMinutesButNoLaterThanTheStart()
    {
        QFETCH(int, minutes);
        QFETCH(QDateTime, notYet);
        QFETCH(QDateTime, back);
        SnoozeList list;
        Reminder reminder = show(ReminderTable::Weekly, 7, QStringLiteral("21:30"));
        reminder.duration = storedTime(QStringLiteral("01:00"));
        // add takes the reminder, its show start, the present and the minutes, and returns true
        // when the snooze is kept.
        QVERIFY(list.add(reminder, at(QStringLiteral("21:30:00")), at(QStringLiteral("21:15:10")), minutes));
        QVERIFY(list.takeDue(notYet).isEmpty());
        const QList<SnoozeList::Entry> due = list.takeDue(back);
        QCOMPARE(due.size(), 1);
        QCOMPARE(due.first().reminder.id, 7);
        QCOMPARE(due.first().start, at(QStringLiteral("21:30:00")));
        // takeDue removes what it hands out, so a minute later nothing comes again.
        QCOMPARE(list.size(), 0);
        QVERIFY(list.takeDue(back.addSecs(60)).isEmpty());
    }

    void snoozingAgainReplacesAndOthersComeBackInTheirOrder()
    {
        SnoozeList list;
        const QDateTime start = at(QStringLiteral("22:00:00"));
        list.add(show(ReminderTable::Weekly, 1, QStringLiteral("22:00")), start, at(QStringLiteral("21:00:00")), 10);
        list.add(show(ReminderTable::JustOnce, 1, QStringLiteral("22:00")), start, at(QStringLiteral("21:00:00")), 5);
        // Same table and id as the first add, so it replaces that entry, now due at 21:01; the
        // one-off with the same id is separate, hence size 2.
        list.add(show(ReminderTable::Weekly, 1, QStringLiteral("22:00")), start, at(QStringLiteral("21:00:00")), 1);
        QCOMPARE(list.size(), 2);
        const QList<SnoozeList::Entry> due = list.takeDue(at(QStringLiteral("21:30:00")));
        // Both are due by 21:30 and come back with the replaced weekly entry (21:01) before the
        // one-off (21:05).
        QCOMPARE(due.size(), 2);
        QCOMPARE(due.at(0).reminder.table, ReminderTable::Weekly);
        QCOMPARE(due.at(1).reminder.table, ReminderTable::JustOnce);
    }

    void aShowWithoutAStartIsNotKept()
    {
        SnoozeList list;
        // With no valid show start, add refuses and keeps nothing.
        QVERIFY(!list.add(show(ReminderTable::Weekly, 1, QStringLiteral("xx")), QDateTime(), at(QStringLiteral("21:00:00")), 5));
        QCOMPARE(list.size(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_SnoozeList)
#include "tst_SnoozeList.moc"
