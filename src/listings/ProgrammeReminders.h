// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "listings/Listing.h"
#include "store/Reminder.h"

#include <QDateTime>

class ReminderStore;

// The warning a reminder made from the listing gets.
struct ReminderChoice
{
    int remind = 5; // minutes of warning, 1 to maxRemindMinutes
    QString sound;  // empty: the theme's default sound
};

// A programme of the listing turned into a reminder: the title as its name, the channel's name,
// its local start, and the time from start to stop as its length. Written through the store,
// so the rows are the same as those of the New Reminder panel and the list shows them at once.
namespace ProgrammeReminders {

// Most minutes of warning, as for reminders typed in: one day.
inline constexpr int maxRemindMinutes = 1440;

// The row for entry. Throws ListingError with a sentence for the user when entry cannot be
// one: no title, no known end, a length of a day or more, or a warning out of range.
ReminderFields fields(const ListingEntry &entry, const ReminderChoice &choice);

// "Remind me": a one-off reminder on the programme's day; refused (ListingError) once the
// programme has started. Returns the new row's id; the store's StoreError passes through.
qint64 remindOnce(ReminderStore &store, const ListingEntry &entry, const ReminderChoice &choice, const QDateTime &now);
// "Every week": a weekly reminder on the programme's weekday at its start.
qint64 remindWeekly(ReminderStore &store, const ListingEntry &entry, const ReminderChoice &choice);

} // namespace ProgrammeReminders
