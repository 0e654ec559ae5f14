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

// The minutes text as a number; nullopt when it is empty or not a whole number.
std::optional<int> minutes(const QString &text);

// The first failing check of the new-reminder panel, in order: name, channel, duration,
// minutes below 1, minutes above a day, sound, a weekly reminder without a day. Empty when
// every check passes. today is the date used for the duration check.
QString newReminderProblem(const NewReminderEntries &entries, const QDate &today);

// The edit panel writes whatever it holds, except minutes it cannot store: an empty or
// unreadable text, or more than a day, while "Remind me" is ticked. Empty when fine.
QString editMinutesProblem(bool remind, const QString &minutesText);

} // namespace SaveChecks
