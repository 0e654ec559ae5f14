// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "listings/Listing.h"

#include <QAbstractTableModel>

// The programmes a search found, one row each, in the order the listing gives (by start).
class ListingTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Day, Start, End, ChannelName, Title, Episode, ColumnCount };

    explicit ListingTableModel(QObject *parent = nullptr);

    void setEntries(const QList<ListingEntry> &entries);
    const ListingEntry *entry(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<ListingEntry> m_entries;
};
