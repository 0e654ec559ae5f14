// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/modTime.h"

#include <QDate>
#include <QTime>

namespace {

QTime readTime(const QString &text)
{
    const QString trimmed = text.trimmed();
    const QTime withSeconds = QTime::fromString(trimmed, QStringLiteral("H:mm:ss"));
    // Seconds are tried first, so "9:05:30" keeps its seconds and "9:05" falls back to whole
    // minutes; the hour may have one digit.
    return withSeconds.isValid() ? withSeconds : QTime::fromString(trimmed, QStringLiteral("H:mm"));
}

QDate readDate(const QString &text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

} // namespace

QString modTime::timeDiff(const QString &startTime, const QString &startDate, const QString &endTime,
                          const QString &endDate)
{
    const QTime fromTime = readTime(startTime);
    const QTime toTime = readTime(endTime);
    const QDate fromDate = readDate(startDate);
    const QDate toDate = readDate(endDate);
    const QString error = QStringLiteral("ERROR");
    if (!fromTime.isValid() || !toTime.isValid() || !fromDate.isValid() || !toDate.isValid())
        return error;

    const qint64 days = fromDate.daysTo(toDate);
    if (days < 0)
        return error;
    // Whole days plus the signed difference of the clock times: from 22:30 to 00:00 the next day
    // gives 1 * 86400 - 81000 = 5400 seconds, shown as "1:30:0".
    const qint64 seconds = days * 86400 + fromTime.secsTo(toTime);
    // The same date with an end time earlier than the start time ends here.
    if (seconds < 0)
        return error;
    // Parts are not padded, so 5 seconds is "0:0:5".
    return QStringLiteral("%1:%2:%3").arg(seconds / 3600).arg(seconds % 3600 / 60).arg(seconds % 60);
}
