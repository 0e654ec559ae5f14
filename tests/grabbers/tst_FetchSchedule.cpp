// SPDX-License-Identifier: GPL-3.0-or-later
#include "grabbers/FetchSchedule.h"

#include <QTest>

// Checks at given times: which ones fetch.
class tst_FetchSchedule : public QObject
{
    Q_OBJECT

private slots:
    void dailyTime_data()
    {
        QTest::addColumn<QList<QDateTime>>("checks");
        QTest::addColumn<QList<bool>>("due");
        // Builds a local time on the given day of December 2026.
        const auto at = [](int day, int h, int m) { return QDateTime(QDate(2026, 12, day), QTime(h, m)); };
        // The first call has no earlier check to compare with, so it is not due even at the fetch
        // time.
        QTest::newRow("first check only remembers") << QList<QDateTime>{at(14, 4, 30)} << QList<bool>{false};
        QTest::newRow("minute by minute across 04:30")
            << QList<QDateTime>{at(14, 4, 28), at(14, 4, 29), at(14, 4, 30), at(14, 4, 31)}
            << QList<bool>{false, false, true, false};
        // The repeated 04:30 has already passed the fetch time once, so only the first one
        // fetches.
        QTest::newRow("doubled check at 04:30") << QList<QDateTime>{at(14, 4, 29), at(14, 4, 30), at(14, 4, 30)}
                                                << QList<bool>{false, true, false};
        QTest::newRow("slept through it: first wake after")
            << QList<QDateTime>{at(14, 1, 0), at(14, 9, 15), at(14, 9, 16)} << QList<bool>{false, true, false};
        // A check after a gap that spans 04:30 fetches once, however late it comes.
        QTest::newRow("slept for two days fetches once")
            << QList<QDateTime>{at(14, 1, 0), at(16, 9, 15), at(16, 9, 16)} << QList<bool>{false, true, false};
        // Crossing midnight does not fetch by itself; only reaching 04:30 the next morning does.
        QTest::newRow("evening to next morning") << QList<QDateTime>{at(14, 22, 0), at(15, 4, 29), at(15, 4, 30)}
                                                 << QList<bool>{false, false, true};
        // Going back from 05:00 to 04:00 passes 04:30 backwards and is not due, nor is the later
        // step within the same hour.
        QTest::newRow("clock set back before 04:30 does not fetch at once")
            << QList<QDateTime>{at(14, 5, 0), at(14, 4, 0), at(14, 4, 10)} << QList<bool>{false, false, false};
    }

    void dailyTime()
    {
        QFETCH(QList<QDateTime>, checks);
        QFETCH(QList<bool>, due);
        // A default schedule fetches at 04:30, as every row above expects, and it is fresh for
        // each row.
        FetchSchedule schedule;
        for (qsizetype i = 0; i < checks.size(); ++i)
            QVERIFY2(schedule.due(checks[i]) == due[i], qPrintable(checks[i].toString(Qt::ISODate)));
    }

    void anotherTime()
    {
        // The given time replaces 04:30 as the fetch time.
        FetchSchedule schedule(QTime(18, 0));
        QVERIFY(!schedule.due(QDateTime(QDate(2026, 12, 14), QTime(4, 29))));
        // Passing 04:30 does not fetch once another time is set.
        QVERIFY(!schedule.due(QDateTime(QDate(2026, 12, 14), QTime(4, 31))));
        QVERIFY(schedule.due(QDateTime(QDate(2026, 12, 14), QTime(18, 0))));
    }

    void staleAtStart()
    {
        const QDateTime now(QDate(2026, 12, 14), QTime(12, 0));
        // A null time, as if there was never a fetch, counts as stale.
        QVERIFY(FetchSchedule::staleAtStart(QDateTime(), now));
        // A day and a minute old is stale, while 23 hours old is still fresh.
        QVERIFY(FetchSchedule::staleAtStart(now.addSecs(-24 * 3600 - 60), now));
        QVERIFY(!FetchSchedule::staleAtStart(now.addSecs(-23 * 3600), now));
        // A fetch dated in the future (the clock was wrong) is not trusted.
        QVERIFY(FetchSchedule::staleAtStart(now.addDays(2), now));
    }
};

QTEST_GUILESS_MAIN(tst_FetchSchedule)
#include "tst_FetchSchedule.moc"
