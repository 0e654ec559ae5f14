// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/NextShow.h"

#include "store/ReminderStore.h"

namespace {

constexpr qint64 daySeconds = 24 * 60 * 60;

QDateTime minuteOf(const QDateTime &time)
{
    return QDateTime(time.date(), QTime(time.time().hour(), time.time().minute()));
}

void consider(std::optional<NextShow::Upcoming> &best, const Reminder &reminder, const QDateTime &start,
              const QDateTime &now)
{
    if (!start.isValid() || start <= now || now.secsTo(start) > daySeconds)
        return;
    if (!best || start < best->start)
        best = NextShow::Upcoming{reminder, start};
}

} // namespace

std::optional<NextShow::Upcoming> NextShow::find(ReminderStore &store, const QDateTime &now)
{
    std::optional<Upcoming> best;
    for (const Reminder &row : store.allJustOnce()) {
        consider(best, row, QDateTime(row.startDate, row.startTime), now);
    }
    for (const Reminder &row : store.allWeekly()) {
        for (int day = 0; day <= 1; ++day) {
            const QDate date = now.date().addDays(day);
            if (row.days.at(static_cast<std::size_t>(date.dayOfWeek() - 1)))
                consider(best, row, QDateTime(date, row.startTime), now);
        }
    }
    return best;
}

QString NextShow::tipLine(const Upcoming &next, const QDateTime &now)
{
    const qint64 minutes = minuteOf(now).secsTo(next.start) / 60;
    const QString in = minutes == 1 ? QStringLiteral("in 1 minute") : QStringLiteral("in %1 minutes").arg(minutes);
    return QStringLiteral("Next: %1, %2, %3, %4")
        .arg(next.reminder.showName, next.reminder.channel, next.start.toString(QStringLiteral("HH:mm")), in);
}
