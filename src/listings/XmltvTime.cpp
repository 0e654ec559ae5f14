// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/XmltvTime.h"

#include "store/FixedDigits.h"

#include <QDate>

namespace {

std::optional<int> offsetSeconds(QStringView zone)
{
    // An empty zone means UTC, which covers a time given with no offset.
    if (zone.isEmpty() || zone == u"Z" || zone == u"UTC" || zone == u"GMT")
        return 0;
    if (zone.size() != 5 || (zone[0] != u'+' && zone[0] != u'-'))
        return std::nullopt;
    // A negative result from fixedDigits is rejected, so "+1a00" fails. Hours may go up to 14,
    // which accepts offsets up to +1400.
    const int hours = fixedDigits(zone, 1, 2);
    const int minutes = fixedDigits(zone, 3, 2);
    if (hours < 0 || minutes < 0 || hours > 14 || minutes > 59)
        return std::nullopt;
    const int seconds = hours * 3600 + minutes * 60;
    return zone[0] == u'-' ? -seconds : seconds;
}

} // namespace

std::optional<qint64> XmltvTime::parse(QStringView text)
{
    text = text.trimmed();
    qsizetype clockEnd = 0;
    while (clockEnd < text.size() && text[clockEnd].isDigit())
        ++clockEnd;
    // The run of digits must be the year plus whole pairs: 4, 6, 8, 10, 12 or 14 digits.
    // "2026121421 +0100" has 10 digits and reads as 21:00:00.
    if (clockEnd < 4 || clockEnd > 14 || clockEnd % 2 != 0)
        return std::nullopt;
    const QDate date(fixedDigits(text, 0, 4), clockEnd >= 6 ? fixedDigits(text, 4, 2) : 1, clockEnd >= 8 ? fixedDigits(text, 6, 2) : 1);
    const int hour = clockEnd >= 10 ? fixedDigits(text, 8, 2) : 0;
    const int minute = clockEnd >= 12 ? fixedDigits(text, 10, 2) : 0;
    const int second = clockEnd >= 14 ? fixedDigits(text, 12, 2) : 0;
    // A second of 60 is accepted and simply adds one more second.
    if (!date.isValid() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 60)
        return std::nullopt;
    const std::optional<int> offset = offsetSeconds(text.mid(clockEnd).trimmed());
    if (!offset)
        return std::nullopt;
    constexpr qint64 unixEpochJulianDay = 2440588;
    // Julian day 2440588 is 1970-01-01. Subtracting the offset turns local time into UTC, so 21:25
    // at +0100 gives 20:25 UTC.
    return (date.toJulianDay() - unixEpochJulianDay) * 86400 + hour * 3600 + minute * 60 + second - *offset;
}
