// SPDX-License-Identifier: GPL-3.0-or-later
#include "guide/ReminderMarks.h"

#include "store/ReminderStore.h"
#include "store/Showing.h"

namespace {

QString keyOf(const QString &name, const QString &channel)
{
    return Showing::nameKey(name) + QChar(0) + channel;
}

// The start of reminder on the day of a showing that starts on day: nothing (invalid) when a
// weekly reminder is not ticked for that weekday or a one-off one is on another day.
QDateTime startOn(const Reminder &reminder, const QDate &day)
{
    if (reminder.table == ReminderTable::JustOnce)
        return reminder.startDate == day ? QDateTime(day, reminder.startTime) : QDateTime();
    return reminder.days[static_cast<std::size_t>(day.dayOfWeek() - 1)] ? QDateTime(day, reminder.startTime) : QDateTime();
}

} // namespace

void ReminderMarks::load(ReminderStore &store)
{
    QHash<QString, QList<Reminder>> byShowing;
    for (const QList<Reminder> &rows : {store.allJustOnce(), store.allWeekly()}) {
        for (const Reminder &row : rows) {
            if (row.remind > 0 && row.startTime.isValid())
                byShowing[keyOf(row.showName, row.channel)] << row;
        }
    }
    m_byShowing = std::move(byShowing);
}

QList<Reminder> ReminderMarks::covering(const QString &title, const QString &channel, const QDateTime &start) const
{
    QList<Reminder> result;
    const auto found = m_byShowing.constFind(keyOf(title, channel));
    if (found == m_byShowing.cend())
        return result;
    const QDateTime minute(start.date(), QTime(start.time().hour(), start.time().minute()));
    for (const Reminder &row : *found) {
        if (Showing::same(row.showName, row.channel, startOn(row, minute.date()), title, channel, minute))
            result << row;
    }
    return result;
}
