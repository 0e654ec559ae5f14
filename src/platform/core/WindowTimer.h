// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Window timers without a window: each running timer has an id above 0 and calls one callback
// with that id from the event loop, once per period, until it is killed.
class WindowTimer
{
public:
    using Callback = void (*)(int id);

    virtual ~WindowTimer() = default;

    // Starts a timer; the new id, or 0 when no timer could be started.
    virtual int start(int intervalMs, Callback callback) = 0;
    // After this the callback is never called again for the id; unknown ids are ignored.
    virtual void kill(int id) = 0;

    // The timers in use; the event loop's unless a test has put others in place.
    static WindowTimer &current();
    // Tests pass their own; nullptr goes back to the event loop's.
    static void setCurrent(WindowTimer *timer);
};
