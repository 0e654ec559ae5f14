// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <optional>

// The two reminder tables. Table names reach SQL only through tableName(), never from text.
enum class ReminderTable { JustOnce, Weekly };

QString tableName(ReminderTable table);                       // "tblJustOnce" / "tblWeekly"
std::optional<ReminderTable> tableFromName(const QString &name); // trims blanks; nullopt if unknown

// Weekday columns of tblWeekly, Monday first, in English whatever the locale.
inline constexpr std::array<const char *, 7> weekdayColumns = {
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// One row of either table. Dates are stored yyyy-MM-dd, times and durations HH:mm.
struct Reminder
{
    ReminderTable table = ReminderTable::JustOnce;
    qint64 id = 0;
    QString showName;
    QString channel;
    QString duration;  // "HH:mm"
    QString startDate; // "yyyy-MM-dd", one-off rows only
    QString startTime; // "HH:mm"
    int remind = 0;    // minutes of warning; 0 = never reminded
    QString sound;     // file name in the media folder, or empty
    std::array<bool, 7> days{}; // weekly rows only, Monday first
};

// A row of the due queries: the reminder and the minutes from its start to the check time
// (negative while the show is still ahead).
struct DueReminder
{
    Reminder reminder;
    qint64 diff = 0;
};

// What the new-reminder and edit panels write.
struct ReminderFields
{
    QString showName;
    QString channel;
    QString duration;  // "HH:mm"
    QString startTime; // "HH:mm"
    int remind = 0;
    QString sound;
};
