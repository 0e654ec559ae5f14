// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/SnoozeList.h"

#include <algorithm>

QDateTime SnoozeList::showStart(const Reminder &reminder, const QDateTime &now)
{
    const QTime time = reminder.startTime;
    if (!time.isValid() || !now.isValid())
        return {};
    if (reminder.table == ReminderTable::JustOnce)
        return reminder.startDate.isValid() ? QDateTime(reminder.startDate, time) : QDateTime();
    const QDateTime minute(now.date(), QTime(now.time().hour(), now.time().minute()));
    const QDateTime today(now.date(), time);
    return today > minute ? today : QDateTime(now.date().addDays(1), time);
}

bool SnoozeList::add(const Reminder &reminder, const QDateTime &start, const QDateTime &now, int minutes)
{
    if (!start.isValid() || !now.isValid())
        return false;
    const QDateTime later = minutes == whenItStarts ? start : now.addSecs(qint64(std::max(0, minutes)) * 60);
    m_entries.removeIf([&](const Entry &entry) {
        return entry.reminder.table == reminder.table && entry.reminder.id == reminder.id && entry.start == start;
    });
    m_entries.append({reminder, start, std::min(later, start)});
    return true;
}

QList<SnoozeList::Entry> SnoozeList::takeDue(const QDateTime &now)
{
    QList<Entry> due;
    m_entries.removeIf([&](const Entry &entry) {
        if (entry.back > now)
            return false;
        due.append(entry);
        return true;
    });
    std::stable_sort(due.begin(), due.end(), [](const Entry &a, const Entry &b) { return a.back < b.back; });
    return due;
}

std::optional<QDateTime> SnoozeList::nextBack() const
{
    const auto first = std::min_element(m_entries.begin(), m_entries.end(),
                                        [](const Entry &a, const Entry &b) { return a.back < b.back; });
    return first == m_entries.end() ? std::nullopt : std::optional<QDateTime>(first->back);
}
