// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/PastReminders.h"

QList<Reminder> PastReminders::ended(const QList<Reminder> &oneOffs, const QDateTime &endedBy)
{
    QList<Reminder> past;
    for (const Reminder &row : oneOffs) {
        if (row.table != ReminderTable::JustOnce || !row.startDate.isValid() || !row.startTime.isValid())
            continue;
        // A duration that cannot be read counts as 0, so such a show is past as soon as its start
        // time has come.
        const QDateTime end = QDateTime(row.startDate, row.startTime).addSecs(qint64(durationMinutes(row.duration)) * 60);
        if (end <= endedBy)
            past.append(row);
    }
    return past;
}
