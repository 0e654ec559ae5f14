// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/AlertMemory.h"
#include "schedule/CatchUp.h"
#include "store/Reminder.h"

#include <QDateTime>
#include <QObject>
#include <chrono>
#include <exception>
#include <functional>
#include <optional>

class ReminderStore;

// The once-a-minute due check and the next-show bar. The main window calls tick() on every clock
// tick (and once after the database is open); every minute is checked exactly once, however the
// ticks fall: late ticks, doubled ticks, sleep and clock jumps included. A minute whose rows could
// not be read (another program holding the database) is checked again at the next tick, so its
// alerts come late rather than never. When the retry fails too, the check is paused until a read
// succeeds again, and says so (pausedChanged), so the user learns why no reminder comes.
// Alerts are given per showing (Showing::same): reminders of one showing, from either table,
// give one alert, the earliest. A reminder saved after its alert minute (any route: the store
// counts its changes) alerts at the next tick, or as on air while its show is on; one another
// program wrote (the sqlcipher tool) at the first tick of the next minute.
class DueCheck : public QObject
{
    Q_OBJECT

public:
    using AlertSink = std::function<void(const Reminder &)>;
    // A show whose alert fell in a span caught up and that is on air: minutes since it started.
    using OnAirSink = std::function<void(const Reminder &, const QDateTime &start, int minutesAgo)>;
    // The shows of one span caught up that started and ended within it, all at once.
    using MissedSink = std::function<void(const QList<CatchUp::Show> &)>;

    // The longest span a check catches up.
    static constexpr qint64 longestSpanMinutes = 24 * 60;

    // The longest a check waits for another program's lock: it runs on the window's thread.
    static constexpr std::chrono::milliseconds lockWaitBudget{500};
    // Once the check is paused the lock has been held for a while: each retry (every second
    // while the window shows) waits only this long, so the window does not stall at every tick.
    static constexpr std::chrono::milliseconds pausedWaitBudget{50};

    // store may be null (no database): checks then alert nothing and the bar shows 0.
    DueCheck(ReminderStore *store, AlertSink alert, QObject *parent = nullptr);

    // Checks every minute after the last one checked up to now's minute (24 hours at most).
    // Of the shows due in minutes missed while the machine slept, those not started by now are
    // alerted, those on air and those over go to the catch-up sinks. A clock set back (a
    // clock that ran fast, corrected) forgets the alerts given after the new now, so they come
    // again when their minute comes round. Never throws.
    void tick(const QDateTime &now);

    // Without these sinks, shows that started within a span caught up are passed over.
    void setCatchUpSinks(OnAirSink onAir, MissedSink missed);
    // Before the first tick: the last minute the previous run checked, so the first check
    // catches up from there (24 hours at most). Ignored when it is not before now.
    void resumeFrom(const QDateTime &lastChecked);
    // The last minute checked, for the next run; invalid before the first check.
    QDateTime lastChecked() const;
    // Where the alerts given are remembered; the check's own memory of this run unless another
    // is given (it must outlive the check).
    void setAlertMemory(AlertMemory *memory) { m_memory = memory ? memory : &m_runMemory; }

    // Whole minutes from now to the earliest show still to come today; 0 when none is left.
    // Read through the start-time indexes, not from today's list. Throws StoreError when the
    // database cannot be read.
    int nextShow(const QDateTime &now) const;
    // 100 / minutes, rounded half to even; 0 for no show.
    static int barValue(int minutes);
    // How long a timer started at now waits to fire just past the next wall-clock minute: a
    // little past it, so that a tick a few milliseconds early still sees the new minute, and
    // never more than a minute, so a clock set forward is seen within one.
    static int msToNextMinute(const QDateTime &now);
    static constexpr int minuteMarginMs = 50;

    int progress() const { return m_progress; }

    // Why the rows could not be read: busy when another program held the file too long.
    struct ReadFailure
    {
        bool busy = false;
        QString message;
    };
    // Set while reading has failed at a check and at its retry; cleared by the next good read.
    const std::optional<ReadFailure> &paused() const { return m_paused; }

signals:
    // After every check; the value for the next-show bar (0 to 100).
    void progressChanged(int value);
    // After every check: whole minutes to the next show today, 0 when none is left.
    void nextShowChanged(int minutes);
    // paused() was set or cleared.
    void pausedChanged();

private:
    struct Due
    {
        qint64 dueMinute;
        qint64 startMinute;
        Reminder reminder;
    };

    // Counts the rows other programs wrote since the last look as saved (store->noteOtherWriters).
    void noteOtherWriters();
    bool readDue(qint64 firstMinute, qint64 lastMinute, QList<Due> &due);
    // Reminders saved since the last look whose alert minute passed before firstMinute: those
    // not alerted yet whose show is ahead or on air. False when they could not be read.
    bool readLate(qint64 firstMinute, qint64 nowMinute, QList<Due> &late);
    // Adds row, starting at its time on the Julian day given, when it starts after lastMinute
    // and its alert lies in the span.
    static void collect(const Reminder &row, qint64 day, qint64 firstMinute, qint64 lastMinute, QList<Due> &due);
    bool collectJustOnce(qint64 firstMinute, qint64 lastMinute, QList<Due> &due) const;
    bool collectWeekly(qint64 firstMinute, qint64 lastMinute, QList<Due> &due) const;
    void alert(const Due &due, qint64 nowUtc);
    // False when the show was alerted already; otherwise notes that it is now.
    bool remember(const Due &due, qint64 nowUtc);
    static AlertMemory::Showing showing(const Due &due);
    void catchUp(const QList<Due> &due, qint64 nowMinute, qint64 nowUtc);
    void onAir(const Due &due, qint64 nowMinute, qint64 nowUtc);
    void updateProgress(const QDateTime &now);
    void readFailed(const std::exception &error) const;
    void noteRead(bool read, qint64 firstMinute);

    ReminderStore *m_store;
    AlertSink m_alert;
    OnAirSink m_onAir;
    MissedSink m_missed;
    // The first wall-clock minute not yet checked; none before the first check.
    std::optional<qint64> m_nextMinute;
    RunAlertMemory m_runMemory;
    AlertMemory *m_memory = &m_runMemory;
    // The store's change count at the last look for reminders saved late.
    quint64 m_changesSeen = 0;
    int m_progress = 0;
    // The latest failure of this check's reads, and how many checks in a row failed.
    mutable std::optional<ReadFailure> m_readFailure;
    int m_failedChecks = 0;
    std::optional<ReadFailure> m_paused;
    // The next-show figure could not be worked out at the last check (told once per run).
    bool m_nextShowFailing = false;
};
