// SPDX-License-Identifier: GPL-3.0-or-later
#include "grabbers/FetchSchedule.h"

bool FetchSchedule::staleAtStart(const QDateTime &lastFetched, const QDateTime &now)
{
    return !lastFetched.isValid() || lastFetched.secsTo(now) > 24 * 60 * 60 || lastFetched > now;
}

bool FetchSchedule::due(const QDateTime &now)
{
    const QDateTime previous = m_lastCheck;
    // A clock set back: checks go on from the new time.
    m_lastCheck = now;
    if (!previous.isValid() || now <= previous)
        return false;
    // The latest fetch time at or before now, in the local time zone (a time that a clock change
    // skips counts at the time it becomes).
    QDateTime latest(now.date(), m_at, now.timeSpec());
    if (latest > now)
        latest = QDateTime(now.date().addDays(-1), m_at, now.timeSpec());
    return latest > previous;
}
