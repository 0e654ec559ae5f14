// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/WindowTimer.h"

#include <QMap>

// Window timers that fire only when the test says so; installs itself while it lives.
class FakeWindowTimer : public WindowTimer
{
public:
    FakeWindowTimer() { WindowTimer::setCurrent(this); }
    ~FakeWindowTimer() override { WindowTimer::setCurrent(nullptr); }

    int start(int intervalMs, Callback callback) override
    {
        ++starts;
        if (failNextStart) {
            failNextStart = false;
            return 0;
        }
        const int id = ++m_lastId;
        m_running.insert(id, {intervalMs, callback});
        return id;
    }

    void kill(int id) override { m_running.remove(id); }

    // Delivers one period of the timer, as the event loop would; also for ids already killed,
    // as a late message would.
    void fire(int id, Callback callback = nullptr)
    {
        if (m_running.contains(id))
            callback = m_running.value(id).callback;
        if (callback)
            callback(id);
    }

    // Fires every running timer once.
    void tick()
    {
        const QList<int> ids = m_running.keys();
        for (int id : ids)
            fire(id);
    }

    bool isRunning(int id) const { return m_running.contains(id); }
    int interval(int id) const { return m_running.value(id).interval; }
    int runningCount() const { return static_cast<int>(m_running.size()); }
    QList<int> runningIds() const { return m_running.keys(); }

    int starts = 0;
    bool failNextStart = false;

private:
    struct Running
    {
        int interval = 0;
        Callback callback = nullptr;
    };
    QMap<int, Running> m_running;
    int m_lastId = 0;
};
