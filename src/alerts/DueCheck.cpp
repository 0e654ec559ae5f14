// SPDX-License-Identifier: GPL-3.0-or-later
#include "alerts/DueCheck.h"

#include "platform/Clock.h"
#include "store/MergedList.h"
#include "store/ReminderStore.h"

#include <algorithm>
#include <exception>

namespace {

constexpr qint64 minutesPerDay = 1440;

// Minutes on the wall clock since the start of the Julian day count, the same arithmetic the
// database uses for its minute differences: every day has 1440 of them, whatever the time zone.
qint64 wallMinute(const QDateTime &time)
{
    return time.date().toJulianDay() * minutesPerDay + time.time().hour() * 60 + time.time().minute();
}

QDateTime wallTime(qint64 minute)
{
    const qint64 inDay = minute % minutesPerDay;
    return QDateTime(QDate::fromJulianDay(minute / minutesPerDay),
                     QTime(static_cast<int>(inDay / 60), static_cast<int>(inDay % 60)));
}

int tableOrder(ReminderTable table)
{
    return table == ReminderTable::JustOnce ? 0 : 1;
}

} // namespace

DueCheck::DueCheck(ReminderStore *store, AlertSink alert, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_alert(std::move(alert))
{
}

void DueCheck::tick(const QDateTime &now)
{
    if (!now.isValid())
        return;
    const qint64 minute = wallMinute(now);
    if (m_lastChecked && minute == *m_lastChecked)
        return;
    // The first check, and the first after the clock was set back, looks at this minute only;
    // shows alerted before the clock went back are remembered and not alerted again.
    const qint64 first = (m_lastChecked && minute > *m_lastChecked) ? *m_lastChecked + 1 : minute;
    m_lastChecked = minute;
    updateProgress();
    checkShows(first, minute);
}

int DueCheck::nextShow() const
{
    if (!m_store)
        return 0;
    QList<ListRow> rows = MergedList::makeList(*m_store, MergedList::listTodays);
    MergedList::sortList(rows, QStringLiteral("StartTime ASC"));
    if (rows.isEmpty() || !rows.first().startTime.isValid())
        return 0;
    const QDateTime now = Clock::current().now();
    const qint64 minutes = wallMinute(QDateTime(now.date(), rows.first().startTime)) - wallMinute(now);
    return static_cast<int>(minutes);
}

int DueCheck::barValue(int minutes)
{
    if (minutes <= 0)
        return 0;
    const int quotient = 100 / minutes;
    const int twiceRest = 2 * (100 % minutes);
    if (twiceRest > minutes || (twiceRest == minutes && quotient % 2 == 1))
        return quotient + 1;
    return quotient;
}

void DueCheck::updateProgress()
{
    int value = 0;
    try {
        value = barValue(nextShow());
    } catch (const std::exception &) {
        value = 0; // no list, no bar
    }
    m_progress = value;
    emit progressChanged(value);
}

// Alerts every show whose due minute lies in [firstMinute, lastMinute] and that starts after
// lastMinute: in due-minute order, one-off rows before weekly rows, each in row order. One query
// per table covers the whole span, so a long sleep or a far jump costs no more than one minute.
void DueCheck::checkShows(qint64 firstMinute, qint64 lastMinute)
{
    if (!m_store)
        return;
    QList<Due> due;
    collectJustOnce(firstMinute, lastMinute, due);
    collectWeekly(firstMinute, lastMinute, due);
    std::stable_sort(due.begin(), due.end(), [](const Due &a, const Due &b) {
        return std::tuple(a.dueMinute, tableOrder(a.reminder.table), a.reminder.id)
             < std::tuple(b.dueMinute, tableOrder(b.reminder.table), b.reminder.id);
    });
    // Forget alerts of shows long past; a day is ample for a clock set back.
    std::erase_if(m_alerted, [lastMinute](const auto &key) { return std::get<2>(key) < lastMinute - minutesPerDay; });
    for (const Due &entry : due)
        alert(entry);
}

void DueCheck::collectJustOnce(qint64 firstMinute, qint64 lastMinute, QList<Due> &due) const
{
    try {
        for (const DueReminder &row : m_store->dueJustOnce(wallTime(lastMinute))) {
            const qint64 start = lastMinute - row.diff;
            const qint64 dueMinute = start - row.reminder.remind;
            if (start > lastMinute && dueMinute >= firstMinute && dueMinute <= lastMinute)
                due.append({dueMinute, start, row.reminder});
        }
    } catch (const std::exception &) {
        // This table yields no alert this time; the other is still checked.
    }
}

// A weekly row starts on the date it is ticked for, so a lead time that reaches back over
// midnight is found among tomorrow's rows: today's and tomorrow's are read (leads of up to a day,
// the most the panels accept).
void DueCheck::collectWeekly(qint64 firstMinute, qint64 lastMinute, QList<Due> &due) const
{
    for (qint64 day = 0; day <= 1; ++day) {
        try {
            const qint64 shifted = lastMinute + day * minutesPerDay;
            for (const DueReminder &row : m_store->dueWeekly(wallTime(shifted))) {
                const qint64 start = shifted - row.diff;
                const qint64 dueMinute = start - row.reminder.remind;
                if (start > lastMinute && dueMinute >= firstMinute && dueMinute <= lastMinute)
                    due.append({dueMinute, start, row.reminder});
            }
        } catch (const std::exception &) {
            // As for the one-off table: skip this read, keep going.
        }
    }
}

void DueCheck::alert(const Due &due)
{
    const auto key = std::tuple(tableOrder(due.reminder.table), due.reminder.id, due.startMinute);
    if (!m_alerted.insert(key).second)
        return;
    try {
        if (m_alert)
            m_alert(due.reminder);
    } catch (const std::exception &) {
        // A failed alert must not keep the other due shows from theirs.
    }
}
