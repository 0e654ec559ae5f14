// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <memory>

class APITimer;

namespace modTimers {
void AddTimer(APITimer *Timer, int Interval);
void RemoveTimer(APITimer *Timer);
void TimerProc(int id);
} // namespace modTimers

// Raises Refresh once per period while running. Always owned through a shared pointer, so the
// timer callback can hold the object alive while it raises the event.
class APITimer : public QObject, public std::enable_shared_from_this<APITimer>
{
    Q_OBJECT

public:
    static std::shared_ptr<APITimer> create();
    ~APITimer() override;

    // Starts a timer with the period in milliseconds; a running timer keeps its period.
    void StartTimer(int Interval);
    void StopTimer();

    // The window timer's id; 0 while stopped.
    int TimerID() const { return m_timerId; }

signals:
    void Refresh();

private:
    APITimer() = default;
    void setTimerID(int id) { m_timerId = id; }
    void RaiseRefresh() { emit Refresh(); }

    friend void modTimers::AddTimer(APITimer *Timer, int Interval);
    friend void modTimers::RemoveTimer(APITimer *Timer);
    friend void modTimers::TimerProc(int id);

    int m_timerId = 0;
};
