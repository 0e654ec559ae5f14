// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/ListingWriter.h"

#include "listings/ListingError.h"
#include "listings/ListingSchema.h"
#include "platform/core/SqlCipherDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>

namespace {

// Programmes whose words are held before they are written to the index: about a MB. Writing
// them is a burst the reading thread has to wait out once the hand-over between them is full.
constexpr std::size_t wordsBatch = 16384;

// Texts a guide left out are stored empty, never as NULL.
QString orEmpty(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

SqlCipherDatabase &prepared(SqlCipherDatabase &db)
{
    // A cache that is thrown away on failure needs no journal and no waits for the disk. Rows
    // are appended, so a small page cache serves as well as a large one; it also bounds the
    // index builds' sorts, which go on in temporary files rather than in memory, where they
    // would grow with the guide.
    db.execute(QStringLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA cache_size=-4000;"
                              "PRAGMA locking_mode=EXCLUSIVE; PRAGMA temp_store=FILE;"));
    ListingSchema::create(db);
    db.execute(QStringLiteral("BEGIN"));
    return db;
}

} // namespace

ListingWriter::ListingWriter(SqlCipherDatabase &db)
    : m_db(prepared(db))
    , m_insertChannel(db.prepare(QStringLiteral("INSERT INTO channel(guide_id, name) VALUES(?1, ?2)")))
    , m_renameChannel(db.prepare(QStringLiteral("UPDATE channel SET name=?2 WHERE id=?1")))
    , m_insertProgramme(db.prepare(QStringLiteral(
          "INSERT INTO programme(channel, start, stop, title, sub_title, episode, categories, description, novelty, ord) "
          "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)")))
    , m_insertWords(db.prepare(
          QStringLiteral("INSERT INTO programme_words(docid, title, sub_title) VALUES(?1, ?2, ?3)")))
{
}

ListingWriter::~ListingWriter() = default;

qint64 ListingWriter::channelRow(const QString &guideId, const QString &name, bool declared)
{
    auto found = m_channels.find(guideId);
    if (found != m_channels.end()) {
        // A programme may come before its channel's declaration, which then names it.
        if (declared && found->name != name) {
            m_renameChannel.bind(1, found->row);
            m_renameChannel.bind(2, name);
            m_renameChannel.run();
            m_renameChannel.reset();
            found->name = name;
        }
        return found->row;
    }
    m_insertChannel.bind(1, guideId);
    m_insertChannel.bind(2, name);
    m_insertChannel.run();
    m_insertChannel.reset();
    const qint64 row = m_db.lastInsertId();
    m_channels.insert(guideId, {row, name});
    return row;
}

void ListingWriter::channel(const Channel &channel)
{
    channelRow(channel.id, channel.name, true);
}

void ListingWriter::programme(const Programme &p)
{
    const qint64 channel = channelRow(p.channelId, p.channelId, false);
    int &sameStart = m_startCounts[p.start];
    if (sameStart == ListingSchema::ordsPerSecond)
        throw ListingError(QCoreApplication::translate(
                               "ListingWriter", "The guide has more than %1 programmes starting at the same time.")
                               .arg(ListingSchema::ordsPerSecond));
    const qint64 ord = ListingSchema::firstOrd(p.start) + sameStart++;
    m_insertProgramme.bind(10, ord);
    m_insertProgramme.bind(1, channel);
    m_insertProgramme.bind(2, p.start);
    if (p.stop)
        m_insertProgramme.bind(3, *p.stop);
    else
        m_insertProgramme.bind(3, QString());
    m_insertProgramme.bind(4, orEmpty(p.title));
    m_insertProgramme.bind(5, orEmpty(p.subTitle));
    m_insertProgramme.bind(6, orEmpty(p.episode));
    m_insertProgramme.bind(7, orEmpty(ListingSchema::joinedCategories(p.categories)));
    m_insertProgramme.bind(8, orEmpty(p.description));
    m_insertProgramme.bind(9, static_cast<qint64>(p.novelty));
    m_insertProgramme.run();
    m_insertProgramme.reset();
    const QByteArray title = p.title.toUtf8();
    const QByteArray subTitle = p.subTitle.toUtf8();
    m_words.push_back({ord, m_wordText.size(), static_cast<qsizetype>(title.size()),
                       static_cast<qsizetype>(subTitle.size())});
    m_wordText += title;
    m_wordText += subTitle;
    if (m_words.size() == wordsBatch)
        writeWords();
    ++m_programmes;
}

// The word index is written in ord order, a batch at a time: out of order, it would store a
// small segment at every step back and spend its time merging them. Batches keep what is held
// for it bounded; the segments of each are merged once at the end.
void ListingWriter::writeWords(const std::function<void()> &checkpoint)
{
    std::sort(m_words.begin(), m_words.end(), [](const Words &a, const Words &b) { return a.ord < b.ord; });
    std::size_t written = 0;
    for (const Words &w : m_words) {
        if (checkpoint && ++written % 4096 == 0)
            checkpoint();
        m_insertWords.bind(1, w.ord);
        m_insertWords.bind(2, QString::fromUtf8(m_wordText.constData() + w.offset, w.titleSize));
        m_insertWords.bind(3, QString::fromUtf8(m_wordText.constData() + w.offset + w.titleSize, w.subTitleSize));
        m_insertWords.run();
        m_insertWords.reset();
    }
    m_words.clear();
    m_wordText.clear();
}

void ListingWriter::finish(const QString &sourceFile, const std::function<void()> &checkpoint)
{
    writeWords(checkpoint);
    ListingSchema::finish(m_db);
    SqlCipherStatement about = m_db.prepare(QStringLiteral("INSERT INTO about(name, value) VALUES(?1, ?2)"));
    about.bind(1, QStringLiteral("source"));
    about.bind(2, sourceFile);
    about.run();
    about.reset();
    about.bind(1, QStringLiteral("imported"));
    about.bind(2, QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    about.run();
    m_db.execute(QStringLiteral("COMMIT"));
}
