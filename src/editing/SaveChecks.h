// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/NewReminderEntries.h"

#include <QDate>
#include <QString>
#include <optional>

// The checks "Save" makes before anything is written, and their messages.
namespace SaveChecks {

// The most minutes of warning a reminder may ask for: one day.
inline constexpr int maxRemindMinutes = 1440;

// A failed check: what the user is told, and the entry it is about (where the keyboard goes
// once the message is closed). An empty message means every check passed.
struct Problem
{
    enum class Entry { None, Name, Channel, Duration, StartTime, Minutes, Sound, WeeklyDays };

    QString message;
    Entry entry = Entry::None;

    bool isEmpty() const { return message.isEmpty(); }
};

// The minutes text as a number; nullopt when it is empty or not a whole number.
std::optional<int> minutes(const QString &text);

// The first failing check of the new-reminder panel, in order: name, channel, duration,
// minutes below 1, minutes above a day, sound, a weekly reminder without a day.
Problem newReminderProblem(const NewReminderEntries &entries);

// A weekly reminder with no day ticked, in either panel.
Problem noWeekdayProblem();

// The edit panel writes whatever it holds, except an empty name and minutes it cannot store: an
// empty or unreadable text, or more than a day, while "Remind me" is ticked.
Problem editProblem(const QString &name, bool remind, const QString &minutesText);

} // namespace SaveChecks
