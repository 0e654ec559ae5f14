// SPDX-License-Identifier: GPL-3.0-or-later
#include "alerts/DueCheck.h"
#include "platform/SqlCipherDatabase.h"
#include "store/ReminderStore.h"
#include "support/FakeClock.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

namespace {

const QString key = QStringLiteral("qerdamp");
const QDate monday(2026, 12, 14);

// Turns text like "Wed 21:00:00" into a moment of the test week: the weekday's index in the list
// is the number of days after monday, so "Wed" gives monday plus 2, and the time is parsed as
// HH:mm:ss.
QDateTime at(const QString &text)
{
    // "Mon 21:25:00" style: weekday of the test week, then the time.
    static const QStringList days = {QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"),
                                     QStringLiteral("Thu")};
    const QStringList parts = text.split(QLatin1Char(' '));
    return QDateTime(monday.addDays(days.indexOf(parts.at(0))), QTime::fromString(parts.at(1), QStringLiteral("HH:mm:ss")));
}

// Every test show has channel "7" and duration "00:30". The remind argument is the lead in
// minutes, so a 21:30 start with 5 is due at 21:25.
ReminderFields show(const QString &name, const QString &start, int remind)
{
    return {name, QStringLiteral("7"), QStringLiteral("00:30"), start, remind, QString()};
}

// Day indexes must lie in 0 to 6 because std::array's operator[] does no bounds check. For
// example, {0, 2} ticks Monday and Wednesday.
std::array<bool, 7> days(std::initializer_list<int> ticked)
{
    std::array<bool, 7> result{};
    for (int day : ticked)
        result[static_cast<std::size_t>(day)] = true;
    return result;
}

// A real database file, a fake clock and a due check whose alerts are written down.
struct Rig
{
    // Declared first, so it is destroyed last, after the store has closed its file inside it.
    QTemporaryDir dir;
    // Starts ten seconds before 21:25, the due minute most tests use. The same clock is handed to
    // the store when it opens.
    FakeClock clock{at(QStringLiteral("Mon 21:24:50"))};
    // Declared before check, so the check, which holds the raw store pointer, is destroyed before
    // the store.
    std::unique_ptr<ReminderStore> store;
    // Show names in the order the check's callback fired.
    QStringList alerts;
    std::unique_ptr<DueCheck> check;

    Rig()
    {
        store = ReminderStore::open(path(), key, clock);
        check = std::make_unique<DueCheck>(store.get(), [this](const Reminder &r) { alerts << r.showName; });
    }

    QString path() const { return dir.filePath(QStringLiteral("Showbell.dat")); }

    // The clock is moved first so that anything the store reads from it agrees with the moment
    // given to the check.
    void tick(const QDateTime &now)
    {
        clock.set(now);
        check->tick(now);
    }
};

using Ticks = QList<QPair<QString, int>>; // tick time, alerts given so far

} // namespace

// Each case fills a real store, ticks the check at chosen moments and compares the alerts
// collected through the callback.
class tst_DueCheck : public QObject
{
    Q_OBJECT

private slots:
    // The weekly show at 21:30 with a 5-minute lead (and a one-off twin that has no lead) under
    // the ways ticks can fall.
    void everyMinuteIsCheckedOnce_data()
    {
        QTest::addColumn<Ticks>("ticks");
        // 21:25:00 is the due minute of 21:30 less 5. The repeated 21:25:00 tick and the later
        // ticks in the following minutes add nothing.
        QTest::newRow("on time, second tick in 00 ignored")
            << Ticks{{"Mon 21:24:59", 0}, {"Mon 21:25:00", 1}, {"Mon 21:25:00", 1}, {"Mon 21:25:30", 1}, {"Mon 21:26:00", 1}};
        QTest::newRow("late tick still checks its minute") << Ticks{{"Mon 21:24:59", 0}, {"Mon 21:25:01", 1}};
        // The jump from 21:24:58 to 21:26:00 skips over 21:25, and the alert still comes.
        QTest::newRow("minute without a tick checked by the next") << Ticks{{"Mon 21:24:58", 0}, {"Mon 21:26:00", 1}};
        QTest::newRow("start-up in the due minute") << Ticks{{"Mon 21:25:42", 1}, {"Mon 21:26:00", 1}};
        // The due minute 21:25 passed during the sleep, but at 21:27 the 21:30 show has not
        // started, so it is alerted late.
        QTest::newRow("slept over the due minute, show still ahead") << Ticks{{"Mon 21:20:00", 0}, {"Mon 21:27:00", 1}};
        // At 21:30 the show has started, so the missed due minute gives no alert, nor does the
        // next tick.
        QTest::newRow("slept until the show started") << Ticks{{"Mon 21:20:00", 0}, {"Mon 21:30:00", 0}, {"Mon 21:31:00", 0}};
        // After the alert, going back to 21:20 and forward to 21:25 again must not alert the same
        // minute twice.
        QTest::newRow("clock set back does not repeat")
            << Ticks{{"Mon 21:25:00", 1}, {"Mon 21:20:00", 1}, {"Mon 21:25:00", 1}, {"Mon 21:26:00", 1}};
        // Monday's due minute passes inside the jump to Wednesday 21:00, but that show began long
        // before, so nothing comes. Wednesday, ticked by days({0, 2}), then alerts at 21:25.
        QTest::newRow("two days on, the due minute of Wednesday")
            << Ticks{{"Mon 21:24:00", 0}, {"Wed 21:00:00", 0}, {"Wed 21:25:00", 1}};
    }

    void everyMinuteIsCheckedOnce()
    {
        QFETCH(Ticks, ticks);
        Rig rig;
        rig.store->insertWeekly(show(QStringLiteral("evening news"), QStringLiteral("21:30"), 5), days({0, 2}));
        // With no lead this one-off is never alerted; the last check of the test proves it.
        rig.store->insertJustOnce(show(QStringLiteral("no lead"), QStringLiteral("21:30"), 0), monday);
        // Each expected count is cumulative. On failure, the message lists the names alerted so
        // far.
        for (const auto &[time, expected] : ticks) {
            rig.tick(at(time));
            QVERIFY2(rig.alerts.size() == expected, qPrintable(time + QStringLiteral(": ") + rig.alerts.join(',')));
        }
        QVERIFY(!rig.alerts.contains(QStringLiteral("no lead")));
    }

    void everyDueShowIsAlertedInOrder()
    {
        Rig rig;
        // 21:35 less 10, 21:30 less 5 and 21:26 less 1 all give 21:25, so the first five rows fall
        // due at the one tick.
        rig.store->insertWeekly(show(QStringLiteral("weekly A"), QStringLiteral("21:35"), 10), days({0}));
        rig.store->insertJustOnce(show(QStringLiteral("once A"), QStringLiteral("21:30"), 5), monday);
        rig.store->insertDaily(show(QStringLiteral("weekly B"), QStringLiteral("21:30"), 5), 0);
        rig.store->insertJustOnce(show(QStringLiteral("once B"), QStringLiteral("21:26"), 1), monday);
        rig.store->insertJustOnce(show(QStringLiteral("once C"), QStringLiteral("21:30"), 5), monday);
        rig.store->insertJustOnce(show(QStringLiteral("other day"), QStringLiteral("21:30"), 5), monday.addDays(1));

        rig.tick(at(QStringLiteral("Mon 21:25:00")));
        // The expected order puts every one-off before the weekly rows, and each group keeps the
        // order listed.
        QCOMPARE(rig.alerts, (QStringList{"once A", "once B", "once C", "weekly A", "weekly B"}));

        // After a sleep, the minutes' shows come in the order of their due minutes.
        rig.alerts.clear();
        rig.store->insertJustOnce(show(QStringLiteral("at 40"), QStringLiteral("21:40"), 12), monday); // due 21:28
        rig.store->insertDaily(show(QStringLiteral("at 45"), QStringLiteral("21:45"), 18), 0);          // due 21:27
        // This tick covers 21:26 to 21:29. "at 45" is due at 21:27, before "at 40" at 21:28, so it
        // comes first although it was inserted later.
        rig.tick(at(QStringLiteral("Mon 21:29:10")));
        QCOMPARE(rig.alerts, (QStringList{"at 45", "at 40"}));
    }

    // A 00:10 start with a 30-minute lead falls due at 23:40 of the day before.
    void leadOverMidnight_data()
    {
        QTest::addColumn<bool>("weekly");
        QTest::addColumn<int>("weekday");
        QTest::addColumn<QList<int>>("expected"); // alerts after Mon 23:39:59, Mon 23:40, Tue 23:40
        // A Tuesday 00:10 show is due Monday 23:40. Tuesday 23:40 would serve Wednesday, which is
        // not ticked, so the count stays at 1.
        QTest::newRow("weekly, Tuesday ticked") << true << 1 << QList<int>{0, 1, 1};
        // Monday's 00:10 was due on the Sunday before the first tick, and Tuesday is not ticked,
        // so no alert ever comes.
        QTest::newRow("weekly, only Monday ticked") << true << 0 << QList<int>{0, 0, 0};
        QTest::newRow("one-off on Tuesday") << false << 1 << QList<int>{0, 1, 1};
    }

    void leadOverMidnight()
    {
        QFETCH(bool, weekly);
        QFETCH(int, weekday);
        QFETCH(QList<int>, expected);
        Rig rig;
        const ReminderFields late = show(QStringLiteral("late"), QStringLiteral("00:10"), 30);
        if (weekly)
            rig.store->insertDaily(late, weekday);
        else
            rig.store->insertJustOnce(late, monday.addDays(weekday));
        // The last second before the due minute, the due minute itself, and the same time one day
        // later.
        const QStringList times{"Mon 23:39:59", "Mon 23:40:00", "Tue 23:40:00"};
        for (int i = 0; i < times.size(); ++i) {
            rig.tick(at(times.at(i)));
            QCOMPARE(rig.alerts.size(), expected.at(i));
        }
    }

    void bar_data()
    {
        QTest::addColumn<int>("minutesAhead"); // 0: no show today
        QTest::addColumn<int>("bar");
        // Each value is 100 divided by the minutes ahead, rounded to the nearest whole, with the
        // halves in these rows going down: 8 gives 12.5, which becomes 12; 40 gives 2.5, which
        // becomes 2; 150 gives 0.67, which becomes 1; 200 gives 0.5, which becomes 0.
        const QList<QPair<int, int>> table{{1, 100}, {2, 50}, {3, 33}, {8, 12}, {40, 2}, {150, 1}, {200, 0}, {600, 0}, {0, 0}};
        for (const auto &[minutes, bar] : table)
            QTest::addRow("%d minutes", minutes) << minutes << bar;
    }

    void bar()
    {
        QFETCH(int, minutesAhead);
        QFETCH(int, bar);
        Rig rig;
        // Thirty seconds into 08:00, so a start at 08:00 plus N minutes lies N minutes ahead by
        // the minute.
        const QDateTime now(monday, QTime(8, 0, 30));
        // A show that started already and one on another day never count; a show without a
        // lead counts like any other.
        rig.store->insertJustOnce(show(QStringLiteral("started"), QStringLiteral("07:59"), 0), monday);
        // Only five minutes away by the clock, but on another day, so it must not set the bar.
        rig.store->insertJustOnce(show(QStringLiteral("tomorrow"), QStringLiteral("08:05"), 0), monday.addDays(1));
        if (minutesAhead > 0) {
            const QString start = QTime(8, 0).addSecs(minutesAhead * 60).toString(QStringLiteral("HH:mm"));
            // A daily Monday show at 23:59 makes sure the nearest show today is the one measured,
            // not merely any later one.
            rig.store->insertDaily(show(QStringLiteral("later"), QStringLiteral("23:59"), 0), 0);
            // For example, 150 minutes ahead gives a start of 10:30, and 600 gives 18:00.
            rig.store->insertJustOnce(show(QStringLiteral("next"), start, 0), monday);
        }
        // The spy is attached before the first tick so that the emission it causes is counted.
        QSignalSpy spy(rig.check.get(), &DueCheck::progressChanged);
        rig.tick(now);
        QCOMPARE(rig.check->progress(), bar);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), bar);
        rig.tick(now.addSecs(1)); // same minute: the bar is not worked out again
        QCOMPARE(spy.size(), 1);
    }

    void failuresStayInside()
    {
        Rig rig;
        rig.store->insertJustOnce(show(QStringLiteral("once"), QStringLiteral("21:30"), 5), monday);
        rig.store->insertJustOnce(show(QStringLiteral("once too"), QStringLiteral("21:30"), 5), monday);
        rig.store->insertDaily(show(QStringLiteral("weekly"), QStringLiteral("21:30"), 5), 0);
        {
            // A second connection opened with the same key drops the weekly table. The inner block
            // closes that connection before the check runs.
            SqlCipherDatabase other(rig.path(), key, SqlCipherDatabase::Mode::ExistingFile);
            other.execute(QStringLiteral("DROP TABLE tblWeekly"));
        }
        // The weekly table and today's list are gone: the one-offs still come, the bar shows 0,
        // and an alert that fails does not stop the next one.
        DueCheck check(rig.store.get(), [&rig](const Reminder &r) {
            rig.alerts << r.showName;
            if (r.showName == QLatin1String("once"))
                throw std::runtime_error("no popup");
        });
        // Set by hand, because Rig's tick would drive rig.check instead of this check.
        rig.clock.set(at(QStringLiteral("Mon 21:25:00")));
        check.tick(rig.clock.now());
        QCOMPARE(rig.alerts, (QStringList{"once", "once too"}));
        QCOMPARE(check.progress(), 0);

        // No database at all: nothing to alert, nothing thrown.
        DueCheck none(nullptr, [&rig](const Reminder &r) { rig.alerts << r.showName; });
        none.tick(rig.clock.now());
        // Still only the two names from the check above.
        QCOMPARE(rig.alerts.size(), 2);
        QCOMPARE(none.progress(), 0);
    }

    void farJumpIsOneCheck()
    {
        Rig rig;
        // Fifty daily rows spread over the weekdays by i % 7, all due at 21:25.
        for (int i = 0; i < 50; ++i)
            rig.store->insertDaily(show(QStringLiteral("show %1").arg(i), QStringLiteral("21:30"), 5), i % 7);
        // The first tick at 21:00 sets where the next check starts from, before any due minute.
        rig.tick(at(QStringLiteral("Mon 21:00:00")));
        QElapsedTimer timer;
        timer.start();
        // Five years is about 2.6 million minutes. The landing time of 21:10 is before that day's
        // 21:25, and every show skipped over has already started, so no alert is due.
        rig.tick(QDateTime(monday.addYears(5), QTime(21, 10)));
        QVERIFY2(timer.elapsed() < 2000, "a jump of years must not walk its minutes");
        QVERIFY(rig.alerts.isEmpty());
    }
};

// Runs on a QCoreApplication, without widgets.
QTEST_GUILESS_MAIN(tst_DueCheck)
#include "tst_DueCheck.moc"
