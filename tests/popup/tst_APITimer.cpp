// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/APITimer.h"
#include "popup/modTimers.h"
#include "platform/core/WindowTimer.h"
#include "popup/FakeWindowTimer.h"

#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

class tst_APITimer : public QObject
{
    Q_OBJECT

private slots:
    // A second StartTimer on a running timer is ignored: the fake sees one start, and the interval
    // stays 30 instead of becoming 500. The registry key is "K" followed by the timer id, and it
    // maps back to the APITimer object.
    void runningTimerKeepsItsPeriod()
    {
        FakeWindowTimer timers;
        auto timer = APITimer::create();
        timer->StartTimer(30);
        timer->StartTimer(500);
        QCOMPARE(timers.starts, 1);
        QVERIFY(timer->TimerID() > 0);
        QCOMPARE(timers.interval(timer->TimerID()), 30);
        QCOMPARE(modTimers::Registry()->value(QStringLiteral("K%1").arg(timer->TimerID())), timer.get());
    }

    // Registry() stays null until a first successful start, so StopTimer on a timer that never ran
    // must not create it. TimerID stays 0.
    void stopOfStoppedTimerCreatesNoRegistry()
    {
        FakeWindowTimer timers;
        auto timer = APITimer::create();
        timer->StopTimer();
        QCOMPARE(modTimers::Registry(), nullptr);
        QCOMPARE(timer->TimerID(), 0);
    }

    // Releasing the last owning pointer stops the platform timer and removes only that timer's
    // key. When the last entry goes, the registry itself is torn down and Registry() is null
    // again.
    void releaseStopsAndForgetsTimer()
    {
        FakeWindowTimer timers;
        auto kept = APITimer::create();
        auto dropped = APITimer::create();
        kept->StartTimer(30);
        dropped->StartTimer(40);
        const int droppedId = dropped->TimerID();
        dropped.reset();
        QVERIFY(!timers.isRunning(droppedId));
        QCOMPARE(modTimers::Registry()->size(), 1);
        QVERIFY(!modTimers::Registry()->contains(QStringLiteral("K%1").arg(droppedId)));

        kept.reset();
        QCOMPARE(timers.runningCount(), 0);
        QCOMPARE(modTimers::Registry(), nullptr);
    }

    // Callbacks are routed by id. Firing the second timer's id twice emits Refresh twice on that
    // timer and never on the first.
    void eachCallbackReachesOnlyItsTimer()
    {
        FakeWindowTimer timers;
        auto first = APITimer::create();
        auto second = APITimer::create();
        first->StartTimer(30);
        second->StartTimer(30);
        QSignalSpy firstSpy(first.get(), &APITimer::Refresh);
        QSignalSpy secondSpy(second.get(), &APITimer::Refresh);
        timers.fire(second->TimerID());
        timers.fire(second->TimerID());
        QCOMPARE(firstSpy.count(), 0);
        QCOMPARE(secondSpy.count(), 2);
    }

    // Simulates a callback that arrives after the stop. The old id goes through
    // modTimers::TimerProc once the registry is gone, the lookup finds nothing, and no Refresh is
    // emitted.
    void lateCallbackAfterStopRaisesNothing()
    {
        FakeWindowTimer timers;
        auto timer = APITimer::create();
        timer->StartTimer(30);
        QSignalSpy spy(timer.get(), &APITimer::Refresh);
        const int id = timer->TimerID();
        timer->StopTimer();
        QCOMPARE(timer->TimerID(), 0);
        QCOMPARE(modTimers::Registry(), nullptr);
        timers.fire(id, &modTimers::TimerProc);
        QCOMPARE(spy.count(), 0);
    }

    // failNextStart makes only the fake's next start fail. TimerID must stay 0 and no registry may
    // be created.
    void failedStartLeavesRegistryUntouched()
    {
        FakeWindowTimer timers;
        auto timer = APITimer::create();
        timers.failNextStart = true;
        timer->StartTimer(30);
        QCOMPARE(timer->TimerID(), 0);
        QCOMPARE(modTimers::Registry(), nullptr);
        // Nothing half-recorded stands in the way of the next start.
        timer->StartTimer(30);
        QVERIFY(timer->TimerID() > 0);
        QCOMPARE(modTimers::Registry()->size(), 1);
    }

    // The handler drops the test's only owning pointer while Refresh is being emitted.
    // aliveAfterRelease shows the object outlives that emit, and destroyed shows it is gone by the
    // time fire returns.
    void ownerMayReleaseTimerInsideItsRefresh()
    {
        FakeWindowTimer timers;
        auto timer = APITimer::create();
        timer->StartTimer(30);
        const int id = timer->TimerID();
        bool destroyed = false;
        bool aliveAfterRelease = false;
        connect(timer.get(), &QObject::destroyed, this, [&] { destroyed = true; });
        connect(timer.get(), &APITimer::Refresh, this, [&] {
            timer->StopTimer();
            timer.reset();
            aliveAfterRelease = !destroyed;
        });
        timers.fire(id);
        QVERIFY(aliveAfterRelease);
        QVERIFY(destroyed);
        QCOMPARE(modTimers::Registry(), nullptr);
    }

    // A throwing handler must not let the exception out of fire, or the test would abort. The
    // second fire still reaches the handler, and the timer keeps running.
    void errorInRefreshStaysInsideCallback()
    {
        FakeWindowTimer timers;
        auto timer = APITimer::create();
        timer->StartTimer(30);
        int refreshes = 0;
        connect(timer.get(), &APITimer::Refresh, this, [&] {
            ++refreshes;
            throw std::runtime_error("handler failed");
        });
        timers.fire(timer->TimerID());
        timers.fire(timer->TimerID());
        QCOMPARE(refreshes, 2);
        QVERIFY(timers.isRunning(timer->TimerID()));
    }

    // The event loop's timers: ids above 0, one callback per period, silence after kill.
    void eventLoopTimersCallBackWithTheirId()
    {
        // Static so the capture-free callbacks can reach the list; it is cleared because a static
        // outlives earlier runs of this slot.
        static QList<int> calls;
        calls.clear();
        WindowTimer &timers = WindowTimer::current();
        const int id = timers.start(5, [](int firedId) { calls.append(firedId); });
        QVERIFY(id > 0);
        // QTRY_VERIFY runs the event loop until two callbacks have arrived or its timeout passes.
        QTRY_VERIFY(calls.size() >= 2);
        QVERIFY(std::all_of(calls.cbegin(), calls.cend(), [id](int firedId) { return firedId == id; }));
        timers.kill(id);
        calls.clear();
        // 30 ms is six 5 ms periods, time enough for any callback left after the kill to show up.
        QTest::qWait(30);
        QVERIFY(calls.isEmpty());
        // A negative interval is refused with id 0.
        QCOMPARE(timers.start(-1, [](int) {}), 0);
    }
};

QTEST_MAIN(tst_APITimer)
#include "tst_APITimer.moc"
