// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <QTime>
#include <array>
#include <optional>

// The two reminder tables. Table names reach SQL only through tableName(), never from text.
enum class ReminderTable { JustOnce, Weekly };

QString tableName(ReminderTable table);                       // "tblJustOnce" / "tblWeekly"
std::optional<ReminderTable> tableFromName(const QString &name); // trims blanks; nullopt if unknown

// Weekday columns of tblWeekly, Monday first, in English whatever the locale.
inline constexpr std::array<const char *, 7> weekdayColumns = {
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// One row of either table. The file keeps dates as yyyy-MM-dd and times and durations as HH:mm;
// here they are values, and a stored text that cannot be read is an invalid QTime or QDate.
struct Reminder
{
    ReminderTable table = ReminderTable::JustOnce;
    qint64 id = 0;
    QString showName;
    QString channel;
    QTime duration;  // hours and minutes of running time
    QDate startDate; // one-off rows only
    QTime startTime;
    int remind = 0;  // minutes of warning; 0 = never reminded
    QString sound;   // file name in the media folder, or empty
    std::array<bool, 7> days{}; // weekly rows only, Monday first
    // The guide's episode title of a reminder made from a TV guide; empty for others. Kept in a
    // table of its own beside the reminder tables (Statements::createEpisodeTitles).
    QString episodeTitle = QString();
};

// The stored texts and the values they stand for. Readers take exactly "HH:mm" (or "HH:mm:ss")
// and "yyyy-MM-dd", as the due check's indexes read them, and give an invalid value for anything
// else; writers give what the file has always held.
QTime storedTime(QStringView text);
QDate storedDate(QStringView text);
QString storedText(const QTime &time);
QString storedText(const QDate &date);
// Whole minutes of a duration; 0 for one that could not be read.
int durationMinutes(const QTime &duration);

// What the new-reminder and edit panels write.
struct ReminderFields
{
    QString showName;
    QString channel;
    QTime duration;
    QTime startTime;
    int remind = 0;
    QString sound;
    // Written by the inserts; an update keeps the episode title stored.
    QString episodeTitle = QString();
};

// The row an insert stores: fields under key id, with the date of a one-off reminder or the days
// of a weekly one.
Reminder storedRow(qint64 id, const ReminderFields &fields, const QDate &date);
Reminder storedRow(qint64 id, const ReminderFields &fields, const std::array<bool, 7> &days);
