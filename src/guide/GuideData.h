// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "guide/ReminderMarks.h"
#include "listings/GuideCell.h"
#include "listings/Programme.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

class Listing;
struct ListingEntry;
class ReminderStore;

// What the guide's views draw, read from the listing as they need it: the channels in the
// user's order, each channel's programmes on the chosen day (read when its row is first drawn,
// kept until the day or the listing changes), what is on now and next, and the bell marks.
class GuideData : public QObject
{
    Q_OBJECT

public:
    // listing and store must outlive this.
    GuideData(const Listing &listing, ReminderStore &store, QObject *parent = nullptr);

    // The listing was imported anew: channels, days and cells are read again.
    void reload();
    // The reminders changed: the marks are read again. Throws StoreError.
    void reloadMarks();

    // Channels in the order shown (favourites first), the hidden ones left out.
    const QList<Channel> &channels() const { return m_channels; }
    // Guide ids of the channels the user hides: a search leaves them out too.
    const QStringList &hiddenChannels() const { return m_hidden; }
    void setChannels(const QList<Channel> &channels, const QStringList &hidden = {});
    // Every day a programme is on, also one it only runs into past midnight.
    QList<QDate> days() const { return m_days; }

    QDate day() const { return m_day; }
    void setDay(const QDate &day);
    // The day's span in seconds since 1970 UTC: local midnight to midnight.
    qint64 dayFrom() const { return m_dayFrom; }
    qint64 dayTo() const { return m_dayTo; }

    // The programmes of channel row on the day, by start. Throws ListingError.
    const QList<GuideCell> &cells(int row);
    // What is on at instant on channel row and what follows (at most two). Throws ListingError.
    QList<GuideCell> nowAndNext(int row, qint64 instant);

    // Whether a reminder covers the cell's showing on channel row.
    bool marked(int row, const GuideCell &cell) const;
    QList<Reminder> covering(int row, const GuideCell &cell) const;
    // The same for a programme read whole (a search's results, the selection).
    bool marked(const ListingEntry &entry) const;
    QList<Reminder> covering(const ListingEntry &entry) const;

    const Listing &listing() const { return m_listing; }

signals:
    // Channels, day or listing changed: every view draws anew.
    void changed();
    // Only the marks changed.
    void marksChanged();

private:
    const Listing &m_listing;
    ReminderStore &m_store;
    ReminderMarks m_marks;
    QList<Channel> m_channels;
    QStringList m_hidden;
    QList<QDate> m_days;
    QDate m_day;
    qint64 m_dayFrom = 0;
    qint64 m_dayTo = 0;
    QHash<QString, QList<GuideCell>> m_cells; // by channel id, for m_day
    qint64 m_nowMinute = -1;                   // the minute m_nowNext is for
    QHash<QString, QList<GuideCell>> m_nowNext;
};
