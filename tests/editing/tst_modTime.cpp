// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/modTime.h"

#include <QTest>

class tst_modTime : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a start and an end as a clock time plus a day/month/year date, and the
    // difference expected back as unpadded hours:minutes:seconds, or ERROR.
    void timeDiff_data()
    {
        QTest::addColumn<QString>("startTime");
        QTest::addColumn<QString>("startDate");
        QTest::addColumn<QString>("endTime");
        QTest::addColumn<QString>("endDate");
        QTest::addColumn<QString>("expected");

        const QString day = QStringLiteral("14/12/2026");
        const QString nextDay = QStringLiteral("15/12/2026");
        const QString dayBefore = QStringLiteral("13/12/2026");
        QTest::newRow("half past one") << "00:00:00" << day << "01:30:00" << day << "1:30:0";
        // Ending on the next day adds 24 hours instead of wrapping: 24 + 1:30 gives 25:30:0.
        QTest::newRow("hours go past 23") << "00:00:00" << day << "01:30:00" << nextDay << "25:30:0";
        QTest::newRow("end date before start date") << "00:00:00" << day << "01:30:00" << dayBefore << "ERROR";
        QTest::newRow("nothing between") << "00:00:00" << day << "00:00:00" << day << "0:0:0";
        // 20 − 50 seconds borrows a minute (30 s), 14 − 45 minutes borrows an hour (29 min), and
        // 11 − 10 leaves 1 hour, so the result is 1:29:30.
        QTest::newRow("borrows a minute and an hour") << "10:45:50" << day << "12:15:20" << day << "1:29:30";
        QTest::newRow("borrows across midnight") << "23:50:30" << day << "00:10:00" << nextDay << "0:19:30";
        // From 30 November to 1 January is 32 days, and 32 × 24 gives 768 hours.
        QTest::newRow("a month of days") << "00:00:00" << "30/11/2026" << "00:00:00" << "01/01/2027" << "768:0:0";
        QTest::newRow("end a second before start") << "12:00:00" << day << "11:59:59" << day << "ERROR";
        QTest::newRow("time without seconds") << "00:00" << day << "00:45" << day << "0:45:0";
        // An ISO date is not in the day/month/year form the other rows use, so it is refused.
        QTest::newRow("unreadable date") << "00:00:00" << "2026-12-14" << "01:00:00" << day << "ERROR";
        // 25:00:00 is no clock time, so it is refused rather than read as a day and an hour.
        QTest::newRow("unreadable time") << "00:00:00" << day << "25:00:00" << day << "ERROR";
    }

    void timeDiff()
    {
        QFETCH(QString, startTime);
        QFETCH(QString, startDate);
        QFETCH(QString, endTime);
        QFETCH(QString, endDate);
        QFETCH(QString, expected);
        QCOMPARE(modTime::timeDiff(startTime, startDate, endTime, endDate), expected);
    }
};

QTEST_GUILESS_MAIN(tst_modTime)
#include "tst_modTime.moc"
