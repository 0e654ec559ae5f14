// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/Listing.h"

#include "listings/ListingError.h"
#include "listings/ListingSchema.h"
#include "listings/Log.h"
#include "listings/TextMatch.h"
#include "platform/core/SqlCipherDatabase.h"
#include "platform/core/SqlCipherError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QVariant>
#include <algorithm>
#include <iterator>
#include <limits>

namespace {

const QString entryColumns = QStringLiteral(
    "p.ord, c.guide_id, c.name, p.start, p.stop, p.title, p.sub_title, p.episode, p.categories, p.description, p.novelty");

// Reads one row selected with entryColumns, by column position, so the order of entryColumns and
// the indexes here must change together. Start and stop are stored as seconds since 1970 and
// become local QDateTimes. A NULL stop leaves e.stop invalid.
ListingEntry readEntry(const SqlCipherStatement &s)
{
    ListingEntry e;
    e.id = s.integer(0);
    e.channelId = s.text(1);
    e.channelName = s.text(2);
    e.start = QDateTime::fromSecsSinceEpoch(s.integer(3));
    if (!s.isNull(4))
        e.stop = QDateTime::fromSecsSinceEpoch(s.integer(4));
    e.title = s.text(5);
    e.subTitle = s.text(6);
    e.episode = s.text(7);
    e.categories = ListingSchema::splitCategories(s.text(8));
    e.description = s.text(9);
    const qint64 novelty = s.integer(10);
    // Any stored value other than those of New and Repeat, including NULL read as an integer, maps
    // to Novelty::Unknown.
    e.novelty = novelty == static_cast<qint64>(Novelty::New)      ? Novelty::New
                : novelty == static_cast<qint64>(Novelty::Repeat) ? Novelty::Repeat
                                                                   : Novelty::Unknown;
    return e;
}

// A WHERE clause with its values, bound in order as ?1, ?2, ...
struct Conditions
{
    QStringList clauses;
    QVariantList values;

    // The value is appended first, so values.size() is its 1-based index. For example, after one
    // earlier add, "p.start > @" becomes "p.start > ?2". Every '@' in the clause gets that same
    // number, so a clause may use its value more than once.
    void add(const QString &clause, const QVariant &value)
    {
        values << value;
        clauses << QString(clause).replace(QLatin1Char('@'), QStringLiteral("?%1").arg(values.size()));
    }
    QString where() const
    {
        // With no clauses this gives an empty string, so callers can append it to a query without
        // checking.
        return clauses.isEmpty() ? QString() : QStringLiteral(" WHERE ") + clauses.join(QStringLiteral(" AND "));
    }
    void bind(SqlCipherStatement &statement) const
    {
        for (qsizetype i = 0; i < values.size(); ++i) {
            const int index = static_cast<int>(i + 1);
            // Only qint64 values (QMetaType::LongLong) bind as integers; a value of any other type
            // binds as its string form.
            if (values[i].typeId() == QMetaType::LongLong)
                statement.bind(index, values[i].toLongLong());
            else
                statement.bind(index, values[i].toString());
        }
    }
};

// Turns a database error into a ListingError naming the file. It never returns, so the trailing
// returns after the catch blocks are never reached through it.
[[noreturn]] void unreadable(const QString &path, const SqlCipherError &error)
{
    throw ListingError(QCoreApplication::translate("Listing", "The listing \"%1\" cannot be read: %2")
                           .arg(QDir::toNativeSeparators(path), error.message()));
}

qint64 dayStart(const QDate &day)
{
    // Local midnight of the day, so a day is 23 or 25 hours long across a daylight-saving change.
    return QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
}

} // namespace

Listing::Listing(const QString &path)
    : m_path(path)
{
    // A missing, outdated or unopenable file does not throw here; the listing is simply empty.
    reload();
}

Listing::~Listing() = default;

void Listing::reload()
{
    // Every cached value is cleared before opening, so nothing from the previous file survives
    // even when the new one fails to open.
    m_db.reset();
    m_stops.clear();
    m_stopsFrom = m_stopsTo = 0;
    // -1 marks a count as not yet read.
    m_countBeforeStops = m_countAll = -1;
    m_outdatedSource.clear();
    m_longest.reset();
    // A missing file leaves m_db null, which isEmpty() reports.
    if (!QFileInfo::exists(m_path))
        return;
    try {
        auto db = std::make_unique<SqlCipherDatabase>(m_path, QString(), SqlCipherDatabase::Mode::ExistingFile);
        // A cache from another version, or not a listing at all, reads as no listing.
        if (ListingSchema::isCurrent(*db)) {
            // Repeated searches (typing) find their pages in memory.
            db->execute(QStringLiteral("PRAGMA cache_size=-16000"));
            // Read while db is still local; it stays nullopt when the file does not record it, and
            // earliestStartOn then gives no lower bound.
            m_longest = ListingSchema::longestProgramme(*db);
            // m_db is set only after every step above has succeeded, so a throw leaves the listing
            // empty.
            m_db = std::move(db);
        } else {
            // The outdated database is closed when db goes out of scope; only its source path is
            // kept.
            m_outdatedSource = ListingSchema::sourceFile(*db);
            qCInfo(lcListings) << "The listing cache" << m_path << "is from another version; it reads as no listing";
        }
    } catch (const SqlCipherError &error) {
        qCWarning(lcListings) << "The listing cache" << m_path << "cannot be opened; it reads as no listing:" << error.what();
        m_db.reset();
    }
}

void Listing::releaseMemory() const
{
    if (m_db)
        m_db->releaseMemory();
}

namespace {

using Ords = QList<qint64>; // sorted

// Collects column 0 of every remaining row. The result is sorted only when the statement orders
// its rows.
Ords steppedOrds(SqlCipherStatement &statement)
{
    Ords ords;
    while (statement.step())
        ords << statement.integer(0);
    return ords;
}

// Programmes holding a word starting with each of words in title or sub-title.
Ords textOrds(SqlCipherDatabase &db, const QStringList &words, qint64 firstOrd, qint64 lastOrd)
{
    SqlCipherStatement s = db.prepare(QStringLiteral(
        "SELECT docid FROM programme_words WHERE programme_words MATCH ?1 AND docid BETWEEN ?2 AND ?3 ORDER BY docid"));
    // docid in programme_words is the programme's ord. The BETWEEN bounds keep the matches to the
    // searched range, and ORDER BY keeps them sorted for the set operations below.
    s.bind(1, TextMatch::prefixQuery(words));
    s.bind(2, firstOrd);
    s.bind(3, lastOrd);
    return steppedOrds(s);
}

QList<qint64> channelsWithWord(SqlCipherDatabase &db, const QString &word)
{
    // Keys of the channels whose name has a word starting with word. An empty result means the
    // word can only match titles or sub-titles.
    SqlCipherStatement s = db.prepare(QStringLiteral("SELECT docid FROM channel_words WHERE channel_words MATCH ?1"));
    s.bind(1, TextMatch::prefixQuery({word}));
    return steppedOrds(s);
}

// Programmes on any of channels starting in [from, to).
Ords channelOrds(SqlCipherDatabase &db, const QList<qint64> &channels, qint64 from, qint64 to)
{
    // One statement serves every channel and is reset between channels. Each channel's rows form a
    // separate run, so the concatenation is sorted at the end. The range is on start seconds, not
    // on ords.
    SqlCipherStatement s = db.prepare(QStringLiteral("SELECT ord FROM programme WHERE channel=?1 AND start>=?2 AND start<?3"));
    Ords ords;
    for (qint64 channel : channels) {
        s.bind(1, channel);
        s.bind(2, from);
        s.bind(3, to);
        ords += steppedOrds(s);
        s.reset();
    }
    std::sort(ords.begin(), ords.end());
    return ords;
}

// The statements of one search see one state of the file and take its lock once.
class ReadTransaction
{
public:
    explicit ReadTransaction(SqlCipherDatabase &db)
        : m_db(db)
    {
        // Opened in the constructor and committed in the destructor, so every exit from a search,
        // including a throw, ends the read. Copies are deleted so the COMMIT runs once.
        m_db.execute(QStringLiteral("BEGIN"));
    }
    ~ReadTransaction()
    {
        // Ending a read changes nothing, so there is nothing to report when it fails.
        try {
            // A destructor must not throw: during unwinding from another error that would end the
            // program. So the failure is only logged.
            m_db.execute(QStringLiteral("COMMIT"));
        } catch (const SqlCipherError &error) {
            qCWarning(lcListings) << "Ending a read of the listing failed:" << error.what();
        }
    }
    ReadTransaction(const ReadTransaction &) = delete;
    ReadTransaction &operator=(const ReadTransaction &) = delete;

private:
    SqlCipherDatabase &m_db;
};

// Looks up each ord on its own and keeps the order of ords. An ord with no row is skipped
// silently, so the result can be shorter than ords.
QList<ListingEntry> readEntries(SqlCipherDatabase &db, const Ords &ords)
{
    QList<ListingEntry> result;
    result.reserve(ords.size());
    SqlCipherStatement row = db.prepare(QStringLiteral("SELECT ") + entryColumns
                                        + QStringLiteral(" FROM programme p JOIN channel c ON c.id = p.channel WHERE p.ord=?1"));
    for (qint64 ord : ords) {
        row.bind(1, ord);
        if (row.step())
            result << readEntry(row);
        row.reset();
    }
    return result;
}

QList<ListingEntry> readEntriesFrom(SqlCipherDatabase &db, qint64 ord, int count)
{
    QList<ListingEntry> result;
    SqlCipherStatement rows = db.prepare(QStringLiteral("SELECT ") + entryColumns
                                         + QStringLiteral(" FROM programme p JOIN channel c ON c.id = p.channel WHERE p.ord>=?1 ORDER BY p.ord LIMIT ?2"));
    rows.bind(1, ord);
    // count becomes the LIMIT. Rows come in ord order starting at ord, whether or not ord itself
    // exists.
    rows.bind(2, qint64(count));
    while (rows.step())
        result << readEntry(rows);
    return result;
}

// These three need both inputs sorted ascending and return sorted output. For example, with
// {1,3,5} and {3,4,5}: intersected gives {3,5}, united gives {1,3,4,5}, and without gives {1}.
Ords intersected(const Ords &a, const Ords &b)
{
    Ords out;
    std::set_intersection(a.cbegin(), a.cend(), b.cbegin(), b.cend(), std::back_inserter(out));
    return out;
}

Ords united(const Ords &a, const Ords &b)
{
    Ords out;
    std::set_union(a.cbegin(), a.cend(), b.cbegin(), b.cend(), std::back_inserter(out));
    return out;
}

Ords without(const Ords &a, const Ords &b)
{
    Ords out;
    std::set_difference(a.cbegin(), a.cend(), b.cbegin(), b.cend(), std::back_inserter(out));
    return out;
}

// The channel table's keys of the hidden guide ids, and of the other channels.
std::pair<QList<qint64>, QList<qint64>> hiddenAndShown(SqlCipherDatabase &db, const QStringList &hiddenIds)
{
    const QSet<QString> hidden(hiddenIds.cbegin(), hiddenIds.cend());
    std::pair<QList<qint64>, QList<qint64>> result;
    SqlCipherStatement s = db.prepare(QStringLiteral("SELECT id, guide_id FROM channel"));
    while (s.step())
        (hidden.contains(s.text(1)) ? result.first : result.second) << s.integer(0);
    return result;
}

} // namespace

// Programme ords follow the order of start (see ListingSchema::ordsPerSecond): a day is a range
// of ords, and the word indexes give matches in that order. So matches are found as ords without
// reading programme rows, counted, and only the first ones read whole. A typed word matches a
// programme by its title or sub-title, or by its channel's name.
ListingResult Listing::search(const ListingQuery &query) const
{
    ListingResult result;
    // No database: an empty result with total 0, not an error.
    if (!m_db)
        return result;
    try {
        const ReadTransaction read(*m_db);
        // The widest range is divided by ordsPerSecond so that its ords, at ordsPerSecond per
        // second, still fit in qint64.
        qint64 from = std::numeric_limits<qint64>::min() / ListingSchema::ordsPerSecond;
        qint64 to = std::numeric_limits<qint64>::max() / ListingSchema::ordsPerSecond;
        if (query.day.isValid()) {
            from = dayStart(query.day);
            to = dayStart(query.day.addDays(1));
        }
        const bool hideEnded = query.hideEndedAt.isValid();
        const qint64 now = hideEnded ? query.hideEndedAt.toSecsSinceEpoch() : 0;
        // What started longer before now than the longest programme lasts has ended.
        if (hideEnded)
            from = std::max(from, earliestStartOn(now));
        // For example, a chosen day that ended more than the longest programme before now leaves
        // nothing to find.
        if (from >= to)
            return result;
        // firstOrd and lastOrd bound, inclusively, the ords of programmes starting in [from, to).
        const qint64 firstOrd = ListingSchema::firstOrd(from);
        const qint64 lastOrd = ListingSchema::firstOrd(to) - 1;

        // Words no channel name has are matched together in one query of the word index. A word
        // every channel's name has matches every programme, so it narrows nothing.
        QStringList textOnly;
        QList<std::pair<QString, QList<qint64>>> channelWords;
        qint64 channelCount = -1;
        for (const QString &word : TextMatch::words(query.text)) {
            const QList<qint64> channels = channelsWithWord(*m_db, word);
            if (channels.isEmpty()) {
                textOnly << word;
                continue;
            }
            // The channel count is read at most once per search, and only when some word matches a
            // channel name.
            if (channelCount < 0) {
                SqlCipherStatement count = m_db->prepare(QStringLiteral("SELECT count(*) FROM channel"));
                channelCount = count.step() ? count.integer(0) : 0;
            }
            // For example, with 12 channels all named "… TV", the word "tv" matches all 12 and is
            // dropped.
            if (channels.size() < channelCount)
                channelWords.append({word, channels});
        }
        // An empty optional means no condition has narrowed the matches yet (everything matches).
        // An empty list means nothing matches.
        std::optional<Ords> matches;
        // The first set of ords is taken as it is; each later one is intersected with it.
        const auto narrow = [&](const Ords &ords) { matches = matches ? intersected(*matches, ords) : ords; };
        if (!textOnly.isEmpty())
            narrow(textOrds(*m_db, textOnly, firstOrd, lastOrd));
        for (const auto &[word, channels] : channelWords)
            narrow(united(textOrds(*m_db, {word}, firstOrd, lastOrd), channelOrds(*m_db, channels, from, to)));
        if (!query.channelId.isEmpty()) {
            SqlCipherStatement channel = m_db->prepare(QStringLiteral("SELECT id FROM channel WHERE guide_id=?1"));
            channel.bind(1, query.channelId);
            // An unknown channelId narrows to an empty list, so nothing matches.
            narrow(channel.step() ? channelOrds(*m_db, {channel.integer(0)}, from, to) : Ords());
        }
        // Hidden channels are left out before anything is counted or read, so the total and the
        // pages agree. Every programme from a start on is then no longer a match, so the counts
        // kept for that are not used. Whichever side has fewer channels is read from the index.
        if (!query.hiddenChannels.isEmpty()) {
            const auto [hidden, shown] = hiddenAndShown(*m_db, query.hiddenChannels);
            if (!hidden.isEmpty()) {
                // When matches is still unset, the shown side is used even if it is larger. This
                // turns matches into a list, so the whole-listing path below is not taken.
                if (matches && hidden.size() < shown.size())
                    matches = without(*matches, channelOrds(*m_db, hidden, from, to));
                else
                    narrow(channelOrds(*m_db, shown, from, to));
            }
        }
        // Of the programmes started by now, those still on; the ones to come all are.
        const qint64 coming = hideEnded ? ListingSchema::firstOrd(now + 1) : firstOrd;
        // stops is sorted by ord. An ord before coming that is missing from stops started before
        // the earliest start still on at now, so it has ended. A programme without a stop counts
        // as stopping one second after its start.
        const auto hasEnded = [&](qint64 ord) {
            if (!hideEnded || ord >= coming)
                return false;
            const QList<std::pair<qint64, qint64>> &stops = stopsAround(now);
            const auto found = std::lower_bound(stops.cbegin(), stops.cend(), std::pair(ord, std::numeric_limits<qint64>::min()));
            return found == stops.cend() || found->first != ord || found->second <= now;
        };
        if (!matches && !query.day.isValid()) {
            // Every programme from firstOrd on: the ones started by now still on are listed, the
            // rest counted (from the counts kept, without stepping through them) and read by page.
            qint64 total = countAll();
            if (hideEnded) {
                const QList<std::pair<qint64, qint64>> &stops = stopsAround(now);
                // The programmes started by now (before coming), within the range, and still on
                // are listed one by one.
                for (const auto &[ord, stop] : stops) {
                    if (ord < coming && ord >= firstOrd && stop > now)
                        result.matches << ord;
                }
                const auto startedByNow = std::lower_bound(stops.cbegin(), stops.cend(), std::pair(coming, std::numeric_limits<qint64>::min()));
                // stopsAround must run before countBeforeStops, because it resets that count when
                // it reads a new window. The two terms together count every ord before coming. For
                // example, 10000 programmes, 8000 before the window and 50 in it started by now,
                // 12 of them still on: total = 10000 − 8050 + 12 = 1962.
                total -= countBeforeStops() + (startedByNow - stops.cbegin());
            }
            result.restFrom = coming;
            result.total = static_cast<int>(result.matches.size() + total);
            // std::clamp makes a negative limit read nothing instead of failing in first().
            result.entries = readEntries(*m_db, result.matches.first(std::clamp<qsizetype>(query.limit, 0, result.matches.size())));
            if (result.entries.size() < query.limit)
                result.entries += readEntriesFrom(*m_db, coming, query.limit - static_cast<int>(result.entries.size()));
            return result;
        }
        if (!matches) {
            // Only a day or the hidden-ended filter is left, so every ord in the range is a match.
            SqlCipherStatement all = m_db->prepare(QStringLiteral("SELECT ord FROM programme WHERE ord BETWEEN ?1 AND ?2 ORDER BY ord"));
            all.bind(1, firstOrd);
            all.bind(2, lastOrd);
            matches = steppedOrds(all);
        }
        if (hideEnded)
            matches->removeIf(hasEnded);

        // total is taken before the limit is applied, and matches is moved only after readEntries
        // has used it.
        result.total = static_cast<int>(matches->size());
        result.entries = readEntries(*m_db, matches->first(std::clamp<qsizetype>(query.limit, 0, matches->size())));
        result.matches = std::move(*matches);
    } catch (const SqlCipherError &error) {
        // ReadTransaction has already committed during unwinding by the time this throws.
        unreadable(m_path, error);
    }
    return result;
}

QList<ListingEntry> Listing::entries(const QList<qint64> &ids) const
{
    // Empty ids return before any transaction is opened.
    if (!m_db || ids.isEmpty())
        return {};
    try {
        const ReadTransaction read(*m_db);
        return readEntries(*m_db, ids);
    } catch (const SqlCipherError &error) {
        unreadable(m_path, error);
    }
    return {};
}

QList<ListingEntry> Listing::entriesFrom(qint64 id, int count) const
{
    if (!m_db || count <= 0)
        return {};
    try {
        // A single statement, so no ReadTransaction is needed.
        return readEntriesFrom(*m_db, id, count);
    } catch (const SqlCipherError &error) {
        unreadable(m_path, error);
    }
    return {};
}

qint64 Listing::countAll() const
{
    // Counted once per file; reload() sets the count back to -1. The callers in search have
    // already checked m_db.
    if (m_countAll < 0) {
        SqlCipherStatement s = m_db->prepare(QStringLiteral("SELECT count(*) FROM programme"));
        m_countAll = s.step() ? s.integer(0) : 0;
    }
    return m_countAll;
}

qint64 Listing::countBeforeStops() const
{
    if (m_countBeforeStops < 0) {
        SqlCipherStatement s = m_db->prepare(QStringLiteral("SELECT count(*) FROM programme WHERE ord<?1"));
        // Its lower bound is the one stopsAround uses for m_stopsFrom, so this count and the stops
        // together cover every ord before the window's end. The cached value lasts until
        // stopsAround reads a new window.
        s.bind(1, ListingSchema::firstOrd(std::max(earliestStartOn(m_stopsFrom), std::numeric_limits<qint64>::min() / ListingSchema::ordsPerSecond)));
        m_countBeforeStops = s.step() ? s.integer(0) : 0;
    }
    return m_countBeforeStops;
}

const QList<std::pair<qint64, qint64>> &Listing::stopsAround(qint64 instant) const
{
    // The initial 0 and 0 make an empty window, so the first call always reads.
    if (instant >= m_stopsFrom && instant < m_stopsTo)
        return m_stops;
    // Read for the coming hour: the programmes that may be on at some time in it.
    constexpr qint64 span = 60 * 60;
    SqlCipherStatement s = m_db->prepare(QStringLiteral(
        "SELECT ord, coalesce(stop, start+1) FROM programme WHERE ord BETWEEN ?1 AND ?2 ORDER BY ord"));
    // For example, at 10:00 with a longest programme of 3h, the read covers starts from 07:00
    // through 11:00. Anything on at any time t in the coming hour started after t minus 3h (at or
    // after 07:00) and at or before t, so the same rows serve every instant in the hour.
    s.bind(1, ListingSchema::firstOrd(std::max(earliestStartOn(instant), std::numeric_limits<qint64>::min() / ListingSchema::ordsPerSecond)));
    s.bind(2, ListingSchema::firstOrd(instant + span + 1) - 1);
    m_stops.clear();
    while (s.step())
        m_stops.append({s.integer(0), s.integer(1)});
    m_stopsFrom = instant;
    m_stopsTo = instant + span;
    // The count before the stops depends on m_stopsFrom, so it is read again.
    m_countBeforeStops = -1;
    // The returned reference is to m_stops, which a later call for an instant outside this window
    // overwrites.
    return m_stops;
}

std::optional<ListingEntry> Listing::programme(qint64 id) const
{
    if (!m_db)
        return std::nullopt;
    try {
        SqlCipherStatement statement = m_db->prepare(QStringLiteral("SELECT ") + entryColumns
                                                     + QStringLiteral(" FROM programme p JOIN channel c ON c.id = p.channel WHERE p.ord=?1"));
        statement.bind(1, id);
        // No row for id, or no database, gives nullopt.
        if (statement.step())
            return readEntry(statement);
    } catch (const SqlCipherError &error) {
        unreadable(m_path, error);
    }
    return std::nullopt;
}

QList<Channel> Listing::channels() const
{
    QList<Channel> result;
    if (!m_db)
        return result;
    try {
        // guide_id breaks ties between channels with equal names, so the order is stable.
        SqlCipherStatement statement = m_db->prepare(QStringLiteral("SELECT guide_id, name FROM channel ORDER BY name, guide_id"));
        while (statement.step())
            result << Channel{statement.text(0), statement.text(1)};
    } catch (const SqlCipherError &error) {
        unreadable(m_path, error);
    }
    return result;
}

QList<QDate> Listing::daysWith(bool runningOn) const
{
    QList<QDate> result;
    if (!m_db)
        return result;
    try {
        // From each day with programmes straight to the next one: a step of the ord index each.
        SqlCipherStatement next = m_db->prepare(QStringLiteral("SELECT min(ord) FROM programme WHERE ord>=?1"));
        // The latest end of the programmes starting in a span: the days after midnight they cover.
        SqlCipherStatement reach = m_db->prepare(QStringLiteral("SELECT max(stop) FROM programme WHERE ord BETWEEN ?1 AND ?2"));
        next.bind(1, std::numeric_limits<qint64>::min());
        // min() over no rows still returns one row, holding NULL, which ends the loop.
        while (next.step() && !next.isNull(0)) {
            // For example, a start at Mon 22:00 ending Tue 01:30, then the next start Wed 08:00:
            // Mon is found; with runningOn, Tue is added too; next jumps to Tue midnight and finds
            // Wed. Days with no start and no covering programme are skipped.
            const QDate day = QDateTime::fromSecsSinceEpoch(next.integer(0) / ListingSchema::ordsPerSecond).date();
            const qint64 midnight = dayStart(day.addDays(1));
            // Only a programme starting less than the longest one lasts before midnight can run past it.
            reach.bind(1, ListingSchema::firstOrd(m_longest ? std::max(dayStart(day), midnight - *m_longest) : dayStart(day)));
            reach.bind(2, ListingSchema::firstOrd(midnight) - 1);
            QDate last = day;
            if (runningOn && reach.step() && !reach.isNull(0) && reach.integer(0) > midnight)
                last = QDateTime::fromSecsSinceEpoch(reach.integer(0) - 1).date();
            reach.reset();
            // Days a programme of an earlier day covers are there already.
            for (QDate covered = result.isEmpty() ? day : std::max(day, result.constLast().addDays(1)); covered <= last;
                 covered = covered.addDays(1)) {
                result << covered;
            }
            // Reset before rebinding: the next step jumps to the first ord starting at or after
            // the next midnight.
            next.reset();
            next.bind(1, ListingSchema::firstOrd(midnight));
        }
    } catch (const SqlCipherError &error) {
        unreadable(m_path, error);
    }
    return result;
}

QString Listing::sourceFile() const
{
    if (!m_db)
        return {};
    try {
        // Database errors become a ListingError like the other reads.
        return ListingSchema::sourceFile(*m_db);
    } catch (const SqlCipherError &error) {
        unreadable(m_path, error);
    }
    return {};
}

QList<ListingEntry> Listing::comingWithTitle(const QString &title, const QString &channelId, const QDateTime &now) const
{
    QList<ListingEntry> result;
    if (!m_db)
        return result;
    Conditions conditions;
    // The word index narrows the rows down; the title key then decides.
    const QString words = TextMatch::allWordsQuery(QStringLiteral("title"), title);
    if (!words.isEmpty())
        conditions.add(QStringLiteral("p.ord IN (SELECT docid FROM programme_words WHERE programme_words MATCH @)"), words);
    // Strictly after now: a programme starting at now does not count as coming.
    conditions.add(QStringLiteral("p.start > @"), now.toSecsSinceEpoch());
    if (!channelId.isEmpty())
        conditions.add(QStringLiteral("c.guide_id = @"), channelId);
    const QString key = TextMatch::titleKey(title);
    try {
        SqlCipherStatement statement = m_db->prepare(QStringLiteral("SELECT ") + entryColumns
                                                     + QStringLiteral(" FROM programme p JOIN channel c ON c.id = p.channel")
                                                     + conditions.where() + QStringLiteral(" ORDER BY p.ord"));
        conditions.bind(statement);
        while (statement.step()) {
            // Column 5 is the title in entryColumns.
            if (TextMatch::titleKey(statement.text(5)) == key)
                result << readEntry(statement);
        }
    } catch (const SqlCipherError &error) {
        unreadable(m_path, error);
    }
    return result;
}

bool Listing::hasProgramme(const QString &channelId, qint64 startUtc, const QString &titleKey) const
{
    if (!m_db)
        return false;
    try {
        // Several programmes may share a channel and start, so each title key is compared until
        // one matches.
        SqlCipherStatement s = m_db->prepare(QStringLiteral(
            "SELECT p.title FROM programme p JOIN channel c ON c.id = p.channel WHERE c.guide_id=?1 AND p.start=?2"));
        s.bind(1, channelId);
        s.bind(2, startUtc);
        while (s.step()) {
            if (TextMatch::titleKey(s.text(0)) == titleKey)
                return true;
        }
    } catch (const SqlCipherError &error) {
        unreadable(m_path, error);
    }
    return false;
}

std::optional<std::pair<qint64, qint64>> Listing::channelSpan(const QString &channelId) const
{
    if (!m_db)
        return std::nullopt;
    try {
        SqlCipherStatement s = m_db->prepare(QStringLiteral(
            "SELECT min(p.start), max(coalesce(p.stop, p.start)) FROM programme p JOIN channel c ON c.id = p.channel WHERE c.guide_id=?1"));
        s.bind(1, channelId);
        // min() and max() return one row even when the channel has no programme or its guide id is
        // unknown; its NULL gives nullopt.
        if (s.step() && !s.isNull(0))
            return std::make_pair(s.integer(0), s.integer(1));
    } catch (const SqlCipherError &error) {
        unreadable(m_path, error);
    }
    return std::nullopt;
}
