// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/NextShow.h"

#include "store/ReminderStore.h"

#include <QCoreApplication>

std::optional<NextShow::Upcoming> NextShow::find(ReminderStore &store, const QDateTime &now)
{
    // Later today, else tomorrow up to now's minute: indexed lookups, not the whole list.
    const int minute = now.time().hour() * 60 + now.time().minute();
    // Day 0 covers the minutes after now's minute up to 23:59. Day 1 covers 00:00 (after -1) up to
    // now's minute, so together they span one day. For example, at 21:17 this is today 21:18 to
    // 23:59, then tomorrow 00:00 to 21:17.
    for (int day = 0; day <= 1; ++day) {
        const QDate date = now.date().addDays(day);
        int after = day == 0 ? minute : -1;
        const int until = day == 0 ? 24 * 60 - 1 : minute;
        while (const std::optional<Reminder> first = store.firstStarting(date, after, until)) {
            // Moving after to the minute found makes the next query start past it. A start that is
            // skipped or too far ahead therefore cannot be returned again, and the loop moves on.
            after = first->startTime.hour() * 60 + first->startTime.minute();
            const QDateTime start(date, QTime(after / 60, after % 60));
            // A start the clocks skip (DST) is passed over for the next one.
            if (start.isValid() && start > now && now.secsTo(start) <= 24 * 60 * 60)
                return Upcoming{*first, start};
        }
    }
    return std::nullopt;
}

namespace {

QDateTime minuteOf(const QDateTime &time)
{
    return QDateTime(time.date(), QTime(time.time().hour(), time.time().minute()));
}

} // namespace

QString NextShow::tipLine(const Upcoming &next, const QDateTime &now)
{
    // Counted from now's whole minute: from 21:17:40 to 21:30 this is 780 s from 21:17:00, so 13
    // minutes.
    const int minutes = static_cast<int>(minuteOf(now).secsTo(next.start) / 60);
    const QString in = minutes == 1 ? QCoreApplication::translate("NextShow", "in 1 minute")
                                    : QCoreApplication::translate("NextShow", "in %n minutes", nullptr, minutes);
    return QCoreApplication::translate("NextShow", "Next: %1, %2, %3, %4")
        .arg(next.reminder.showName, next.reminder.channel, next.start.toString(QStringLiteral("HH:mm")), in);
}
