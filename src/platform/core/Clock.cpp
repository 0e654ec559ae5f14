// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Clock.h"

namespace {
const SystemClock systemClock;
const Clock *currentClock = &systemClock;
} // namespace

const Clock &Clock::current()
{
    return *currentClock;
}

void Clock::setCurrent(const Clock *clock)
{
    // nullptr restores the static system clock. A test clock must outlive its use, since only its
    // pointer is kept.
    currentClock = clock ? clock : &systemClock;
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}
