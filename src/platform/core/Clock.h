// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

// The one source of "now" for the whole program, so tests can set the time and step it.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;

    // The clock in use; the system clock unless a test has put another in place.
    static const Clock &current();
    // Tests pass their own clock; nullptr goes back to the system clock.
    static void setCurrent(const Clock *clock);
};

class SystemClock : public Clock
{
public:
    QDateTime now() const override;
};
