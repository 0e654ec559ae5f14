// SPDX-License-Identifier: GPL-3.0-or-later
#include "guide/GuideData.h"

#include "listings/Listing.h"

GuideData::GuideData(const Listing &listing, ReminderStore &store, QObject *parent)
    : QObject(parent)
    , m_listing(listing)
    , m_store(store)
{
}

void GuideData::reload()
{
    // Both caches are dropped, and m_nowMinute is reset so that nowAndNext reads anew even within
    // the same minute. m_day is kept, and so are its bounds.
    m_days = m_listing.coveredDays();
    m_cells.clear();
    m_nowNext.clear();
    m_nowMinute = -1;
    emit changed();
}

void GuideData::reloadMarks()
{
    m_marks.load(m_store);
    emit marksChanged();
}

void GuideData::setChannels(const QList<Channel> &channels, const QStringList &hidden)
{
    m_channels = channels;
    m_hidden = hidden;
    emit changed();
}

void GuideData::setDay(const QDate &day)
{
    if (day == m_day)
        return;
    m_day = day;
    // The span runs from local midnight to the next local midnight, so a day with a clock change
    // spans 23 or 25 hours.
    m_dayFrom = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
    m_dayTo = QDateTime(day.addDays(1), QTime(0, 0)).toSecsSinceEpoch();
    m_cells.clear();
    emit changed();
}

// row must index channels(). The returned reference points into the cache, which reload and setDay
// clear, so do not keep it past them.
const QList<GuideCell> &GuideData::cells(int row)
{
    const QString &id = m_channels.at(row).id;
    auto found = m_cells.find(id);
    if (found == m_cells.end())
        found = m_cells.insert(id, m_listing.cellsBetween(id, m_dayFrom, m_dayTo));
    return *found;
}

QList<GuideCell> GuideData::nowAndNext(int row, qint64 instant)
{
    // Read again each minute: a programme ends on a minute in every guide we know.
    if (instant / 60 != m_nowMinute) {
        m_nowNext.clear();
        m_nowMinute = instant / 60;
    }
    const QString &id = m_channels.at(row).id;
    auto found = m_nowNext.find(id);
    if (found == m_nowNext.end())
        found = m_nowNext.insert(id, m_listing.nowAndNext(id, instant));
    return *found;
}

bool GuideData::marked(int row, const GuideCell &cell) const
{
    return !covering(row, cell).isEmpty();
}

QList<Reminder> GuideData::covering(int row, const GuideCell &cell) const
{
    const Channel &channel = m_channels.at(row);
    // Reminders made from the listing hold the channel's name (its id when it has none).
    return m_marks.covering(cell.title, channel.name.isEmpty() ? channel.id : channel.name,
                            QDateTime::fromSecsSinceEpoch(cell.start));
}

bool GuideData::marked(const ListingEntry &entry) const
{
    return !covering(entry).isEmpty();
}

QList<Reminder> GuideData::covering(const ListingEntry &entry) const
{
    // The reminder is matched on the channel's name, or on its id when the name is empty, as in
    // the cell overload above.
    return m_marks.covering(entry.title, entry.channelName.isEmpty() ? entry.channelId : entry.channelName, entry.start);
}
