// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "listings/Listing.h"
#include "store/Reminder.h"

#include <QDateTime>
#include <optional>

class ReminderStore;

// The warning a reminder made from the listing gets.
struct ReminderChoice
{
    int remind = 5; // minutes of warning, 1 to maxRemindMinutes
    QString sound;  // empty: the theme's default sound
};

// A programme of the listing turned into a reminder: the title as its name, the channel's name,
// its local start, the time from start to stop as its length, and its episode title. Written through the store,
// so the rows are the same as those of the New Reminder panel and the list shows them at once.
namespace ProgrammeReminders {

// Most minutes of warning, as for reminders typed in: one day.
inline constexpr int maxRemindMinutes = 1440;

// The row for entry. Throws ListingError with a sentence for the user when entry cannot be
// one: no title, no known end, a length of a day or more, or a warning out of range.
ReminderFields fields(const ListingEntry &entry, const ReminderChoice &choice);

// The reminder, of either table, that covers entry's showing: it has the name, channel and
// start (to the minute) that a reminder made from entry gets, and a lead above 0. nullopt when
// none does.
std::optional<Reminder> covering(ReminderStore &store, const ListingEntry &entry);
// The sentence telling that entry's showing already has the reminder cover.
QString coveredText(const ListingEntry &entry, const Reminder &cover);

// "Remind me": a one-off reminder on the programme's day; refused (ListingError) once the
// programme has started, and when a reminder covers the showing. Returns the row stored; the
// store's StoreError passes through.
Reminder remindOnce(ReminderStore &store, const ListingEntry &entry, const ReminderChoice &choice, const QDateTime &now);
// "Every week": a weekly reminder on the programme's weekday at its start; refused
// (ListingError, coveredText) when a reminder covers this showing. Returns the row stored.
Reminder remindWeekly(ReminderStore &store, const ListingEntry &entry, const ReminderChoice &choice);

} // namespace ProgrammeReminders
