// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Reminder.h"

#include "store/FixedDigits.h"

// Any value other than JustOnce maps to tblWeekly.
QString tableName(ReminderTable table)
{
    return table == ReminderTable::JustOnce ? QStringLiteral("tblJustOnce") : QStringLiteral("tblWeekly");
}

// Blanks around the name are ignored, but letter case must match exactly.
std::optional<ReminderTable> tableFromName(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed == QLatin1String("tblJustOnce"))
        return ReminderTable::JustOnce;
    if (trimmed == QLatin1String("tblWeekly"))
        return ReminderTable::Weekly;
    return std::nullopt;
}

QTime storedTime(QStringView text)
{
    // Two-digit fields only: "7:05" and "07:5" are refused, and a five-character time gets 0
    // seconds.
    if ((text.size() != 5 && text.size() != 8) || text[2] != u':' || (text.size() == 8 && text[5] != u':'))
        return {};
    // QTime is invalid for what is out of range, -1 for a non-digit included.
    return QTime(fixedDigits(text, 0, 2), fixedDigits(text, 3, 2), text.size() == 8 ? fixedDigits(text, 6, 2) : 0);
}

QDate storedDate(QStringView text)
{
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return {};
    // Each field is read separately; a month of 13 or a day of 31 in a 30-day month makes QDate
    // invalid.
    const int year = fixedDigits(text, 0, 4);
    const int month = fixedDigits(text, 5, 2);
    const int day = fixedDigits(text, 8, 2);
    // A negative year would be a valid date; a non-digit gives -1.
    if (year < 0 || month < 0 || day < 0)
        return {};
    return QDate(year, month, day);
}

QString storedText(const QTime &time)
{
    // Seconds are dropped, matching the five-character form that storedTime reads.
    return time.toString(QStringLiteral("HH:mm"));
}

QString storedText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

int durationMinutes(const QTime &duration)
{
    // "01:30" gives 90; seconds are ignored.
    return duration.isValid() ? duration.hour() * 60 + duration.minute() : 0;
}

namespace {

// Copies every field shared by both tables; the caller adds the date or the days.
Reminder fromFields(ReminderTable table, qint64 id, const ReminderFields &fields)
{
    Reminder row;
    row.table = table;
    row.id = id;
    row.showName = fields.showName;
    row.channel = fields.channel;
    row.duration = fields.duration;
    row.startTime = fields.startTime;
    row.remind = fields.remind;
    row.sound = fields.sound;
    row.episodeTitle = fields.episodeTitle;
    return row;
}

} // namespace

Reminder storedRow(qint64 id, const ReminderFields &fields, const QDate &date)
{
    // A one-off row keeps the days all false.
    Reminder row = fromFields(ReminderTable::JustOnce, id, fields);
    row.startDate = date;
    return row;
}

Reminder storedRow(qint64 id, const ReminderFields &fields, const std::array<bool, 7> &days)
{
    // A weekly row keeps an invalid start date.
    Reminder row = fromFields(ReminderTable::Weekly, id, fields);
    row.days = days;
    return row;
}
