// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/CatchUp.h"
#include "store/Reminder.h"

#include <QDateTime>
#include <QList>
#include <QString>

// Where the minute loop sends its alerts: the desktop's popups and notices in the program, a
// list in tests.
class AlertSink
{
public:
    virtual ~AlertSink() = default;

    // An alert for the reminder's show starting at start: its words follow the clock ("in 3
    // minutes", "started 2 minutes ago"), and it can be put off while the show is ahead.
    virtual void alert(const Reminder &reminder, const QDateTime &start) = 0;
    // The shows that started and ended while the program was away, all in one alert.
    virtual void missed(const QList<CatchUp::Show> &shows) = 0;
};
