// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Reminder.h"

#include <QDateTime>
#include <QList>

// One-off reminders whose show is over: their start plus running time has passed.
namespace PastReminders {

// The rows of oneOffs whose show ended at or before endedBy, in the order given. Rows whose date
// or time cannot be read are never counted as past; weekly rows never are.
QList<Reminder> ended(const QList<Reminder> &oneOffs, const QDateTime &endedBy);

} // namespace PastReminders
