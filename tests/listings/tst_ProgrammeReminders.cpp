// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/ListingError.h"
#include "listings/ProgrammeReminders.h"
#include "store/ReminderStore.h"
#include "support/FakeClock.h"
#include "support/TempStore.h"

#include <QTest>

namespace {

ListingEntry entry(const QDateTime &start, const QDateTime &stop, const QString &title = QStringLiteral("Café Crème"))
{
    ListingEntry e;
    e.id = 1;
    e.channelId = QStringLiteral("deux.example.org");
    e.channelName = QStringLiteral("France Deux");
    e.start = start;
    e.stop = stop;
    e.title = title;
    return e;
}

const QDateTime monday2115(QDate(2026, 12, 14), QTime(21, 15));

} // namespace

class tst_ProgrammeReminders : public QObject
{
    Q_OBJECT

private:
    FakeClock m_clock{QDateTime(QDate(2026, 12, 14), QTime(12, 0))};

private slots:
    // The rows are those the New Reminder panel would write for the same show.
    void remindMeAndEveryWeekWriteTheStoresRows()
    {
        TempStore store(m_clock);
        const ListingEntry show = entry(monday2115, monday2115.addSecs(105 * 60));
        const qint64 once = ProgrammeReminders::remindOnce(*store, show, {5, QString()}, m_clock.now());
        const qint64 weekly = ProgrammeReminders::remindWeekly(*store, show, {10, QStringLiteral("bell.oga")});

        const Reminder o = *store->reminder(ReminderTable::JustOnce, once);
        QCOMPARE(o.showName, QStringLiteral("Café Crème"));
        QCOMPARE(o.channel, QStringLiteral("France Deux"));
        QCOMPARE(o.startDate, QDate(2026, 12, 14));
        QCOMPARE(o.startTime, QTime(21, 15));
        QCOMPARE(o.duration, QTime(1, 45));
        QCOMPARE(o.remind, 5);
        QCOMPARE(o.sound, QString(""));
        const Reminder w = *store->reminder(ReminderTable::Weekly, weekly);
        QCOMPARE(w.days, (std::array<bool, 7>{true, false, false, false, false, false, false}));
        QCOMPARE(w.startTime, QTime(21, 15));
        QCOMPARE(w.remind, 10);
        QCOMPARE(w.sound, QStringLiteral("bell.oga"));
    }

    void programmesThatCannotBeReminders_data()
    {
        QTest::addColumn<qint64>("startFromNow"); // seconds
        QTest::addColumn<qint64>("length");       // seconds; -1: no stop
        QTest::addColumn<int>("remind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("already started") << qint64(-60) << qint64(3600) << 5 << "X" << "\"X\" has already started.";
        QTest::newRow("no known end") << qint64(3600) << qint64(-1) << 5 << "X" << "does not say when \"X\" ends";
        QTest::newRow("a day long") << qint64(3600) << qint64(86400) << 5 << "X" << "lasts a day or more";
        QTest::newRow("warning over a day") << qint64(3600) << qint64(3600) << 1441 << "X" << "at most 1440 minutes";
        QTest::newRow("negative warning") << qint64(3600) << qint64(3600) << -1 << "X" << "at most 1440 minutes";
        QTest::newRow("no title") << qint64(3600) << qint64(3600) << 5 << " " << "no title";
    }
    void programmesThatCannotBeReminders()
    {
        QFETCH(qint64, startFromNow);
        QFETCH(qint64, length);
        QFETCH(int, remind);
        QFETCH(QString, title);
        TempStore store(m_clock);
        const QDateTime start = m_clock.now().addSecs(startFromNow);
        const ListingEntry show = entry(start, length < 0 ? QDateTime() : start.addSecs(length), title);
        try {
            ProgrammeReminders::remindOnce(*store, show, {remind, QString()}, m_clock.now());
            QFAIL("the programme became a reminder");
        } catch (const ListingError &error) {
            QFETCH(QString, message);
            QVERIFY2(error.message().contains(message), qPrintable(error.message()));
        }
        QVERIFY(store->allJustOnce().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_ProgrammeReminders)
#include "tst_ProgrammeReminders.moc"
