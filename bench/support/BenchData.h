// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTime>
#include <algorithm>
#include <cstdio>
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

// Milliseconds fn takes.
template<typename Fn>
double timeMs(Fn fn)
{
    QElapsedTimer timer;
    timer.start();
    fn();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// One line of a table: what, min, median, max, and the median over base.
inline void print(const char *what, const std::vector<double> &times, double base)
{
    const Spread s = spread(times);
    std::printf("  %-34s %10.2f %10.2f %10.2f %8.2f\n", what, s.min, s.median, s.max, s.median / base);
}

} // namespace BenchData
