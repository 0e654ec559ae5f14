// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/WindowTimer.h"

#include <QHash>
#include <QObject>
#include <QTimerEvent>

namespace {

// QObject timers fire from the thread's event loop and need no window.
class EventLoopTimers : public QObject, public WindowTimer
{
public:
    int start(int intervalMs, Callback callback) override
    {
        // A missing callback or a negative interval starts nothing and gives 0.
        if (!callback || intervalMs < 0)
            return 0;
        const int id = startTimer(intervalMs);
        // Only started timers are recorded, so kill() calls killTimer only for ids this object
        // gave out.
        if (id > 0)
            m_callbacks.insert(id, callback);
        return id > 0 ? id : 0;
    }

    void kill(int id) override
    {
        if (m_callbacks.remove(id))
            killTimer(id);
    }

protected:
    void timerEvent(QTimerEvent *event) override
    {
        // An event for an id that is no longer in the table finds an empty callback and is
        // dropped.
        const Callback callback = m_callbacks.value(event->timerId());
        if (callback)
            callback(event->timerId());
    }

private:
    QHash<int, Callback> m_callbacks;
};

EventLoopTimers &eventLoopTimers()
{
    // Built at the first call, and owned by the thread that makes that call, whose event loop then
    // delivers its timers.
    static EventLoopTimers timers;
    return timers;
}

WindowTimer *currentTimers = nullptr;

} // namespace

WindowTimer &WindowTimer::current()
{
    return currentTimers ? *currentTimers : eventLoopTimers();
}

void WindowTimer::setCurrent(WindowTimer *timer)
{
    // The replacement is not owned; passing nullptr restores the event loop's timers.
    currentTimers = timer;
}
