// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/CatchUp.h"
#include "schedule/DueCheck.h"
#include "support/FakeClock.h"
#include "support/TempStore.h"

#include <QTest>

namespace {

// The same Monday as the panel tests. Every time in these tests is an offset from it.
const QDate monday(2026, 12, 14);

// Gives an "HH:mm" time on Monday plus day days, so at("01:00", 1) is Tuesday 01:00.
QDateTime at(const QString &time, int day = 0)
{
    return QDateTime(monday.addDays(day), QTime::fromString(time, QStringLiteral("HH:mm")));
}

// Start and duration are given as "HH:mm" text and converted with storedTime. Every show is on
// channel "7".
ReminderFields show(const QString &name, const QString &start, int remind, const QString &duration)
{
    return {name, QStringLiteral("7"), storedTime(duration), storedTime(start), remind, QString()};
}

// A real file, a fake clock and a due check whose three sinks are written down as text.
struct Rig
{
    // The clock starts Monday 21:00, and the store reads it.
    FakeClock clock{at(QStringLiteral("21:00"))};
    TempStore store{clock};
    QStringList alerts;
    QStringList onAir;
    QStringList missed; // one entry per popup: "name hh:mm; name hh:mm"
    std::unique_ptr<DueCheck> check;

    // Starts and ends: short 21:22–21:27, evening news 21:30–22:00, quiz 21:50–22:20, night news
    // 23:30–23:45, late film 23:50–01:50 Tuesday.
    Rig()
    {
        // Monday evening and the night into Tuesday.
        store->insertWeekly(show(QStringLiteral("evening news"), QStringLiteral("21:30"), 5, QStringLiteral("00:30")),
                            days({0}));
        store->insertJustOnce(show(QStringLiteral("short"), QStringLiteral("21:22"), 1, QStringLiteral("00:05")), monday);
        store->insertJustOnce(show(QStringLiteral("quiz"), QStringLiteral("21:50"), 15, QStringLiteral("00:30")), monday);
        store->insertWeekly(show(QStringLiteral("late film"), QStringLiteral("23:50"), 5, QStringLiteral("02:00")),
                            days({0}));
        store->insertWeekly(show(QStringLiteral("night news"), QStringLiteral("23:30"), 5, QStringLiteral("00:15")),
                            days({0}));
        makeCheck();
    }

    void makeCheck()
    {
        // The first sink gets the usual reminder alerts and records each name.
        check = std::make_unique<DueCheck>(store.get(), [this](const Reminder &r) { alerts << r.showName; });
        // The on-air sink records "name HH:mm minutesAgo". The missed sink records one line per
        // call, joining the shows passed.
        check->setCatchUpSinks(
            [this](const Reminder &r, const QDateTime &start, int minutesAgo) {
                onAir << QStringLiteral("%1 %2 %3").arg(r.showName, start.toString(QStringLiteral("HH:mm"))).arg(minutesAgo);
            },
            [this](const QList<CatchUp::Show> &shows) {
                QStringList names;
                for (const CatchUp::Show &s : shows)
                    names << s.reminder.showName + QLatin1Char(' ') + s.start.toString(QStringLiteral("HH:mm"));
                missed << names.join(QStringLiteral("; "));
            });
    }

    // The clock is set before the tick, so the store's "now" and the ticked time agree.
    void tick(const QDateTime &now)
    {
        clock.set(now);
        check->tick(now);
    }
};

} // namespace

class tst_CatchUp : public QObject
{
    Q_OBJECT

private slots:
    void classifiesByStartAndEnd_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<int>("kind");
        QTest::newRow("still ahead") << qint64(101) << qint64(30) << int(CatchUp::Kind::Ahead);
        // With now = 100: a start after now is ahead, and from start up to, but not including,
        // start + duration it is on air. 71 + 30 = 101 > 100 is still on air, while 70 + 30 = 100
        // is missed. A zero duration is missed even at its start.
        QTest::newRow("starting this minute") << qint64(100) << qint64(30) << int(CatchUp::Kind::OnAir);
        QTest::newRow("last minute on air") << qint64(71) << qint64(30) << int(CatchUp::Kind::OnAir);
        QTest::newRow("just ended") << qint64(70) << qint64(30) << int(CatchUp::Kind::Missed);
        QTest::newRow("no duration") << qint64(100) << qint64(0) << int(CatchUp::Kind::Missed);
    }
    void classifiesByStartAndEnd()
    {
        QFETCH(qint64, start);
        QFETCH(qint64, duration);
        QFETCH(int, kind);
        QCOMPARE(int(CatchUp::classify(start, duration, 100)), kind);
    }

    // Asleep from 21:20 to 21:40: the news (21:30) is on air, the short show (21:22 to 21:27)
    // is missed, the quiz (21:50, due 21:35) is alerted as usual. Each only once.
    void sleepOverAlerts()
    {
        Rig rig;
        rig.tick(at(QStringLiteral("21:20")));
        // Span 21:20–21:40:05. The quiz is due at 21:35 (21:50 − 15) and alerts. The news started
        // 10 minutes ago and is on air instead of alerted. The short show ended at 21:27 and is
        // missed.
        rig.tick(at(QStringLiteral("21:40")).addSecs(5));
        QCOMPARE(rig.alerts, QStringList({"quiz"}));
        QCOMPARE(rig.onAir, QStringList({"evening news 21:30 10"}));
        QCOMPARE(rig.missed, QStringList({"short 21:22"}));
        rig.tick(at(QStringLiteral("21:41")));
        rig.tick(at(QStringLiteral("21:41")).addSecs(30));
        // Later ticks add nothing, so the three entries stay three.
        QCOMPARE(rig.alerts.size() + rig.onAir.size() + rig.missed.size(), 3);
    }

    // Over midnight: yesterday's weekly shows that started within the span are found too, and
    // every missed show comes in one popup.
    void sleepOverMidnight()
    {
        Rig rig;
        rig.tick(at(QStringLiteral("21:00")));
        rig.tick(at(QStringLiteral("01:00"), 1));
        // The late film started 70 minutes before 01:00 and runs until 01:50.
        QCOMPARE(rig.onAir, QStringList({"late film 23:50 70"}));
        QCOMPARE(rig.missed, QStringList({"short 21:22; evening news 21:30; quiz 21:50; night news 23:30"}));
        // The quiz ended at 22:20, so it counts as missed, not alerted.
        QVERIFY(rig.alerts.isEmpty());
    }

    // The next run starts from the stored minute; never more than a day back.
    void startUpCatchesUpFromTheStoredMinute_data()
    {
        QTest::addColumn<QDateTime>("stored");
        QTest::addColumn<QStringList>("onAir");
        QTest::addColumn<QStringList>("missed");
        QTest::newRow("stored 21:20") << at(QStringLiteral("21:20")).toUTC() << QStringList({"evening news 21:30 10"})
                                      << QStringList({"short 21:22"});
        // From 21:38, the news start (21:30) and the quiz due time (21:35) both lie before the
        // span.
        QTest::newRow("stored 21:38: nothing in the span") << at(QStringLiteral("21:38")).toUTC() << QStringList()
                                                           << QStringList();
        QTest::newRow("none stored: this minute only") << QDateTime() << QStringList() << QStringList();
        QTest::newRow("stored in the future (clock set back)") << at(QStringLiteral("22:00")).toUTC() << QStringList()
                                                               << QStringList();
    }
    void startUpCatchesUpFromTheStoredMinute()
    {
        QFETCH(QDateTime, stored);
        QFETCH(QStringList, onAir);
        QFETCH(QStringList, missed);
        Rig rig;
        // The stored minute goes through ISO text and back, as if read from settings.
        rig.check->resumeFrom(QDateTime::fromString(stored.toString(Qt::ISODate), Qt::ISODate));
        rig.tick(at(QStringLiteral("21:40")));
        QCOMPARE(rig.onAir, onAir);
        QCOMPARE(rig.missed, missed);
        // The tick's time becomes the new last-checked minute.
        QCOMPARE(rig.check->lastChecked(), at(QStringLiteral("21:40")));
    }

    void startUpLooksBackOneDayAtMost()
    {
        Rig rig;
        rig.check->resumeFrom(at(QStringLiteral("20:00"), -7));
        rig.tick(at(QStringLiteral("21:00"), 1));
        // Monday's 21:22 and later are within the day before Tuesday 21:00; nothing earlier is.
        QCOMPARE(rig.missed, QStringList({"short 21:22; evening news 21:30; quiz 21:50; night news 23:30; late film 23:50"}));
    }

    // A clock set back catches nothing up: only its own minute is checked.
    void clockSetBack()
    {
        Rig rig;
        rig.tick(at(QStringLiteral("21:40")));
        rig.tick(at(QStringLiteral("21:10")));
        QVERIFY(rig.onAir.isEmpty());
        QVERIFY(rig.missed.isEmpty());
        // The last-checked minute follows the clock back to 21:10.
        QCOMPARE(rig.check->lastChecked(), at(QStringLiteral("21:10")));
    }
};

// No widgets are tested here, so no QApplication is created.
QTEST_GUILESS_MAIN(tst_CatchUp)
#include "tst_CatchUp.moc"
