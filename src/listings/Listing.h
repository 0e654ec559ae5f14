// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "listings/GuideCell.h"
#include "listings/Programme.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

class SqlCipherDatabase;

// One programme of the listing as a panel shows it; times in local time.
struct ListingEntry
{
    qint64 id = 0; // its key in this listing, valid until the next import
    QString channelId;
    QString channelName;
    QDateTime start;
    QDateTime stop; // invalid when the guide does not say
    QString title;
    QString subTitle;
    QString episode;
    QStringList categories;
    QString description;
    Novelty novelty = Novelty::Unknown;
};

struct ListingQuery
{
    // Words, each matched as the start of a word of the title, sub-title or channel name,
    // ignoring case and accents ("cafe cr" finds "Café Crème"). Empty: every programme.
    QString text;
    QDate day;         // programmes starting on this local day; invalid: any day
    QString channelId; // empty: every channel
    int limit = 500;   // at most this many entries read whole; the rest by Listing::entries()
    // Valid: programmes that have ended by then are left out (those on at that time are kept).
    QDateTime hideEndedAt;
    // Guide ids of channels whose programmes are left out (the ones the user hides).
    QStringList hiddenChannels;
};

struct ListingResult
{
    QList<ListingEntry> entries; // the first matches, sorted by start, then channel in the guide's order
    // The ids of the matches, in the same order. When every programme from some start on matches
    // (no words, or words every channel's name has), those are not listed one by one: restFrom
    // is the id they begin at (Listing::entriesFrom reads them), after the ones listed.
    QList<qint64> matches;
    std::optional<qint64> restFrom;
    int total = 0; // every match, also those beyond the limit
};

// The current listing, read from the cache file. Searches throw ListingError when the file
// cannot be read; a missing file is an empty listing.
class Listing
{
public:
    explicit Listing(const QString &path);
    ~Listing();

    QString path() const { return m_path; }
    // Opens the file again: after an import has put a new one in place.
    void reload();
    bool isEmpty() const { return !m_db; }
    // Lets go of the pages earlier reads keep in memory; they are read again when needed.
    void releaseMemory() const;

    // Finds every match in one read of the file, and reads the first query.limit of them whole.
    ListingResult search(const ListingQuery &query) const;
    // The programmes of ids (from a search of this listing) in their order; one read of the file.
    QList<ListingEntry> entries(const QList<qint64> &ids) const;
    // At most count programmes from id on, in order (a search's restFrom).
    QList<ListingEntry> entriesFrom(qint64 id, int count) const;
    std::optional<ListingEntry> programme(qint64 id) const;
    // Channels by name, and the local days that programmes start on (only those).
    QList<Channel> channels() const;
    QList<QDate> days() const { return daysWith(false); }
    // The local days programmes are on: those they start on and those after midnight they run
    // into (a late film's next morning, each day of a marathon).
    QList<QDate> coveredDays() const { return daysWith(true); }
    // The guide file the listing was imported from.
    QString sourceFile() const;
    // When the cache file is from another version of the schema (it reads as no listing): the
    // guide file it was imported from, to import again. Empty otherwise.
    QString outdatedSource() const { return m_outdatedSource; }
    // Coming programmes (starting after now) whose title is title, ignoring case, accents and
    // spacing; only on channelId unless that is empty. Sorted by start.
    QList<ListingEntry> comingWithTitle(const QString &title, const QString &channelId, const QDateTime &now) const;
    // Whether the listing has a programme with this identity (channel, start instant, title key).
    bool hasProgramme(const QString &channelId, qint64 startUtc, const QString &titleKey) const;
    // The time a channel's programmes cover: the first start and the last stop (or start, when
    // the last has no stop); nullopt when it has no programme.
    std::optional<std::pair<qint64, qint64>> channelSpan(const QString &channelId) const;

    // The programmes of channelId that are on at some time in [from, to) (seconds since 1970
    // UTC), by start, however long they last (a marathon of more than a day shows on each day).
    QList<GuideCell> cellsBetween(const QString &channelId, qint64 from, qint64 to) const;
    // The programme of channelId on at instant, if any, then the one after it (or the first
    // starting after instant): at most two cells.
    QList<GuideCell> nowAndNext(const QString &channelId, qint64 instant) const;

private:
    QList<QDate> daysWith(bool runningOn) const;
    // The earliest start of a programme that may still be on at instant.
    qint64 earliestStartOn(qint64 instant) const;

    QString m_path;
    // The stops of the programmes that may be on at the times in [m_stopsFrom, m_stopsTo), by
    // id: which matches have ended is looked up here, not read row by row at every search.
    const QList<std::pair<qint64, qint64>> &stopsAround(qint64 instant) const;
    // How many programmes start before the stops read by stopsAround, and in all: counted once
    // (for each span, for each file), not at every search.
    qint64 countBeforeStops() const;
    qint64 countAll() const;

    std::unique_ptr<SqlCipherDatabase> m_db;
    std::optional<qint64> m_longest; // seconds; unknown in files written before it was kept
    QString m_outdatedSource;
    mutable QList<std::pair<qint64, qint64>> m_stops;
    mutable qint64 m_stopsFrom = 0;
    mutable qint64 m_stopsTo = 0;
    mutable qint64 m_countBeforeStops = -1;
    mutable qint64 m_countAll = -1;
};
