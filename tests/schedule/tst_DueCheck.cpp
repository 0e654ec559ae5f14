// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/DueCheck.h"
#include "schedule/KeptAlerts.h"
#include "platform/core/SqlCipherDatabase.h"
#include "store/ReminderStore.h"
#include "support/FakeClock.h"
#include "support/TempStore.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <ctime>
#include <limits>
#include <stdexcept>

namespace {

const QDate monday(2026, 12, 14);

QDateTime at(const QString &text)
{
    // "Mon 21:25:00" style: weekday of the test week, then the time.
    static const QStringList days = {QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"),
                                     QStringLiteral("Thu")};
    const QStringList parts = text.split(QLatin1Char(' '));
    return QDateTime(monday.addDays(days.indexOf(parts.at(0))), QTime::fromString(parts.at(1), QStringLiteral("HH:mm:ss")));
}

ReminderFields show(const QString &name, const QString &start, int remind)
{
    return {name, QStringLiteral("7"), QTime(0, 30), storedTime(start), remind, QString()};
}

// A real database file, a fake clock and a due check whose alerts are written down.
struct Rig
{
    FakeClock clock{at(QStringLiteral("Mon 21:24:50"))};
    TempStore store{clock};
    QStringList alerts;
    std::unique_ptr<DueCheck> check;

    Rig() { check = std::make_unique<DueCheck>(store.get(), [this](const Reminder &r) { alerts << r.showName; }); }

    void tick(const QDateTime &now)
    {
        clock.set(now);
        check->tick(now);
    }
};

using Ticks = QList<QPair<QString, int>>; // tick time, alerts given so far

// A reminder of the same-showing cases: table ("once", "weekly", "daily"), name, channel, lead.
struct Row
{
    QString table;
    QString name;
    QString channel;
    int remind = 0;
};
using Rows = QList<Row>;

// The process runs under the given zone's real rules while this lives.
class ZoneScope
{
public:
    explicit ZoneScope(const QByteArray &zone)
        : m_old(qgetenv("TZ"))
        , m_hadOld(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneScope()
    {
        if (m_hadOld)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_old;
    bool m_hadOld;
};

QDateTime utc(const QString &text) // "yyyy-MM-dd HH:mm"
{
    return QDateTime(QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd")),
                     QTime::fromString(text.mid(11), QStringLiteral("HH:mm")), Qt::UTC);
}

// A show of the clock cases: one-off on a date, or weekly on one weekday (0 = Monday).
struct ClockShow
{
    QString name;
    QString date; // "yyyy-MM-dd" for a one-off row, empty for weekly
    int weekday = 0;
    QString start;
    int remind = 0;
};
using ClockShows = QList<ClockShow>;
// From this real (UTC) time on, the system clock is this many minutes ahead of it.
using ClockErrors = QList<QPair<QString, int>>;

} // namespace

Q_DECLARE_METATYPE(Rows)

class tst_DueCheck : public QObject
{
    Q_OBJECT

private slots:
    // The weekly show at 21:30 with a 5-minute lead (and a one-off twin that has no lead) under
    // the ways ticks can fall.
    void everyMinuteIsCheckedOnce_data()
    {
        QTest::addColumn<Ticks>("ticks");
        QTest::newRow("on time, second tick in 00 ignored")
            << Ticks{{"Mon 21:24:59", 0}, {"Mon 21:25:00", 1}, {"Mon 21:25:00", 1}, {"Mon 21:25:30", 1}, {"Mon 21:26:00", 1}};
        QTest::newRow("late tick still checks its minute") << Ticks{{"Mon 21:24:59", 0}, {"Mon 21:25:01", 1}};
        QTest::newRow("minute without a tick checked by the next") << Ticks{{"Mon 21:24:58", 0}, {"Mon 21:26:00", 1}};
        QTest::newRow("start-up in the due minute") << Ticks{{"Mon 21:25:42", 1}, {"Mon 21:26:00", 1}};
        QTest::newRow("slept over the due minute, show still ahead") << Ticks{{"Mon 21:20:00", 0}, {"Mon 21:27:00", 1}};
        QTest::newRow("slept until the show started") << Ticks{{"Mon 21:20:00", 0}, {"Mon 21:30:00", 0}, {"Mon 21:31:00", 0}};
        QTest::newRow("clock set back before the due minute alerts again")
            << Ticks{{"Mon 21:25:00", 1}, {"Mon 21:20:00", 1}, {"Mon 21:25:00", 2}, {"Mon 21:26:00", 2}};
        QTest::newRow("clock set back after the due minute does not repeat")
            << Ticks{{"Mon 21:25:00", 1}, {"Mon 21:28:00", 1}, {"Mon 21:26:00", 1}, {"Mon 21:27:00", 1}};
        QTest::newRow("two days on, the due minute of Wednesday")
            << Ticks{{"Mon 21:24:00", 0}, {"Wed 21:00:00", 0}, {"Wed 21:25:00", 1}};
    }

    void everyMinuteIsCheckedOnce()
    {
        QFETCH(Ticks, ticks);
        Rig rig;
        rig.store->insertWeekly(show(QStringLiteral("evening news"), QStringLiteral("21:30"), 5), days({0, 2}));
        rig.store->insertJustOnce(show(QStringLiteral("no lead"), QStringLiteral("21:30"), 0), monday);
        for (const auto &[time, expected] : ticks) {
            rig.tick(at(time));
            QVERIFY2(rig.alerts.size() == expected, qPrintable(time + QStringLiteral(": ") + rig.alerts.join(',')));
        }
        QVERIFY(!rig.alerts.contains(QStringLiteral("no lead")));
    }

    // Real time walks on minute by minute (UTC) while the system clock shows it in Berlin's zone,
    // under its real rules, with an error that may change on the way. Each alert is written down
    // as "name clock-time/real UTC time".
    void clockChanges_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<ClockErrors>("errors");
        QTest::addColumn<ClockShows>("shows");
        QTest::addColumn<QStringList>("expected");

        // 03:00 CEST becomes 02:00 CET at 01:00 UTC: 02:00 to 02:59 come twice.
        QTest::newRow("clocks go back: the repeated hour alerts once")
            << "2026-10-24 23:40" << "2026-10-25 02:30" << ClockErrors{}
            << ClockShows{{"before", "2026-10-25", 0, "01:55", 5},
                          {"in the hour", "2026-10-25", 0, "02:45", 10},
                          {"weekly after", QString(), 6, "03:10", 20}}
            << QStringList{"before 01:50/23:50", "in the hour 02:35/00:35", "weekly after 02:50/00:50"};
        // 02:00 CET becomes 03:00 CEST at 01:00 UTC: 02:00 to 02:59 never come.
        QTest::newRow("clocks go forward: the skipped hour is caught up")
            << "2026-03-29 00:30" << "2026-03-29 01:40" << ClockErrors{}
            << ClockShows{{"before", "2026-03-29", 0, "01:55", 10},
                          {"due in the gap", QString(), 6, "03:10", 40},
                          {"after", "2026-03-29", 0, "03:30", 10}}
            << QStringList{"before 01:45/00:45", "due in the gap 03:00/01:00", "after 03:20/01:20"};
        // A clock kept two hours fast (a real-time clock in local time) until time sync mends it.
        QTest::newRow("clock 2 hours fast, then corrected")
            << "2026-12-14 17:00" << "2026-12-14 20:00" << ClockErrors{{"2026-12-14 17:00", 120}, {"2026-12-14 17:40", 0}}
            << ClockShows{{"early and right", "2026-12-14", 0, "20:30", 10}, {"weekly", QString(), 0, "21:00", 15}}
            << QStringList{"early and right 20:20/17:20", "early and right 20:20/19:20", "weekly 20:45/19:45"};
        // At 21:00 the clock is put back to 20:00: the hour's alerts come again.
        QTest::newRow("clock set back an hour on purpose")
            << "2026-12-14 18:40" << "2026-12-14 20:40" << ClockErrors{{"2026-12-14 20:00", -60}}
            << ClockShows{{"again", "2026-12-14", 0, "20:30", 10}, {"before it", "2026-12-14", 0, "20:00", 10}}
            << QStringList{"before it 19:50/18:50", "again 20:20/19:20", "again 20:20/20:20"};
    }

    void clockChanges()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(ClockErrors, errors);
        QFETCH(ClockShows, shows);
        QFETCH(QStringList, expected);
        const ZoneScope zone("Europe/Berlin");
        Rig rig;
        for (const ClockShow &s : shows) {
            const ReminderFields fields = show(s.name, s.start, s.remind);
            if (s.date.isEmpty())
                rig.store->insertDaily(fields, s.weekday);
            else
                rig.store->insertJustOnce(fields, QDate::fromString(s.date, QStringLiteral("yyyy-MM-dd")));
        }
        QStringList given;
        QDateTime real;
        DueCheck check(rig.store.get(), [&](const Reminder &r) {
            given << QStringLiteral("%1 %2/%3").arg(r.showName, rig.clock.now().toString(QStringLiteral("HH:mm")),
                                                   real.toString(QStringLiteral("HH:mm")));
        });
        const QDateTime end = utc(to);
        for (real = utc(from); real <= end; real = real.addSecs(60)) {
            int error = 0;
            for (const auto &[since, minutes] : errors) {
                if (real >= utc(since))
                    error = minutes;
            }
            rig.clock.set(real.addSecs(error * 60).toLocalTime());
            check.tick(rig.clock.now());
        }
        QCOMPARE(given, expected);
    }

    // Another program holds the file over the due minute: the minute is read again at the next
    // tick, so the alert comes late, once. The retry failing too pauses the reminders, saying
    // why, until a read succeeds.
    void lockedDatabaseDelaysTheAlert()
    {
        Rig rig;
        rig.store->insertJustOnce(show(QStringLiteral("news"), QStringLiteral("21:30"), 5), monday);
        QSignalSpy pausedChanged(rig.check.get(), &DueCheck::pausedChanged);
        auto other = rig.store.openRaw();
        other->execute(QStringLiteral("BEGIN EXCLUSIVE"));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be read; trying again")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Reminders paused: .* is busy")));
        for (const QString &time : {QStringLiteral("Mon 21:25:00"), QStringLiteral("Mon 21:25:01"), QStringLiteral("Mon 21:25:02"),
                                    QStringLiteral("Mon 21:25:03")}) {
            rig.tick(at(time));
            QVERIFY(rig.alerts.isEmpty());
            // Told once, at the retry that failed.
            QCOMPARE(rig.check->paused().has_value(), time != QLatin1String("Mon 21:25:00"));
            QCOMPARE(pausedChanged.size(), time == QLatin1String("Mon 21:25:00") ? 0 : 1);
        }
        QVERIFY(rig.check->paused()->busy);
        QVERIFY(rig.check->paused()->message.contains(QLatin1String("busy")));

        other->execute(QStringLiteral("COMMIT"));
        other.reset();
        rig.tick(at(QStringLiteral("Mon 21:26:30")));
        QCOMPARE(rig.alerts, QStringList{"news"});
        QVERIFY(!rig.check->paused());
        QCOMPARE(pausedChanged.size(), 2);
        rig.tick(at(QStringLiteral("Mon 21:27:00")));
        QCOMPARE(rig.alerts, QStringList{"news"});
    }

    // A check waits for another program's lock at most half a second, and once paused only
    // briefly, so a shown window does not stall every second. Each wait is at least its budget
    // (the lock's deadline sees to that, whatever the load). Its ceiling is the wait the budget
    // replaces, ten times as long: a check waiting too long exceeds it every time, a check
    // slowed by load on the machine only now and then, so the quickest of a few tries must
    // stay under it.
    void lockWaitsKeepToTheirBudgets()
    {
        // Their warnings are checked in lockedDatabaseDelaysTheAlert; here they vary with the tries.
        QLoggingCategory::setFilterRules(QStringLiteral("showbell.schedule.*=false"));
        const auto restoreRules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
        Rig rig;
        const auto timedTick = [&rig](const QDateTime &now) {
            QElapsedTimer waited;
            waited.start();
            rig.tick(now);
            return waited.elapsed();
        };
        qint64 quickestFirst = std::numeric_limits<qint64>::max();
        qint64 quickestPaused = quickestFirst;
        QDateTime minute = at(QStringLiteral("Mon 21:25:00"));
        for (int attempt = 0; attempt < 10; ++attempt, minute = minute.addSecs(60)) {
            auto other = rig.store.openRaw();
            other->execute(QStringLiteral("BEGIN EXCLUSIVE"));
            const qint64 first = timedTick(minute);
            QVERIFY(!rig.check->paused());
            const qint64 retry = timedTick(minute.addSecs(1));
            QVERIFY(rig.check->paused());
            const qint64 paused = timedTick(minute.addSecs(2));
            QVERIFY2(first >= DueCheck::lockWaitBudget.count() * 8 / 10, qPrintable(QString::number(first)));
            QVERIFY2(retry >= DueCheck::lockWaitBudget.count() * 8 / 10, qPrintable(QString::number(retry)));
            QVERIFY2(paused >= DueCheck::pausedWaitBudget.count() * 8 / 10, qPrintable(QString::number(paused)));
            quickestFirst = std::min(quickestFirst, first);
            quickestPaused = std::min(quickestPaused, paused);
            other->execute(QStringLiteral("COMMIT"));
            other.reset();
            rig.tick(minute.addSecs(3));
            QVERIFY(!rig.check->paused());
            if (quickestFirst < ReminderStore::lockWait.count() && quickestPaused < DueCheck::lockWaitBudget.count())
                break;
        }
        QVERIFY2(quickestFirst < ReminderStore::lockWait.count(), qPrintable(QString::number(quickestFirst)));
        QVERIFY2(quickestPaused < DueCheck::lockWaitBudget.count(), qPrintable(QString::number(quickestPaused)));
    }

    // A lock let go before the retry is nothing the user needs to hear of.
    void lockShorterThanOneRetryPausesNothing()
    {
        Rig rig;
        rig.store->insertJustOnce(show(QStringLiteral("news"), QStringLiteral("21:30"), 5), monday);
        QSignalSpy pausedChanged(rig.check.get(), &DueCheck::pausedChanged);
        auto other = rig.store.openRaw();
        other->execute(QStringLiteral("BEGIN EXCLUSIVE"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be read; trying again")));
        rig.tick(at(QStringLiteral("Mon 21:25:00")));
        other->execute(QStringLiteral("COMMIT"));
        other.reset();
        rig.tick(at(QStringLiteral("Mon 21:25:01")));
        QCOMPARE(rig.alerts, QStringList{"news"});
        QVERIFY(!rig.check->paused());
        QCOMPARE(pausedChanged.size(), 0);
    }

    // The check keeps its statements prepared from minute to minute. None may keep the file
    // open for reading between checks (the next show's lookup stops at its first row), or
    // another program's change would wait for it; and what another program wrote, a new index
    // included, is read at the next check.
    void checksLeaveTheFileToOthers()
    {
        Rig rig;
        rig.store->insertJustOnce(show(QStringLiteral("news"), QStringLiteral("21:30"), 5), monday);
        rig.store->insertJustOnce(show(QStringLiteral("late news"), QStringLiteral("22:30"), 5), monday);
        rig.store->insertWeekly(show(QStringLiteral("night news"), QStringLiteral("23:30"), 5), days({0}));
        rig.tick(at(QStringLiteral("Mon 21:25:00")));
        QCOMPARE(rig.alerts, QStringList{"news"});
        QCOMPARE(rig.check->nextShow(rig.clock.now()), 5);

        auto other = rig.store.openRaw(); // waits for no lock
        other->execute(QStringLiteral("BEGIN EXCLUSIVE"));
        other->execute(QStringLiteral("INSERT INTO tblJustOnce(ShowName, Channel, Duration, StartDate, StartTime, Remind, "
                                      "Sound) VALUES ('echo', '7', '00:30', '2026-12-14', '21:31', 5, '')"));
        other->execute(QStringLiteral("CREATE INDEX IF NOT EXISTS byName ON tblWeekly(ShowName)"));
        other->execute(QStringLiteral("COMMIT"));
        other.reset();

        rig.tick(at(QStringLiteral("Mon 21:26:00")));
        QCOMPARE(rig.alerts, (QStringList{"news", "echo"}));
        QVERIFY(!rig.check->paused());
    }

    void everyDueShowIsAlertedInOrder()
    {
        Rig rig;
        rig.store->insertWeekly(show(QStringLiteral("weekly A"), QStringLiteral("21:35"), 10), days({0}));
        rig.store->insertJustOnce(show(QStringLiteral("once A"), QStringLiteral("21:30"), 5), monday);
        rig.store->insertDaily(show(QStringLiteral("weekly B"), QStringLiteral("21:30"), 5), 0);
        rig.store->insertJustOnce(show(QStringLiteral("once B"), QStringLiteral("21:26"), 1), monday);
        rig.store->insertJustOnce(show(QStringLiteral("once C"), QStringLiteral("21:30"), 5), monday);
        rig.store->insertJustOnce(show(QStringLiteral("other day"), QStringLiteral("21:30"), 5), monday.addDays(1));

        rig.tick(at(QStringLiteral("Mon 21:25:00")));
        QCOMPARE(rig.alerts, (QStringList{"once A", "once B", "once C", "weekly A", "weekly B"}));

        // After a sleep, the minutes' shows come in the order of their due minutes.
        rig.alerts.clear();
        rig.store->insertJustOnce(show(QStringLiteral("at 40"), QStringLiteral("21:40"), 12), monday); // due 21:28
        rig.store->insertDaily(show(QStringLiteral("at 45"), QStringLiteral("21:45"), 18), 0);          // due 21:27
        rig.tick(at(QStringLiteral("Mon 21:29:10")));
        QCOMPARE(rig.alerts, (QStringList{"at 45", "at 40"}));
    }

    void leadOverMidnight_data()
    {
        QTest::addColumn<bool>("weekly");
        QTest::addColumn<int>("weekday");
        QTest::addColumn<QList<int>>("expected"); // alerts after Mon 23:39:59, Mon 23:40, Tue 23:40
        QTest::newRow("weekly, Tuesday ticked") << true << 1 << QList<int>{0, 1, 1};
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
        const QList<QPair<int, int>> table{{1, 100}, {2, 50}, {3, 33}, {8, 12}, {40, 2}, {150, 1}, {200, 0}, {600, 0}, {0, 0}};
        for (const auto &[minutes, bar] : table)
            QTest::addRow("%d minutes", minutes) << minutes << bar;
    }

    void bar()
    {
        QFETCH(int, minutesAhead);
        QFETCH(int, bar);
        Rig rig;
        const QDateTime now(monday, QTime(8, 0, 30));
        // A show that started already and one on another day never count; a show without a
        // lead counts like any other.
        rig.store->insertJustOnce(show(QStringLiteral("started"), QStringLiteral("07:59"), 0), monday);
        rig.store->insertJustOnce(show(QStringLiteral("tomorrow"), QStringLiteral("08:05"), 0), monday.addDays(1));
        if (minutesAhead > 0) {
            const QString start = QTime(8, 0).addSecs(minutesAhead * 60).toString(QStringLiteral("HH:mm"));
            rig.store->insertDaily(show(QStringLiteral("later"), QStringLiteral("23:59"), 0), 0);
            rig.store->insertJustOnce(show(QStringLiteral("next"), start, 0), monday);
        }
        QSignalSpy spy(rig.check.get(), &DueCheck::progressChanged);
        rig.tick(now);
        QCOMPARE(rig.check->progress(), bar);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), bar);
        rig.tick(now.addSecs(1)); // same minute: the bar is not worked out again
        QCOMPARE(spy.size(), 1);
    }

    void msToNextMinute_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<int>("wait");
        QTest::newRow("mid minute") << QTime(21, 24, 50) << 10050;
        QTest::newRow("last millisecond") << QTime(21, 24, 59, 999) << 51;
        QTest::newRow("on the minute: never more than one") << QTime(21, 24, 0) << 60000;
        QTest::newRow("just past it") << QTime(21, 24, 0, 10) << 60000;
        QTest::newRow("before midnight") << QTime(23, 59, 30, 500) << 29550;
    }

    void msToNextMinute()
    {
        QFETCH(QTime, now);
        QFETCH(int, wait);
        QCOMPARE(DueCheck::msToNextMinute(QDateTime(monday, now)), wait);
    }

    void failuresStayInside()
    {
        Rig rig;
        rig.store->insertJustOnce(show(QStringLiteral("once"), QStringLiteral("21:30"), 5), monday);
        rig.store->insertJustOnce(show(QStringLiteral("once too"), QStringLiteral("21:30"), 5), monday);
        rig.store->insertDaily(show(QStringLiteral("weekly"), QStringLiteral("21:30"), 5), 0);
        rig.store.openRaw()->execute(QStringLiteral("DROP TABLE tblWeekly"));
        // The weekly table and today's list are gone: the one-offs still come, the bar shows 0,
        // and an alert that fails does not stop the next one.
        DueCheck check(rig.store.get(), [&rig](const Reminder &r) {
            rig.alerts << r.showName;
            if (r.showName == QLatin1String("once"))
                throw std::runtime_error("no popup");
        });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("next show cannot be worked out")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("alert for \"once\" failed: no popup")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be read; trying again")));
        rig.clock.set(at(QStringLiteral("Mon 21:25:00")));
        check.tick(rig.clock.now());
        QCOMPARE(rig.alerts, (QStringList{"once", "once too"}));
        QCOMPARE(check.progress(), 0);
        // Still unreadable at the retry: paused, and not for a lock. Nothing is alerted twice.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Reminders paused: .*tblWeekly")));
        rig.clock.set(at(QStringLiteral("Mon 21:25:01")));
        check.tick(rig.clock.now());
        QCOMPARE(rig.alerts, (QStringList{"once", "once too"}));
        QVERIFY(check.paused());
        QVERIFY(!check.paused()->busy);

        // No database at all: nothing to alert, nothing thrown.
        DueCheck none(nullptr, [&rig](const Reminder &r) { rig.alerts << r.showName; });
        none.tick(rig.clock.now());
        QCOMPARE(rig.alerts.size(), 2);
        QCOMPARE(none.progress(), 0);
    }

    // A reminder saved after its alert minute, by each way a row reaches the store, alerts at
    // the next tick (not at the next minute); one whose show started alerts as on air; one
    // whose show is over says nothing. None comes twice.
    void savedLateAlertsAtOnce_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("expected");
        for (const char *route : {"new one-off", "new weekly", "new daily", "edit", "undo"}) {
            QTest::addRow("%s, show ahead", route) << route << "21:30" << "alert";
            QTest::addRow("%s, show on air", route) << route << "21:20" << "on air 6";
            QTest::addRow("%s, show over", route) << route << "20:40" << "";
        }
    }
    void savedLateAlertsAtOnce()
    {
        QFETCH(QString, route);
        QFETCH(QString, start);
        QFETCH(QString, expected);
        Rig rig;
        QStringList told;
        rig.check->setCatchUpSinks(
            [&](const Reminder &, const QDateTime &, int minutes) { told << QStringLiteral("on air %1").arg(minutes); },
            [&](const QList<CatchUp::Show> &) { told << QStringLiteral("missed"); });
        const ReminderFields fields = show(QStringLiteral("Tatort"), start, 10);
        ReminderFields noLead = fields;
        noLead.remind = 0;
        std::optional<Reminder> removed;
        if (route == QLatin1String("edit")) {
            rig.store->insertJustOnce(noLead, monday);
        } else if (route == QLatin1String("undo")) {
            const qint64 id = rig.store->insertJustOnce(fields, monday);
            removed = rig.store->reminder(ReminderTable::JustOnce, id);
            rig.store->remove(ReminderTable::JustOnce, id);
        }
        rig.tick(at(QStringLiteral("Mon 21:26:00")));
        QVERIFY(rig.alerts.isEmpty() && told.isEmpty());

        if (route == QLatin1String("new one-off"))
            rig.store->insertJustOnce(fields, monday);
        else if (route == QLatin1String("new weekly"))
            rig.store->insertWeekly(fields, days({0, 3}));
        else if (route == QLatin1String("new daily"))
            rig.store->insertDaily(fields, 0);
        else if (route == QLatin1String("edit"))
            rig.store->updateJustOnce(rig.store->allJustOnce().constFirst().id, fields, monday);
        else
            rig.store->restore(*removed);
        const auto given = [&] {
            return (QStringList(rig.alerts.size(), QStringLiteral("alert")) + told).join(',');
        };
        rig.tick(at(QStringLiteral("Mon 21:26:05")));
        QCOMPARE(given(), expected);
        for (const char *later : {"Mon 21:26:30", "Mon 21:27:00", "Mon 21:30:00"}) {
            rig.tick(at(QString::fromLatin1(later)));
            QCOMPARE(given(), expected);
        }
    }

    // Another program (a second connection, as the sqlcipher tool is) adds a reminder after its
    // alert minute: the check sees it at the first tick of the next minute, through one look at
    // the file's version a minute, and alerts it once; ticks within a checked minute do not look.
    // A row whose show is over, written the same way, stays silent.
    void rowsOtherProgramsWriteLate()
    {
        Rig rig;
        rig.tick(at(QStringLiteral("Mon 21:26:00")));
        const std::unique_ptr<ReminderStore> other = rig.store.openAgain();
        other->insertJustOnce(show(QStringLiteral("Tatort"), QStringLiteral("21:30"), 10), monday);
        other->insertJustOnce(show(QStringLiteral("over"), QStringLiteral("20:40"), 10), monday);
        rig.tick(at(QStringLiteral("Mon 21:26:30")));
        QVERIFY(rig.alerts.isEmpty());
        rig.tick(at(QStringLiteral("Mon 21:27:00")));
        QCOMPARE(rig.alerts, QStringList{QStringLiteral("Tatort")});
        for (const char *later : {"Mon 21:27:30", "Mon 21:28:00", "Mon 21:30:00"})
            rig.tick(at(QString::fromLatin1(later)));
        QCOMPARE(rig.alerts, QStringList{QStringLiteral("Tatort")});
    }

    // Reminders of one showing (same name without case and blanks, channel and start, from
    // either table) alert once, at the earliest lead; other channels stay apart.
    void oneAlertPerShowing_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QStringList>("expected"); // "minute name" of each alert
        QTest::newRow("remind me twice") << Rows{{"once", "Tatort", "ARD", 10}, {"once", "Tatort", "ARD", 10}}
                                         << QStringList{"21:20 Tatort"};
        QTest::newRow("one-off and every week") << Rows{{"once", "Tatort", "ARD", 5}, {"weekly", "Tatort", "ARD", 10}}
                                                << QStringList{"21:20 Tatort"};
        QTest::newRow("every week and follow") << Rows{{"weekly", "Tatort", "ARD", 10}, {"once", "Tatort", "ARD", 15}}
                                               << QStringList{"21:15 Tatort"};
        QTest::newRow("remind me, then follow, daily") << Rows{{"daily", "Tatort", "ARD", 5}, {"once", "Tatort", "ARD", 5}}
                                                       << QStringList{"21:25 Tatort"};
        QTest::newRow("case and blanks") << Rows{{"once", " tatort ", "ARD", 10}, {"weekly", "TATORT", "ARD", 3}}
                                         << QStringList{"21:20  tatort "};
        QTest::newRow("a row without lead covers nothing") << Rows{{"once", "Tatort", "ARD", 0}, {"once", "Tatort", "ARD", 5}}
                                                           << QStringList{"21:25 Tatort"};
        QTest::newRow("other channel") << Rows{{"once", "Tatort", "ARD", 10}, {"once", "Tatort", "ORF", 5}}
                                       << QStringList{"21:20 Tatort", "21:25 Tatort"};
        QTest::newRow("other show") << Rows{{"once", "Tatort", "ARD", 10}, {"once", "Polizeiruf", "ARD", 10}}
                                    << QStringList{"21:20 Tatort", "21:20 Polizeiruf"};
    }
    void oneAlertPerShowing()
    {
        QFETCH(Rows, rows);
        QFETCH(QStringList, expected);
        Rig rig;
        QStringList alerts;
        rig.check = std::make_unique<DueCheck>(rig.store.get(), [&](const Reminder &r) {
            alerts << rig.clock.now().toString(QStringLiteral("HH:mm ")) + r.showName;
        });
        rig.tick(at(QStringLiteral("Mon 21:10:00")));
        for (const Row &row : rows) {
            const ReminderFields fields{row.name, row.channel, QTime(1, 30), QTime(21, 30), row.remind, QString()};
            if (row.table == QLatin1String("once"))
                rig.store->insertJustOnce(fields, monday);
            else if (row.table == QLatin1String("weekly"))
                rig.store->insertWeekly(fields, days({0}));
            else
                rig.store->insertDaily(fields, 0);
        }
        for (QDateTime now = at(QStringLiteral("Mon 21:10:00")); now <= at(QStringLiteral("Mon 21:40:00")); now = now.addSecs(30))
            rig.tick(now);
        QCOMPARE(alerts, expected);
    }

    // The alerts given are kept over a restart: a later lead of the same showing, or the same
    // reminder met again in the span caught up, does not alert again.
    void alertsGivenOutliveARestart()
    {
        QTemporaryDir dir;
        KeptAlerts memory(dir.filePath(QStringLiteral("alerts.json")));
        memory.load();
        Rig rig;
        rig.check->setAlertMemory(&memory);
        rig.store->insertJustOnce(show(QStringLiteral("Tatort"), QStringLiteral("21:30"), 10), monday);
        rig.store->insertWeekly(show(QStringLiteral("tatort"), QStringLiteral("21:30"), 5), days({0}));
        rig.tick(at(QStringLiteral("Mon 21:20:00")));
        QCOMPARE(rig.alerts, QStringList{"Tatort"});
        const QDateTime last = rig.check->lastChecked();

        KeptAlerts reread(memory.path());
        reread.load();
        DueCheck again(rig.store.get(), [&](const Reminder &r) { rig.alerts << r.showName; });
        again.setAlertMemory(&reread);
        again.resumeFrom(last);
        for (const char *time : {"Mon 21:24:00", "Mon 21:25:00", "Mon 21:26:00"}) {
            rig.clock.set(at(QString::fromLatin1(time)));
            again.tick(rig.clock.now());
        }
        QCOMPARE(rig.alerts, QStringList{"Tatort"});
    }

    // A jump of years is one check of the last day alone: its work is counted in the shows
    // handed over, so a busy machine cannot fail it and a walk over the years' minutes or days
    // shows as more checks or more shows.
    void farJumpIsOneCheck()
    {
        Rig rig;
        for (int i = 0; i < 50; ++i)
            rig.store->insertDaily(show(QStringLiteral("show %1").arg(i), QStringLiteral("21:30"), 5), i % 7);
        rig.tick(at(QStringLiteral("Mon 21:00:00")));
        QList<int> missedPerCheck;
        int onAir = 0;
        rig.check->setCatchUpSinks([&](const Reminder &, const QDateTime &, int) { ++onAir; },
                                   [&](const QList<CatchUp::Show> &missed) { missedPerCheck << int(missed.size()); });
        const QDateTime later(monday.addYears(5), QTime(21, 10));
        rig.tick(later);
        // The last 24 hours hold the day before's 21:25 alerts alone, for shows long over.
        const int dayBefore = later.date().addDays(-1).dayOfWeek() - 1;
        int thatDays = 0;
        for (int i = 0; i < 50; ++i)
            thatDays += i % 7 == dayBefore;
        QCOMPARE(missedPerCheck, QList<int>{thatDays});
        QCOMPARE(onAir, 0);
        QVERIFY(rig.alerts.isEmpty());
        QCOMPARE(rig.check->lastChecked(), later);
    }
};

QTEST_GUILESS_MAIN(tst_DueCheck)
#include "tst_DueCheck.moc"
