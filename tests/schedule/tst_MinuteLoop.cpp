// SPDX-License-Identifier: GPL-3.0-or-later
// The minute loop as the main window runs it: ticks from a fake clock, alerts written down by a
// sink, the last minute checked kept in memory between two loops as between two runs.
#include "platform/core/SqlCipherDatabase.h"
#include "schedule/AlertSink.h"
#include "schedule/DueCheck.h"
#include "schedule/LastCheckedPlace.h"
#include "schedule/MinuteLoop.h"
#include "schedule/SnoozeList.h"
#include "store/ReminderStore.h"
#include "support/FakeClock.h"
#include "support/TempStore.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

const QDate monday(2026, 12, 14);

QDateTime at(const QString &time) // "HH:mm:ss" on Monday
{
    return QDateTime(monday, QTime::fromString(time, QStringLiteral("HH:mm:ss")));
}

struct Alert
{
    QString name;
    QDateTime start;
};

class RecordingSink : public AlertSink
{
public:
    void alert(const Reminder &reminder, const QDateTime &start) override
    {
        alerts.append({reminder.showName, start});
    }
    void missed(const QList<CatchUp::Show> &shows) override
    {
        for (const CatchUp::Show &show : shows)
            missedNames << show.reminder.showName;
    }

    QList<Alert> alerts;
    QStringList missedNames;
};

class MemoryLastChecked : public LastCheckedPlace
{
public:
    QDateTime read() const override { return kept; }
    void write(const QDateTime &minute) override { kept = minute; }

    QDateTime kept;
};

// A database with news at 21:30 (5 minutes' lead) and a fake clock at 21:24:50.
struct Rig
{
    FakeClock clock{at(QStringLiteral("21:24:50"))};
    TempStore store{clock};
    RecordingSink sink;
    MemoryLastChecked lastChecked;
    std::unique_ptr<MinuteLoop> loop;

    Rig()
    {
        store->insertWeekly({QStringLiteral("news"), QStringLiteral("7"), QTime(0, 30), QTime(21, 30), 5, QString()},
                            days({0}));
        start();
    }
    // A new run of the program.
    void start() { loop = std::make_unique<MinuteLoop>(*store, clock, sink, lastChecked); }
    int tick(const QString &time)
    {
        clock.set(at(time));
        return loop->tick(clock.now());
    }
};

} // namespace

class tst_MinuteLoop : public QObject
{
    Q_OBJECT

private slots:
    // The due alert carries its show's start (it can be snoozed until then), the tip names the
    // show, and each tick says when the next is needed: just past the next minute.
    void dueAlertTipAndWake()
    {
        Rig rig;
        QSignalSpy tips(rig.loop.get(), &MinuteLoop::tipChanged);
        QCOMPARE(rig.tick(QStringLiteral("21:24:50")), 10000 + DueCheck::minuteMarginMs);
        QCOMPARE(rig.loop->nextShowLine(), QStringLiteral("Next: news, 7, 21:30, in 6 minutes"));
        QCOMPARE(rig.loop->nextShowText(), QStringLiteral("Next show in 6 minutes"));
        QVERIFY(rig.sink.alerts.isEmpty());
        QCOMPARE(rig.tick(QStringLiteral("21:25:00")), 60000);
        QCOMPARE(rig.sink.alerts.size(), 1);
        QCOMPARE(rig.sink.alerts.at(0).name, QStringLiteral("news"));
        QCOMPARE(rig.sink.alerts.at(0).start, at(QStringLiteral("21:30:00")));
        QCOMPARE(rig.lastChecked.kept, at(QStringLiteral("21:25:00")));
        QCOMPARE(tips.size(), 2);
    }

    // A snoozed alert comes back at its time, the wake aimed at it, with its show's start (its
    // words follow from that), and from the start on it can no longer be put off.
    void snoozedAlertsComeBack_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("tick"); // the first tick at or after the alert's time
        QTest::addColumn<int>("wakeMs");   // the wait asked for after the snooze at 21:25:10
        QTest::addColumn<bool>("snoozable");
        const int nextMinute = 50000 + DueCheck::minuteMarginMs;
        QTest::newRow("two minutes") << 2 << "21:27:10" << nextMinute << true;
        QTest::newRow("when it starts") << SnoozeList::whenItStarts << "21:30:00" << nextMinute << false;
        QTest::newRow("slept past the start") << 1 << "21:32:30" << nextMinute << false;
        QTest::newRow("sooner than the next minute") << 0 << "21:25:10" << DueCheck::minuteMarginMs << true;
    }
    void snoozedAlertsComeBack()
    {
        QFETCH(int, minutes);
        QFETCH(QString, tick);
        QFETCH(int, wakeMs);
        QFETCH(bool, snoozable);
        Rig rig;
        rig.tick(QStringLiteral("21:25:00"));
        const Alert first = rig.sink.alerts.takeFirst();
        rig.clock.set(at(QStringLiteral("21:25:10")));
        QSignalSpy wakes(rig.loop.get(), &MinuteLoop::wakeChanged);
        rig.loop->snooze(rig.store->allWeekly().first(), first.start, minutes);
        QCOMPARE(wakes.size(), 1);
        QCOMPARE(rig.loop->msToWake(rig.clock.now()), wakeMs);
        rig.tick(tick);
        QCOMPARE(rig.sink.alerts.size(), 1);
        QCOMPARE(rig.sink.alerts.at(0).start, first.start);
        QCOMPARE(rig.sink.alerts.at(0).start > at(tick), snoozable);
        QCOMPARE(rig.loop->snoozedCount(), 0);
    }

    // The next run catches up from the last minute the previous one kept: a show on air is
    // alerted with its start (its words say how long ago that was), one that ended is counted
    // among those missed.
    void nextRunCatchesUpFromTheLastMinuteKept()
    {
        Rig rig;
        rig.store->insertWeekly(
            {QStringLiteral("short"), QStringLiteral("7"), QTime(0, 5), QTime(21, 40), 1, QString()}, days({0}));
        rig.tick(QStringLiteral("21:24:00"));
        QCOMPARE(rig.lastChecked.kept, QDateTime()); // kept after an alert, or at the end
        rig.loop->saveLastChecked();
        QCOMPARE(rig.lastChecked.kept, at(QStringLiteral("21:24:00")));

        rig.start();
        rig.tick(QStringLiteral("21:52:00"));
        QCOMPARE(rig.sink.alerts.size(), 1);
        QCOMPARE(rig.sink.alerts.at(0).name, QStringLiteral("news"));
        QCOMPARE(rig.sink.alerts.at(0).start, at(QStringLiteral("21:30:00")));
        QCOMPARE(rig.sink.missedNames, QStringList{"short"});
        QCOMPARE(rig.lastChecked.kept, at(QStringLiteral("21:52:00")));
    }

    // A file locked past the retry pauses the loop; the tip says so until it reads again.
    void pausedWhileTheFileStaysLocked()
    {
        Rig rig;
        rig.tick(QStringLiteral("21:24:00"));
        QSignalSpy paused(rig.loop.get(), &MinuteLoop::pausedChanged);
        QSignalSpy tips(rig.loop.get(), &MinuteLoop::tipChanged);
        auto other = rig.store.openRaw();
        other->execute(QStringLiteral("BEGIN EXCLUSIVE"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be read; trying again")));
        rig.tick(QStringLiteral("21:25:00"));
        QVERIFY(!rig.loop->paused());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Reminders paused")));
        rig.tick(QStringLiteral("21:25:01"));
        QCOMPARE(paused.size(), 1);
        QCOMPARE(rig.loop->pausedLine(),
                 QStringLiteral("Reminders are paused: another program is using the reminder file."));
        QVERIFY(!tips.isEmpty());

        other->execute(QStringLiteral("COMMIT"));
        other.reset();
        rig.tick(QStringLiteral("21:25:02"));
        QCOMPARE(paused.size(), 2);
        QCOMPARE(rig.loop->pausedLine(), QString());
        QCOMPARE(rig.sink.alerts.size(), 1); // late, not lost
    }
};

QTEST_MAIN(tst_MinuteLoop)
#include "tst_MinuteLoop.moc"
