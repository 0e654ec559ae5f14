// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Reminder.h"

#include <QString>
#include <QStringList>
#include <array>

// Every SQL text the program sends, in one place. Values are always positional parameters
// (?1, ?2, ...); table and weekday column names come only from tableName() and weekdayColumns.
// weekday arguments are 0 = Monday .. 6 = Sunday.
namespace Statements {

QString createJustOnce();
QString createWeekly();
// Every column of a table that the statements below read or write.
QStringList usedColumns(ReminderTable table);

// Today's rows still at least one minute boundary ahead. ?1 = today 'yyyy-MM-dd'.
QString todaysJustOnce();
QString todaysWeekly(int weekday);
// Every row of a table, in row order.
QString all(ReminderTable table);
// Rows with a reminder and their diff against ?1 = check time 'yyyy-MM-dd HH:mm:ss'; the weekly
// statement also takes ?2 = check date 'yyyy-MM-dd'.
QString dueJustOnce();
QString dueWeekly(int weekday);
// ?1 = ID.
QString selectOne(ReminderTable table);
// ?1 name, ?2 channel, ?3 duration, ?4 start time, ?5 remind, ?6 sound, then ?7 the date for a
// one-off row.
QString insertJustOnce();
QString insertDaily(int weekday);
QString insertWeekly(const std::array<bool, 7> &days);
// ?1 .. ?6 as for inserts, ?7 = ID.
QString update(ReminderTable table);
// ?1 = ID.
QString remove(ReminderTable table);
// A removed row put back under its old key: ?1 .. ?6 as for inserts, ?7 = ID, then ?8 the date
// of a one-off row, or ?8 .. ?14 the weekday columns of a weekly row, Monday first.
QString restore(ReminderTable table);

} // namespace Statements
