// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace modTime {

// The time from (startDate, startTime) to (endDate, endTime) as "h:m:s" in plain decimals,
// hours going on past 23 ("25:30:0"). Times are "hh:mm:ss" or "hh:mm", dates "dd/MM/yyyy".
// "ERROR" when the end lies before the start or a text cannot be read.
QString timeDiff(const QString &startTime, const QString &startDate, const QString &endTime,
                 const QString &endDate);

} // namespace modTime
