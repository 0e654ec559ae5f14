// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Reminder.h"

#include <QDateTime>
#include <QString>
#include <optional>

class ReminderStore;

// The next show to start within a day of now, for the tray icon's tip.
namespace NextShow {

struct Upcoming
{
    Reminder reminder;
    QDateTime start;
};

// The soonest start after now and no more than 24 hours ahead, one-off rows before weekly rows
// at the same minute, each in row order. Throws StoreError when the rows cannot be read.
std::optional<Upcoming> find(ReminderStore &store, const QDateTime &now);

// "Next: Evening News, BBC One, 21:30, in 12 minutes" (whole minutes on the wall clock).
QString tipLine(const Upcoming &next, const QDateTime &now);

} // namespace NextShow
