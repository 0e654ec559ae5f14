// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/MergedList.h"

#include "store/ReminderStore.h"
#include "store/ShortTime.h"
#include "store/StoreError.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// Only one-off rows carry a date; weekly rows keep an invalid one, which frequencyKey does not
// read for them.
ListRow listRow(const Reminder &reminder, const QString &frequency)
{
    ListRow row;
    row.date = reminder.table == ReminderTable::JustOnce ? reminder.startDate : QDate();
    row.days = reminder.days;
    row.showName = reminder.showName;
    row.episodeTitle = reminder.episodeTitle;
    row.channel = reminder.channel;
    row.startTime = reminder.startTime;
    row.remind = reminder.remind;
    row.frequency = frequency;
    row.dbase = reminder.table;
    row.dbid = reminder.id;
    return row;
}

QString dateText(const QDate &date)
{
    // A stored date that could not be read is shown as such, not as a blank.
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat)
                          : QCoreApplication::translate("MergedList", "(no date)");
}

// Sorts rows by the precomputed keys, keeping rows with equal keys in their order.
template<typename Key, typename Less>
void stableSortBy(QList<ListRow> &rows, const std::vector<Key> &keys, Less less)
{
    // Sorts positions rather than rows, so keys must be built in row order with one key per row;
    // keys[i] belongs to rows[i] as it was before the sort.
    std::vector<qsizetype> order(static_cast<std::size_t>(rows.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return less(keys[static_cast<std::size_t>(a)], keys[static_cast<std::size_t>(b)]);
    });
    QList<ListRow> sorted;
    sorted.reserve(rows.size());
    for (qsizetype index : order)
        sorted.append(std::move(rows[index]));
    rows = std::move(sorted);
}

void sortByText(QList<ListRow> &rows, QString ListRow::*field)
{
    // A collator in the default locale; a sort key is made once per row, so comparing two rows
    // needs no collation work.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(static_cast<std::size_t>(rows.size()));
    for (const ListRow &row : rows)
        keys.push_back(collator.sortKey(row.*field));
    stableSortBy(rows, keys, [](const QCollatorSortKey &a, const QCollatorSortKey &b) { return a.compare(b) < 0; });
}

// When a show runs: one-off rows by date (a date that could not be read after the others), then
// weekly rows by their first ticked weekday (a row with none last).
std::pair<int, qint64> frequencyKey(const ListRow &row)
{
    // Group 0 sorts by Julian day, so earlier dates come first; group 1 holds every unreadable
    // date, equal among themselves.
    if (row.dbase == ReminderTable::JustOnce)
        return row.date.isValid() ? std::pair<int, qint64>{0, row.date.toJulianDay()} : std::pair<int, qint64>{1, 0};
    const auto first = std::find(row.days.begin(), row.days.end(), true);
    // Index 0 is Monday. With nothing ticked, find returns end, giving index 7, after Sunday's 6;
    // a row ticked Wednesday and Friday gets {2, 2}.
    return {2, first - row.days.begin()};
}

} // namespace

std::optional<MergedList::ListView> MergedList::viewFromText(const QString &text)
{
    // Exact, case-sensitive match against the two names.
    if (text == listTodays)
        return ListView::Todays;
    if (text == listAll)
        return ListView::All;
    return std::nullopt;
}

QString MergedList::viewText(ListView view)
{
    return view == ListView::Todays ? listTodays : listAll;
}

QString MergedList::keyName(SortKey key)
{
    switch (key) {
    case SortKey::StartTime:
        return QStringLiteral("StartTime");
    case SortKey::Frequency:
        return QStringLiteral("Frequency");
    case SortKey::ShowName:
        return QStringLiteral("ShowName");
    case SortKey::Channel:
        // Channel breaks out of the switch so that the function has a return on every path.
        break;
    }
    return QStringLiteral("Channel");
}

std::optional<MergedList::SortOrder> MergedList::sortFromText(const QString &text)
{
    // The key is the text before the first blank and the direction is everything after it, so
    // "StartTime ASC" works, but two blanks leave " ASC" as the direction, and that is refused.
    const QString field = text.section(QLatin1Char(' '), 0, 0);
    const QString direction = text.section(QLatin1Char(' '), 1);
    if (direction != QLatin1String("ASC") && direction != QLatin1String("DESC"))
        return std::nullopt;
    // Each key's name is compared with keyName(), so the parse and sortText() always agree.
    for (SortKey key : {SortKey::StartTime, SortKey::Frequency, SortKey::ShowName, SortKey::Channel}) {
        if (field == keyName(key))
            return SortOrder{key, direction == QLatin1String("DESC")};
    }
    return std::nullopt;
}

QString MergedList::sortText(SortOrder order)
{
    return keyName(order.key) + (order.descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
}

QList<ListRow> MergedList::makeList(ReminderStore &store, const QString &selection)
{
    // Unknown view names are refused before the store is asked for anything.
    const std::optional<ListView> view = viewFromText(selection);
    if (!view)
        throw StoreError(
            QCoreApplication::translate("MergedList", "There is no reminder list called \"%1\".").arg(selection));
    return makeList(store, *view);
}

QList<ListRow> MergedList::makeList(ReminderStore &store, ListView view)
{
    const bool todays = view == ListView::Todays;
    // Both queries run before any row is built; a StoreError from either leaves nothing returned.
    const QList<Reminder> once = todays ? store.todaysJustOnce() : store.allJustOnce();
    const QList<Reminder> weekly = todays ? store.todaysWeekly() : store.allWeekly();
    QList<ListRow> rows;
    rows.reserve(once.size() + weekly.size());
    for (const Reminder &reminder : once)
        rows.append(listRow(reminder, dateText(reminder.startDate)));
    // Weekly rows show the day text in place of a date.
    for (const Reminder &reminder : weekly)
        rows.append(listRow(reminder, dayText(reminder.days)));
    return rows;
}

void MergedList::sortList(QList<ListRow> &rows, const QString &sortAfter)
{
    const std::optional<SortOrder> order = sortFromText(sortAfter);
    if (!order)
        throw StoreError(
            QCoreApplication::translate("MergedList", "The reminder list cannot be sorted by \"%1\".").arg(sortAfter));
    sortList(rows, *order);
}

void MergedList::sortList(QList<ListRow> &rows, SortOrder order)
{
    switch (order.key) {
    case SortKey::StartTime: {
        std::vector<int> keys;
        keys.reserve(static_cast<std::size_t>(rows.size()));
        for (const ListRow &row : rows)
            keys.push_back(row.startTime.isValid() ? row.startTime.msecsSinceStartOfDay() : -1);
        stableSortBy(rows, keys, std::less<int>());
        break;
    }
    case SortKey::Frequency: {
        std::vector<std::pair<int, qint64>> keys;
        keys.reserve(static_cast<std::size_t>(rows.size()));
        for (const ListRow &row : rows)
            keys.push_back(frequencyKey(row));
        stableSortBy(rows, keys, std::less<std::pair<int, qint64>>());
        break;
    }
    case SortKey::ShowName:
        sortByText(rows, &ListRow::showName);
        break;
    case SortKey::Channel:
        sortByText(rows, &ListRow::channel);
        break;
    }
    // The whole ascending result is reversed, so rows with equal keys also come out in reverse
    // order.
    if (order.descending)
        std::reverse(rows.begin(), rows.end());
}

QString MergedList::dayText(const std::array<bool, 7> &days)
{
    const QLocale locale;
    QString text;
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (days[i])
            text += QStringLiteral(", ") + locale.dayName(static_cast<int>(i) + 1, QLocale::ShortFormat);
    }
    //: The weekdays a weekly reminder is on ("Mon, Wed"), as the list shows them.
    return QCoreApplication::translate("MergedList", "%1's").arg(text.mid(2)).trimmed();
}

// Formatting is left wholly to ShortTime::text.
QString MergedList::startText(const QTime &time, const QLocale &locale)
{
    return ShortTime::text(time, locale);
}

QString MergedList::properCase(const QString &text)
{
    // Lowering first means that capitals inside a word are lost: "o'NEIL" gives "O'neil", as the
    // apostrophe neither starts nor resets a word.
    QString result = text.toLower();
    bool wordStart = true;
    for (QChar &c : result) {
        // Only whitespace starts a new word; punctuation between letters does not.
        if (c.isSpace()) {
            wordStart = true;
        } else if (c.isLetterOrNumber()) {
            if (wordStart)
                c = c.toUpper();
            wordStart = false;
        }
        // Marks before a word, "(" or a quote, leave its first letter to come.
    }
    return result;
}

// "late news" becomes "Late News", while "late NEWS" is left as typed.
QString MergedList::shownName(const QString &name)
{
    // Only a name without any capital was typed without care for its letters.
    return name == name.toLower() ? properCase(name) : name;
}
