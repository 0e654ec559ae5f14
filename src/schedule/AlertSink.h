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

    // An alert for the reminder's show. With a valid start it can be put off until then; note
    // ("in 3 minutes", "started 2 minutes ago") stands in for the usual text when not empty.
    virtual void alert(const Reminder &reminder, const QDateTime &start, const QString &note) = 0;
    // The shows that started and ended while the program was away, all in one alert.
    virtual void missed(const QList<CatchUp::Show> &shows) = 0;
};
