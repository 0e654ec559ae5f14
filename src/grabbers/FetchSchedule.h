// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QTime>

// When the listing is fetched: at start when the last good fetch is more than a day old, and
// once a day at a chosen time, or at the first check after that time when the computer slept
// through it. Driven by the times it is given, so a doubled check never fetches twice.
class FetchSchedule
{
public:
    static QTime defaultTime() { return QTime(4, 30); }

    explicit FetchSchedule(QTime at = defaultTime())
        : m_at(at)
    {
    }
    void setTime(QTime at) { m_at = at; }
    QTime time() const { return m_at; }

    // At start: whether a listing last fetched at lastFetched (invalid: never) is stale by now.
    static bool staleAtStart(const QDateTime &lastFetched, const QDateTime &now);

    // A check at now: true when the day's fetch time has come since the previous check. The
    // first check only remembers now.
    bool due(const QDateTime &now);

private:
    QTime m_at;
    QDateTime m_lastCheck;
};
