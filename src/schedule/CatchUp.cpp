// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/CatchUp.h"

#include <QStringList>

CatchUp::Kind CatchUp::classify(qint64 startMinute, qint64 durationMinutes, qint64 nowMinute)
{
    if (startMinute > nowMinute)
        return Kind::Ahead;
    return nowMinute < startMinute + durationMinutes ? Kind::OnAir : Kind::Missed;
}

qint64 CatchUp::durationMinutes(const QString &duration)
{
    const QStringList parts = duration.trimmed().split(QLatin1Char(':'));
    if (parts.size() != 2)
        return 0;
    bool hoursRead = false;
    bool minutesRead = false;
    const int hours = parts.at(0).toInt(&hoursRead);
    const int minutes = parts.at(1).toInt(&minutesRead);
    if (!hoursRead || !minutesRead || hours < 0 || minutes < 0 || minutes > 59)
        return 0;
    return qint64(hours) * 60 + minutes;
}
