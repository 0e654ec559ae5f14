// SPDX-License-Identifier: GPL-3.0-or-later
#include "tvguide/ListingTableModel.h"

#include <QLocale>

ListingTableModel::ListingTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void ListingTableModel::setEntries(const QList<ListingEntry> &entries)
{
    // The whole list is replaced, so attached views drop their rows and selection and read
    // everything again.
    beginResetModel();
    m_entries = entries;
    endResetModel();
}

const ListingEntry *ListingTableModel::entry(int row) const
{
    // Out-of-range rows give nullptr. The pointer into m_entries is valid only until the next
    // setEntries.
    return row >= 0 && row < m_entries.size() ? &m_entries[row] : nullptr;
}

int ListingTableModel::rowCount(const QModelIndex &parent) const
{
    // Only the invisible root has rows; any valid parent has no children, which keeps the model
    // flat.
    return parent.isValid() ? 0 : int(m_entries.size());
}

int ListingTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ListingTableModel::data(const QModelIndex &index, int role) const
{
    const ListingEntry *row = entry(index.row());
    // Only display and tooltip text is served. The tooltip is the same text as the cell, except in
    // the Title column.
    if (!row || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    // The default locale spells the day and month names.
    const QLocale locale;
    switch (index.column()) {
    case Day:
        return locale.toString(row->start.date(), QStringLiteral("ddd d MMM"));
    // Times as the reminder list shows them.
    case Start:
        // Start and end use a fixed 24-hour "HH:mm", not the locale's time format.
        return row->start.time().toString(QStringLiteral("HH:mm"));
    case End:
        // A programme with no valid stop shows an empty End cell.
        return row->stop.isValid() ? row->stop.time().toString(QStringLiteral("HH:mm")) : QString();
    case ChannelName:
        return row->channelName;
    case Title:
        // The tooltip adds the subtitle, as "title - subtitle"; the cell itself shows the title
        // alone.
        if (role == Qt::ToolTipRole && !row->subTitle.isEmpty())
            return QStringLiteral("%1 - %2").arg(row->title, row->subTitle);
        return row->title;
    case Episode:
        return row->episode;
    default:
        return {};
    }
}

QVariant ListingTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // QT_TR_NOOP only marks the names for translation, and tr() translates them below. The array
    // is indexed by Column, so its order must follow the enum.
    static const char *const names[ColumnCount] = {QT_TR_NOOP("Day"),     QT_TR_NOOP("Start"), QT_TR_NOOP("End"),
                                                   QT_TR_NOOP("Channel"), QT_TR_NOOP("Title"), QT_TR_NOOP("Episode")};
    // Sections outside 0 to ColumnCount-1 have no header text.
    return section >= 0 && section < ColumnCount ? tr(names[section]) : QVariant();
}
