// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Reminder.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <array>
#include <optional>

class ReminderStore;

// One row of the merged reminder list: a one-off or a weekly reminder in a common shape.
struct ListRow
{
    QString showName;
    QString episodeTitle; // of a reminder made from a TV guide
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

// Today's shows still to come, or every reminder.
enum class ListView { Todays, All };
// StartTime: the time value. Frequency: one-off rows by date first, then weekly rows by their
// first weekday, Monday first. ShowName, Channel: text, case-insensitive in the user's locale.
enum class SortKey { StartTime, Frequency, ShowName, Channel };
struct SortOrder
{
    SortKey key = SortKey::StartTime;
    bool descending = false; // the whole ascending order reversed
};

// The text forms of the list's routines: "list todays" / "list all", and a key name followed by
// " ASC" or " DESC" ("StartTime ASC"). nullopt for other text.
inline const QString listTodays = QStringLiteral("list todays");
inline const QString listAll = QStringLiteral("list all");
std::optional<ListView> viewFromText(const QString &text);
QString viewText(ListView view);
std::optional<SortOrder> sortFromText(const QString &text);
QString sortText(SortOrder order);
QString keyName(SortKey key); // "StartTime", "Frequency", "ShowName", "Channel"

// The rows of a view: one-off rows first, then weekly rows, each in row order. Throws StoreError
// for a rejected statement (and, for the text form, another view name).
QList<ListRow> makeList(ReminderStore &store, ListView view);
QList<ListRow> makeList(ReminderStore &store, const QString &selection);

// Stable sort. Throws StoreError for text that names no order.
void sortList(QList<ListRow> &rows, SortOrder order);
void sortList(QList<ListRow> &rows, const QString &sortAfter);

// "Mon, Wed's" for the ticked days, Monday first; "'s" when none is ticked.
QString dayText(const std::array<bool, 7> &days);
// "09:05 pm": two-digit hour on the 12-hour clock, minutes, lower-case am/pm.
QString startText(const QTime &time);
// First letter of each blank-separated word upper case, every other letter lower case.
QString properCase(const QString &text);

} // namespace MergedList
