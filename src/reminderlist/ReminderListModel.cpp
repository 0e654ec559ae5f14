// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminderlist/ReminderListModel.h"

// A reset rather than row inserts, since the whole list is replaced; attached views drop their
// selection and current index, so callers set a current row again afterwards.
void ReminderListModel::setRows(QList<ListRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

// Matches table and id together in a linear scan; the first matching row wins, and a miss gives
// -1.
int ReminderListModel::rowOf(ReminderTable table, qint64 id) const
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).dbase == table && m_rows.at(i).dbid == id)
            return static_cast<int>(i);
    }
    return -1;
}

// The table is flat: a valid parent asks for children, and there are none.
int ReminderListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ReminderListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ReminderListModel::data(const QModelIndex &index, int role) const
{
    // Only the row is checked here; an unknown column reaches the default case of text() and shows
    // as an empty string.
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const ListRow &listRow = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return text(listRow, index.column());
    case Qt::ToolTipRole:
        // Long names, channels and day lists are kept whole; the tip shows what the column cuts off.
        if (index.column() == Days || index.column() == ShowName || index.column() == Channel)
            return text(listRow, index.column());
        return QVariant();
    case Qt::TextAlignmentRole:
        // Every cell, the hidden columns included, is left aligned and vertically centred.
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

bool ReminderListModel::removeRows(int first, int count, const QModelIndex &parent)
{
    // Refuses child parents, counts below one and ranges past the end: first 3 with count 2 on 4
    // rows fails, as 5 > 4.
    if (parent.isValid() || first < 0 || count < 1 || first + count > m_rows.size())
        return false;
    // The last row is inclusive, so count 1 at first 3 announces rows 3 to 3.
    beginRemoveRows(parent, first, first + count - 1);
    m_rows.remove(first, count);
    endRemoveRows();
    return true;
}

QString ReminderListModel::text(const ListRow &listRow, int column) const
{
    switch (column) {
    case Starts:
        return MergedList::startText(listRow.startTime);
    case Days:
        return listRow.frequency;
    case ShowName:
        // With an episode title the cell reads the shown name, an en dash, then the title; without
        // one, only the shown name.
        return listRow.episodeTitle.isEmpty()
                   ? MergedList::shownName(listRow.showName)
                   : MergedList::shownName(listRow.showName) + QStringLiteral(" – ") + listRow.episodeTitle;
    case Channel:
        return listRow.channel;
    case DBase:
        return tableName(listRow.dbase);
    case DBID:
        return QString::number(listRow.dbid);
    default:
        return QString();
    }
}

QVariant ReminderListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only the four visible captions are marked for translation; DBase and DBID stay as Latin-1
    // text.
    static const char *const captions[ColumnCount] = {
        QT_TR_NOOP("Starts"), QT_TR_NOOP("Day(s)"), QT_TR_NOOP("Show Name"), QT_TR_NOOP("Channel"), "DBase", "DBID"};
    // Vertical headers, other roles and sections outside 0 to 5 fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section < DBase ? tr(captions[section]) : QString::fromLatin1(captions[section]);
}
