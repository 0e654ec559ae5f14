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
// The indexes the due check and the next-show bar read through, made if missing. Built-in SQL
// functions only, so the sqlcipher tool and earlier versions still read and write the file.
QStringList createIndexes();
// Rows with a reminder whose alert minute (the start's minute of its day less Remind; negative
// for the day before) lies in ?2 .. ?3 (one-off: starting on ?1 'yyyy-MM-dd'), or in ?1 .. ?2
// (weekly: ticked for the weekday).
QString dueJustOnce();
QString dueWeekly(int weekday);
// One-off rows warning more than a day ahead, starting on or after ?1.
QString longLeadJustOnce();
// Rows starting on the date ?1 at a minute of the day in (?2, ?3] (one-off), or in (?1, ?2]
// (weekly, ticked for the weekday), earliest first, then in row order.
QString startsJustOnce();
QString startsWeekly(int weekday);
// ?1 = ID.
QString selectOne(ReminderTable table);
// ?1 name, ?2 channel, ?3 duration, ?4 start time, ?5 remind, ?6 sound, then ?7 the date for a
// one-off row.
QString insertJustOnce();
QString insertDaily(int weekday);
QString insertWeekly(const std::array<bool, 7> &days);
// ?1 .. ?6 as for inserts, ?7 = ID, then ?8 the date (one-off) or ?8 .. ?14 Monday to Sunday
// as 1 or 0 (weekly).
QString update(ReminderTable table);
// ?1 = ID.
QString remove(ReminderTable table);
// A removed row put back under its old key: ?1 .. ?6 as for inserts, ?7 = ID, then ?8 the date
// of a one-off row, or ?8 .. ?14 the weekday columns of a weekly row, Monday first.
QString restore(ReminderTable table);

// The episode titles of reminders made from a TV guide, in a table of their own keyed by table
// name and ID, so that the reminder tables and the programs reading them stay as they were.
QString createEpisodeTitles();
// ?1 table name, ?2 .. ?3 the span of IDs.
QString episodeTitles();
// ?1 table name, ?2 ID, ?3 the title.
QString setEpisodeTitle();
// ?1 table name, ?2 ID.
QString removeEpisodeTitle();

// SQLite's count of the changes other connections committed to the file (PRAGMA data_version).
QString dataVersion();

} // namespace Statements
