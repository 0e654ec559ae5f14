// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Reminder.h"

#include <QLocale>
#include <QString>

// The edit panel's read-only line saying when a reminder runs: "Just Once on " + its date in the
// locale's short form + " @ " + its start, or the ticked days with a leading blank
// (" Mon, Wed @ 21:30").
QString frequencyLine(const Reminder &reminder, const QLocale &locale = QLocale());
