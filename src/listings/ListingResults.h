// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "listings/Listing.h"

#include <QAbstractTableModel>

// The programmes a search found, one row each, in the listing's order (by start). Every match is
// found and counted at once; rows are read whole a page at a time, as a view scrolls to them
// (canFetchMore / fetchMore), so every match is reachable without reading them all.
class ListingResults : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Day, Start, End, ChannelName, Title, Episode, ColumnCount };
    // Rows read whole at a time.
    static constexpr int pageSize = 200;

    // listing must outlive this.
    explicit ListingResults(const Listing &listing, QObject *parent = nullptr);

    // Searches anew (query.limit is the page size). Throws ListingError, and then holds no rows.
    void search(ListingQuery query);
    // No rows: before the first search, or when the listing has changed.
    void clear();
    // Every match, also those not read yet.
    int total() const { return m_total; }
    const ListingEntry *entry(int row) const;

    // "1 programme", "1,234 programmes"
    static QString countText(int total);
    // Texts as wide as the widest the column shows (its title for Title and ChannelName): a view
    // sizes the column by them once, not by the rows at every search.
    static QStringList widestTexts(Column column);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

signals:
    // A page could not be read (the listing file went bad meanwhile); no more are read.
    void readFailed(const QString &message);

private:
    static QString headerText(Column column);

    const Listing &m_listing;
    // The matches as the search gave them: listed, then every programme from an id on.
    QList<qint64> m_matches;
    std::optional<qint64> m_restFrom;
    int m_total = 0;
    QList<ListingEntry> m_entries; // the first pages
    bool m_failed = false;
};
