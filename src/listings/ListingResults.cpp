// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/ListingResults.h"

#include "listings/ListingError.h"

#include <QLocale>

namespace {
const QString dayFormat = QStringLiteral("ddd d MMM");
// Times as the reminder list shows them.
const QString timeFormat = QStringLiteral("HH:mm");
} // namespace

ListingResults::ListingResults(const Listing &listing, QObject *parent)
    : QAbstractTableModel(parent)
    , m_listing(listing)
{
}

void ListingResults::search(ListingQuery query)
{
    // The first page of entries comes with the search itself.
    query.limit = pageSize;
    ListingResult result;
    // On a failure the rows of the previous search go too, so the view never shows results of a
    // query that failed.
    try {
        result = m_listing.search(query);
    } catch (const ListingError &) {
        clear();
        throw;
    }
    beginResetModel();
    m_matches = std::move(result.matches);
    m_restFrom = result.restFrom;
    m_total = result.total;
    m_entries = std::move(result.entries);
    // A new search lifts the stop that a failed page read set.
    m_failed = false;
    endResetModel();
}

void ListingResults::clear()
{
    beginResetModel();
    m_matches.clear();
    m_restFrom.reset();
    m_total = 0;
    m_entries.clear();
    m_failed = false;
    endResetModel();
}

const ListingEntry *ListingResults::entry(int row) const
{
    return row >= 0 && row < m_entries.size() ? &m_entries[row] : nullptr;
}

bool ListingResults::canFetchMore(const QModelIndex &parent) const
{
    // Only the top level has rows. Paging stops after a failure, or once the rows read reach the
    // total.
    return !parent.isValid() && !m_failed && m_entries.size() < m_total;
}

void ListingResults::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    QList<ListingEntry> page;
    try {
        // The listed ids come first, a page at a time: with 500 ids and 200 rows read, ids 200 to
        // 399 are read next.
        if (m_entries.size() < m_matches.size()) {
            page = m_listing.entries(m_matches.mid(m_entries.size(), pageSize));
        } else {
            // Past the listed ones: the programmes after the last one read (or from the start).
            const qint64 after = m_entries.size() > m_matches.size() ? m_entries.constLast().id + 1 : *m_restFrom;
            page = m_listing.entriesFrom(after, std::min(pageSize, m_total - static_cast<int>(m_entries.size())));
        }
    } catch (const ListingError &error) {
        // Setting m_failed makes canFetchMore() false, so a bad file is not read again at every
        // scroll.
        m_failed = true;
        emit readFailed(error.message());
        return;
    }
    // A row gone since the search (a new listing not yet searched) ends the pages.
    if (page.isEmpty()) {
        m_failed = true;
        return;
    }
    const int first = static_cast<int>(m_entries.size());
    // With 400 rows and a page of 200, rows 400 to 599 are announced.
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(page.size()) - 1);
    m_entries += page;
    endInsertRows();
}

QString ListingResults::countText(int total)
{
    // Exactly one gets its own wording; any other count goes through %Ln, which uses the locale's
    // digit grouping.
    return total == 1 ? tr("1 programme") : tr("%Ln programmes", nullptr, total);
}

QStringList ListingResults::widestTexts(Column column)
{
    QStringList texts{headerText(column)};
    const QLocale locale;
    switch (column) {
    case Day:
        // Every weekday in every month, on two-digit days.
        for (int month = 1; month <= 12; ++month) {
            for (int day = 22; day <= 28; ++day)
                texts << locale.toString(QDate(2026, month, day), dayFormat);
        }
        break;
    case Start:
    case End:
        texts << QStringLiteral("00:00") << QStringLiteral("22:58");
        break;
    case Episode:
        texts << QStringLiteral("S10 E100");
        break;
    default:
        break;
    }
    return texts;
}

QString ListingResults::headerText(Column column)
{
    switch (column) {
    case Day:
        return tr("Day");
    case Start:
        return tr("Start");
    case End:
        return tr("End");
    case ChannelName:
        return tr("Channel");
    case Title:
        return tr("Title");
    case Episode:
        return tr("Episode");
    default:
        return {};
    }
}

int ListingResults::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

int ListingResults::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ListingResults::data(const QModelIndex &index, int role) const
{
    const ListingEntry *row = entry(index.row());
    // Rows out of range and roles other than display and tooltip stay empty.
    if (!row || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    switch (index.column()) {
    case Day:
        return QLocale().toString(row->start.date(), dayFormat);
    case Start:
        return row->start.time().toString(timeFormat);
    case End:
        // A programme with no stop shows an empty end cell.
        return row->stop.isValid() ? row->stop.time().toString(timeFormat) : QString();
    case ChannelName:
        return row->channelName;
    case Title:
        // Only the tooltip joins the subtitle to the title, so the cell stays short.
        if (role == Qt::ToolTipRole && !row->subTitle.isEmpty())
            return QStringLiteral("%1 - %2").arg(row->title, row->subTitle);
        return row->title;
    case Episode:
        return row->episode;
    default:
        return {};
    }
}

QVariant ListingResults::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only column titles of the horizontal header, for sections inside ColumnCount.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return headerText(static_cast<Column>(section));
}
