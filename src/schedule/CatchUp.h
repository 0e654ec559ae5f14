// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Reminder.h"

#include <QDateTime>
#include <QList>
#include <QString>

// What a due check that catches up a span of minutes (sleep, a clock jump, start-up) does with
// a show whose alert fell in the span: alert it as usual when it is still ahead, say it is on
// air, or count it among the shows missed while away.
namespace CatchUp {

enum class Kind { Ahead, OnAir, Missed };

struct Show
{
    Reminder reminder;
    QDateTime start;
};

// By wall-clock minutes: ahead while start > now, on air while start <= now < start + duration.
Kind classify(qint64 startMinute, qint64 durationMinutes, qint64 nowMinute);

} // namespace CatchUp
