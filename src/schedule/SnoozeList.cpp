// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/SnoozeList.h"

#include "schedule/KeptAlerts.h"

#include <algorithm>

// Starts from whatever the memory holds, unchecked; entries whose show has ended leave only at the
// next takeDue.
SnoozeList::SnoozeList(KeptAlerts *memory)
    : m_memory(memory)
{
    // Without a memory the list starts empty, and keep() writes nowhere.
    if (m_memory)
        m_entries = m_memory->snoozes();
}

void SnoozeList::keep()
{
    // Writes the whole list each time, not just the entry that changed.
    if (m_memory)
        m_memory->setSnoozes(m_entries);
}

QDateTime SnoozeList::showStart(const Reminder &reminder, const QDateTime &now)
{
    // A one-off needs both a readable date and time; a weekly reminder needs only the time, since
    // its day comes from now.
    const QTime time = reminder.startTime;
    if (!time.isValid() || !now.isValid())
        return {};
    if (reminder.table == ReminderTable::JustOnce)
        return reminder.startDate.isValid() ? QDateTime(reminder.startDate, time) : QDateTime();
    // Seconds are dropped, so a start in the current minute counts as passed: at 20:10:30 a start
    // of 20:15 gives today at 20:15, but a start of 20:10 gives tomorrow at 20:10.
    const QDateTime minute(now.date(), QTime(now.time().hour(), now.time().minute()));
    const QDateTime today(now.date(), time);
    return today > minute ? today : QDateTime(now.date().addDays(1), time);
}

bool SnoozeList::add(const Reminder &reminder, const QDateTime &start, const QDateTime &now, int minutes)
{
    if (!start.isValid() || !now.isValid())
        return false;
    // A negative count other than whenItStarts is clamped to 0, so the alert is due at once.
    const QDateTime later = minutes == whenItStarts ? start : now.addSecs(qint64(std::max(0, minutes)) * 60);
    // The same show is the same table, ID and start; a snooze for another start of the same weekly
    // reminder stays.
    m_entries.removeIf([&](const Entry &entry) {
        return entry.reminder.table == reminder.table && entry.reminder.id == reminder.id && entry.start == start;
    });
    // Capped at the start: snoozing 10 minutes at 20:10 for a 20:15 show gives back = 20:15, not
    // 20:20.
    m_entries.append({reminder, start, std::min(later, start)});
    keep();
    return true;
}

QList<SnoozeList::Entry> SnoozeList::takeDue(const QDateTime &now)
{
    QList<Entry> due;
    // Every entry whose time has come leaves the list; only those whose show is still on air are
    // returned. A 20:15 show of unreadable length is returned up to 20:15:59 and dropped from
    // 20:16.
    const qsizetype removed = m_entries.removeIf([&](const Entry &entry) {
        if (entry.back > now)
            return false;
        // A show of unknown length counts as on air for its first minute.
        const qint64 minutes = std::max(1, durationMinutes(entry.reminder.duration));
        if (now < entry.start.addSecs(minutes * 60))
            due.append(entry);
        return true;
    });
    // The memory is written only when an entry left.
    if (removed > 0)
        keep();
    // Stable, so entries with the same time come back in the order they were added.
    std::stable_sort(due.begin(), due.end(), [](const Entry &a, const Entry &b) { return a.back < b.back; });
    return due;
}

std::optional<QDateTime> SnoozeList::nextBack() const
{
    // On equal times the earliest added entry is the one found.
    const auto first = std::min_element(m_entries.begin(), m_entries.end(),
                                        [](const Entry &a, const Entry &b) { return a.back < b.back; });
    return first == m_entries.end() ? std::nullopt : std::optional<QDateTime>(first->back);
}
