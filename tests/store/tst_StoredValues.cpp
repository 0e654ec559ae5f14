// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the reminder tables hold and the values read from them.
#include "store/Reminder.h"

#include <QTest>

class tst_StoredValues : public QObject
{
    Q_OBJECT

private slots:
    // An invalid QTime means the text must be rejected: only two-digit hours and minutes with
    // optional seconds are read, with no blanks, no am/pm and no hour 24 or minute 60.
    void times_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("time");
        QTest::newRow("hours and minutes") << "21:30" << QTime(21, 30);
        QTest::newRow("midnight") << "00:00" << QTime(0, 0);
        QTest::newRow("with seconds") << "07:05:09" << QTime(7, 5, 9);
        QTest::newRow("blanks around") << " 23:59 " << QTime();
        QTest::newRow("one-digit hour") << "9:30" << QTime();
        QTest::newRow("hour 24") << "24:00" << QTime();
        QTest::newRow("minute 60") << "21:60" << QTime();
        QTest::newRow("letters") << "ab:cd" << QTime();
        QTest::newRow("am/pm") << "09:30pm" << QTime();
        QTest::newRow("empty") << "" << QTime();
    }
    // The write-back check runs only for valid times without seconds, so the row with seconds
    // tests reading alone.
    void times()
    {
        QFETCH(QString, text);
        QFETCH(QTime, time);
        QCOMPARE(storedTime(text), time);
        if (time.isValid() && time.second() == 0)
            QCOMPARE(storedText(time), text);
    }

    // Dates are read only as year-month-day with dashes and must be real calendar days: 2028-02-29
    // exists, while 2026-02-29 does not because 2026 is not a leap year.
    void dates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("a date") << "2026-12-14" << QDate(2026, 12, 14);
        QTest::newRow("leap day") << "2028-02-29" << QDate(2028, 2, 29);
        QTest::newRow("no such day") << "2026-02-29" << QDate();
        QTest::newRow("sign in the year") << "-026-12-14" << QDate();
        QTest::newRow("slashes") << "2026/12/14" << QDate();
        QTest::newRow("day first") << "14-12-2026" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    // Every date that reads must write back to the very same text.
    void dates()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(storedDate(text), date);
        if (date.isValid())
            QCOMPARE(storedText(date), text);
    }

    // 2:05 gives 2 * 60 + 5 = 125; an invalid time counts as 0 minutes.
    void durationsInMinutes()
    {
        QCOMPARE(durationMinutes(QTime(2, 5)), 125);
        QCOMPARE(durationMinutes(QTime(0, 0)), 0);
        QCOMPARE(durationMinutes(QTime()), 0);
    }
};

QTEST_GUILESS_MAIN(tst_StoredValues)
#include "tst_StoredValues.moc"
