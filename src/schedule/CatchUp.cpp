// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/CatchUp.h"

CatchUp::Kind CatchUp::classify(qint64 startMinute, qint64 durationMinutes, qint64 nowMinute)
{
    if (startMinute > nowMinute)
        return Kind::Ahead;
    // Start 600, duration 30: minute 629 is on air, 630 missed; a zero duration goes straight to
    // missed.
    return nowMinute < startMinute + durationMinutes ? Kind::OnAir : Kind::Missed;
}
