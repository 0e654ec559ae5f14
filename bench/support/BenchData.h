// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTime>
#include <algorithm>
#include <optional>
#include <vector>

class Clock;

namespace BenchData {

inline const QString key = QStringLiteral("qerdamp");

// Fills a new reminder file at path with count rows in one transaction, as a heavy user's list
// looks: half one-off shows spread over a year from 14 December 2026, half weekly shows on one or
// two weekdays, at every minute of the day, with leads of 0 to 29 minutes. With quietFrom, no show
// starts from an hour before that time to four hours after it, so none is due in that span.
void fill(const QString &path, int count, const Clock &clock, std::optional<QTime> quietFrom = {});

// Min, median and max of a set of measurements.
struct Spread
{
    double min = 0;
    double median = 0;
    double max = 0;
};

inline Spread spread(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back()};
}

} // namespace BenchData
