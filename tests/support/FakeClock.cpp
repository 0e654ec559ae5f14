// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakeClock.h"

FakeClock::FakeClock(const QDateTime &start)
    : m_now(start)
{
    Clock::setCurrent(this);
}

// Unsets the program's clock, so nothing keeps pointing at this object.
FakeClock::~FakeClock()
{
    Clock::setCurrent(nullptr);
}
