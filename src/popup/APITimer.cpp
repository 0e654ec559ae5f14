// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/APITimer.h"

#include "popup/modTimers.h"

std::shared_ptr<APITimer> APITimer::create()
{
    // The constructor is private, so std::make_shared cannot reach it; the object is built with
    // new inside the class.
    return std::shared_ptr<APITimer>(new APITimer);
}

APITimer::~APITimer()
{
    StopTimer();
}

void APITimer::StartTimer(int Interval)
{
    // Any nonzero id counts as running, so the running timer's period is kept.
    if (m_timerId != 0)
        return;
    modTimers::AddTimer(this, Interval);
}

void APITimer::StopTimer()
{
    if (m_timerId > 0)
        modTimers::RemoveTimer(this);
}
