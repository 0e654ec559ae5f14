// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Reminder.h"

#include <QDateTime>
#include <QObject>
#include <functional>
#include <optional>
#include <set>
#include <tuple>

class ReminderStore;

// The once-a-minute due check and the next-show bar. The main window calls tick() on every clock
// tick (and once after the database is open); every minute is checked exactly once, however the
// ticks fall: late ticks, doubled ticks, sleep and clock jumps included.
class DueCheck : public QObject
{
    Q_OBJECT

public:
    using AlertSink = std::function<void(const Reminder &)>;

    // store may be null (no database): checks then alert nothing and the bar shows 0.
    DueCheck(ReminderStore *store, AlertSink alert, QObject *parent = nullptr);

    // Checks every minute after the last one checked up to now's minute. Minutes missed while
    // the machine slept alert only shows that have not started by now. Never throws.
    void tick(const QDateTime &now);

    // Whole minutes from now to the earliest show still to come today; 0 when none is left.
    // Throws StoreError when today's list cannot be built.
    int nextShow() const;
    // 100 / minutes, rounded half to even; 0 for no show.
    static int barValue(int minutes);

    int progress() const { return m_progress; }

signals:
    // After every check; the value for the next-show bar (0 to 100).
    void progressChanged(int value);

private:
    struct Due
    {
        qint64 dueMinute;
        qint64 startMinute;
        Reminder reminder;
    };

    void checkShows(qint64 firstMinute, qint64 lastMinute);
    void collectJustOnce(qint64 firstMinute, qint64 lastMinute, QList<Due> &due) const;
    void collectWeekly(qint64 firstMinute, qint64 lastMinute, QList<Due> &due) const;
    void alert(const Due &due);
    void updateProgress();

    ReminderStore *m_store;
    AlertSink m_alert;
    std::optional<qint64> m_lastChecked; // wall-clock minute number
    // (table, id, start minute) of shows already alerted, so a clock set back does not repeat them.
    std::set<std::tuple<int, qint64, qint64>> m_alerted;
    int m_progress = 0;
};
