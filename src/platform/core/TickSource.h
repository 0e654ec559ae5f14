// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// A monotonic millisecond count that never wraps, for measuring how long something has shown.
class TickSource
{
public:
    virtual ~TickSource() = default;
    virtual qint64 elapsedMs() const = 0;

    // The system's monotonic clock unless a test has put another in place.
    static const TickSource &current();
    // Tests pass their own; nullptr goes back to the system's.
    static void setCurrent(const TickSource *source);
};
