// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/NextShow.h"
#include "support/FakeClock.h"
#include "support/TempStore.h"

#include <QTest>

namespace {

// Every date in this file is counted from this day; days({0}) selects it and days({1}) the day
// after.
const QDate monday(2026, 12, 14);

// All rows share one channel, a 0:30 length and a lead of 0 (the fifth field), so every row is one
// without a lead.
ReminderFields show(const QString &name, const QString &start)
{
    return {name, QStringLiteral("BBC One"), QTime(0, 30), storedTime(start), 0, QString()};
}

} // namespace

class tst_NextShow : public QObject
{
    Q_OBJECT

private slots:
    // Rows without a lead count too; a show on air is not next; nothing beyond 24 hours.
    void nextShowWithinADay_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("tip");
        // 21:18:40 to 21:30 is 11 minutes 20 seconds, shown as 12: part minutes count as whole
        // ones.
        QTest::newRow("later today") << QDateTime(monday, QTime(21, 18, 40))
                                     << QStringLiteral("Next: Evening News, BBC One, 21:30, in 12 minutes");
        // Weekly News and Evening News both start at 21:30 and the one-off is the one named; at
        // 21:29:59 one second left reads "1 minute", singular.
        QTest::newRow("one-off first at the same minute") << QDateTime(monday, QTime(21, 29, 59))
                                                          << QStringLiteral("Next: Evening News, BBC One, 21:30, in 1 minute");
        // At 21:30:00 both 21:30 shows are on air and so not next; the next day's 00:15 Late Film
        // is 2 h 45 = 165 minutes away.
        QTest::newRow("on air, so the next is tomorrow's") << QDateTime(monday, QTime(21, 30, 0))
                                                         << QStringLiteral("Next: Late Film, BBC One, 00:15, in 165 minutes");
        // 23:00 to the next day's 00:15 is 75 minutes.
        QTest::newRow("weekly ticked for tomorrow") << QDateTime(monday, QTime(23, 0))
                                                    << QStringLiteral("Next: Late Film, BBC One, 00:15, in 75 minutes");
        // Two days on at 01:00, Late Film and Weekly News are each days away and Next Month a
        // month away, so nothing falls within 24 hours and the tip is empty.
        QTest::newRow("nothing within a day") << QDateTime(monday.addDays(2), QTime(1, 0)) << QString();
    }
    void nextShowWithinADay()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, tip);
        FakeClock clock(now);
        TempStore store(clock);
        store->insertWeekly(show(QStringLiteral("Weekly News"), QStringLiteral("21:30")), days({0}));
        store->insertJustOnce(show(QStringLiteral("Evening News"), QStringLiteral("21:30")), monday);
        store->insertWeekly(show(QStringLiteral("Late Film"), QStringLiteral("00:15")), days({1}));
        // A one-off a month ahead, beyond the 24-hour limit in every row.
        store->insertJustOnce(show(QStringLiteral("Next Month"), QStringLiteral("20:00")), monday.addMonths(1));
        const std::optional<NextShow::Upcoming> next = NextShow::find(*store, now);
        // find gives no value when nothing qualifies; the tip is then compared as an empty string.
        QCOMPARE(next ? NextShow::tipLine(*next, now) : QString(), tip);
    }
};

QTEST_GUILESS_MAIN(tst_NextShow)
#include "tst_NextShow.moc"
