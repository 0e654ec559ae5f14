// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Reminder.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <array>

class ReminderStore;

// One row of the merged reminder list: a one-off or a weekly reminder in a common shape.
struct ListRow
{
    QString showName;
    QString channel;
    QTime startTime;
    int remind = 0;
    QString frequency; // one-off: its date in the user's short form; weekly: the day text
    QDate date;        // one-off rows: the stored date (invalid when it could not be read)
    std::array<bool, 7> days{}; // weekly rows: the ticked weekdays, Monday first
    ReminderTable dbase = ReminderTable::JustOnce;
    qint64 dbid = 0;
};

// Builds, sorts and formats the merged list of both tables.
namespace MergedList {

inline const QString listTodays = QStringLiteral("list todays");
inline const QString listAll = QStringLiteral("list all");

// The rows of a view ("list todays" or "list all"): one-off rows first, then weekly rows, each in
// row order. Throws StoreError for another view name or a rejected statement.
QList<ListRow> makeList(ReminderStore &store, const QString &selection);

// Stable sort by "StartTime" (time value), "Frequency" (one-off rows by date first, then weekly
// rows by their first weekday, Monday first), "ShowName" or "Channel" (text, case-insensitive in
// the user's locale), each followed by " ASC", or by " DESC" for the whole order reversed.
// Throws StoreError for another key.
void sortList(QList<ListRow> &rows, const QString &sortAfter);

// "Mon, Wed's" for the ticked days, Monday first; "'s" when none is ticked.
QString dayText(const std::array<bool, 7> &days);
// "09:05 pm": two-digit hour on the 12-hour clock, minutes, lower-case am/pm.
QString startText(const QTime &time);
// First letter of each blank-separated word upper case, every other letter lower case.
QString properCase(const QString &text);

} // namespace MergedList
