// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/modTimers.h"

#include "platform/core/WindowTimer.h"
#include "popup/Log.h"
#include "popup/modFunctions.h"

#include <exception>
#include <memory>

namespace {

std::unique_ptr<QHash<QString, APITimer *>> mcolTimers;

QString keyFor(int id)
{
    return QStringLiteral("K%1").arg(id);
}

} // namespace

void modTimers::AddTimer(APITimer *Timer, int Interval)
{
    const int id = WindowTimer::current().start(Interval, &modTimers::TimerProc);
    if (id <= 0)
        return;
    if (!mcolTimers)
        mcolTimers = std::make_unique<QHash<QString, APITimer *>>();
    Timer->setTimerID(id);
    mcolTimers->insert(keyFor(id), Timer);
}

void modTimers::RemoveTimer(APITimer *Timer)
{
    if (!mcolTimers || mcolTimers->remove(keyFor(Timer->TimerID())) == 0)
        return;
    WindowTimer::current().kill(Timer->TimerID());
    Timer->setTimerID(0);
    if (mcolTimers->isEmpty())
        mcolTimers.reset();
}

void modTimers::TimerProc(int id)
{
    try {
        if (!mcolTimers)
            return;
        APITimer *timer = mcolTimers->value(keyFor(id));
        // Held for the call, so an owner that lets go inside Refresh cannot end the timer
        // under our feet.
        const std::shared_ptr<APITimer> held = modFunctions::ObjectFromPtr(timer);
        if (held)
            held->RaiseRefresh();
    } catch (const std::exception &error) {
        // Errors never reach the event loop; the timer runs on.
        qCWarning(lcPopup) << "A popup timer's refresh failed:" << error.what();
    } catch (...) {
        qCWarning(lcPopup) << "A popup timer's refresh failed with an unknown error";
    }
}

const QHash<QString, APITimer *> *modTimers::Registry()
{
    return mcolTimers.get();
}
