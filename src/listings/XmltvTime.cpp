// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/XmltvTime.h"

#include <QDate>

namespace {

// The number in text[from, from + count), or -1 when one of them is not an ASCII digit.
int digits(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

std::optional<int> offsetSeconds(QStringView zone)
{
    if (zone.isEmpty() || zone == u"Z" || zone == u"UTC" || zone == u"GMT")
        return 0;
    if (zone.size() != 5 || (zone[0] != u'+' && zone[0] != u'-'))
        return std::nullopt;
    const int hours = digits(zone, 1, 2);
    const int minutes = digits(zone, 3, 2);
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
    if (clockEnd < 4 || clockEnd > 14 || clockEnd % 2 != 0)
        return std::nullopt;
    const QDate date(digits(text, 0, 4), clockEnd >= 6 ? digits(text, 4, 2) : 1, clockEnd >= 8 ? digits(text, 6, 2) : 1);
    const int hour = clockEnd >= 10 ? digits(text, 8, 2) : 0;
    const int minute = clockEnd >= 12 ? digits(text, 10, 2) : 0;
    const int second = clockEnd >= 14 ? digits(text, 12, 2) : 0;
    if (!date.isValid() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 60)
        return std::nullopt;
    const std::optional<int> offset = offsetSeconds(text.mid(clockEnd).trimmed());
    if (!offset)
        return std::nullopt;
    constexpr qint64 unixEpochJulianDay = 2440588;
    return (date.toJulianDay() - unixEpochJulianDay) * 86400 + hour * 3600 + minute * 60 + second - *offset;
}
