// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Reminder.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

// What the status line says once a reminder is stored: when the show next starts and when it
// will alert ("Saved Tatort: Mon 14 Dec 20:15, alert at 20:10"), and how to find it when today's
// list does not hold it. Every route that stores a reminder says it the same way.
namespace SaveMessage {

// The reminder's next start after now: a one-off's date and time, or a weekly reminder's first
// ticked day from today on whose start is still ahead. Invalid when there is none (a one-off that
// has begun, no day ticked, a time that cannot be read).
QDateTime nextStart(const Reminder &reminder, const QDateTime &now);

// The message with "%1" where the name goes, so the caller can shorten the name alone:
// - "Saved %1: Mon 14 Dec 20:15, alert at 20:10" (the alert's day is named when it is another);
// - "..., alert now" when the alert minute has come but the show has not started: it alerts at
//   once; "..., no alert" with a lead of 0;
// - "Saved %1: Sun 13 Dec 20:15, already begun: no alert" for a one-off in the past;
// - and, when today's list does not hold it, " (Ctrl+L lists all reminders)" at the end.
QString pattern(const Reminder &reminder, const QDateTime &now, const QLocale &locale = QLocale());
// The pattern with the reminder's name put in.
QString text(const Reminder &reminder, const QDateTime &now, const QLocale &locale = QLocale());

// After following a series, "%1" where its title goes: how many reminders were made and the one
// that comes first ("Following %1: 3 reminders, first Mon 14 Dec 20:15, alert at 20:10", with
// "alert now" and "no alert" as above), or "Following %1: no new reminders".
QString followPattern(int created, const std::optional<Reminder> &first, const QDateTime &now,
                      const QLocale &locale = QLocale());

} // namespace SaveMessage
