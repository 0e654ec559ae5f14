// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/MergedList.h"

#include <QAbstractTableModel>

// The grid's rows: start, days, name, channel, and the hidden table name and key.
class ReminderListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Starts, Days, ShowName, Channel, DBase, DBID, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(QList<ListRow> rows);
    const ListRow &row(int index) const { return m_rows.at(index); }
    // The row that lists this reminder, or -1.
    int rowOf(ReminderTable table, qint64 id) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // The captions of the sort headers, so screen readers can name each column.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool removeRows(int first, int count, const QModelIndex &parent = QModelIndex()) override;

private:
    QString text(const ListRow &row, int column) const;

    QList<ListRow> m_rows;
};
