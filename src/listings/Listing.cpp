// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/Listing.h"

#include "listings/ListingError.h"
#include "listings/ListingSchema.h"
#include "listings/TextMatch.h"
#include "platform/SqlCipherDatabase.h"
#include "platform/SqlCipherError.h"

#include <QDir>
#include <QFileInfo>
#include <QVariant>

namespace {

const QString entryColumns = QStringLiteral(
    "p.id, c.guide_id, c.name, p.start, p.stop, p.title, p.sub_title, p.episode, p.category, p.description");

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
    e.category = s.text(8);
    e.description = s.text(9);
    return e;
}

// A WHERE clause with its values, bound in order as ?1, ?2, ...
struct Conditions
{
    QStringList clauses;
    QVariantList values;

    void add(const QString &clause, const QVariant &value)
    {
        values << value;
        clauses << QString(clause).replace(QLatin1Char('@'), QStringLiteral("?%1").arg(values.size()));
    }
    QString where() const
    {
        return clauses.isEmpty() ? QString() : QStringLiteral(" WHERE ") + clauses.join(QStringLiteral(" AND "));
    }
    void bind(SqlCipherStatement &statement) const
    {
        for (qsizetype i = 0; i < values.size(); ++i) {
            const int index = static_cast<int>(i + 1);
            if (values[i].typeId() == QMetaType::LongLong)
                statement.bind(index, values[i].toLongLong());
            else
                statement.bind(index, values[i].toString());
        }
    }
};

[[noreturn]] void unreadable(const QString &path, const SqlCipherError &error)
{
    throw ListingError(QStringLiteral("The listing \"%1\" cannot be read: %2")
                           .arg(QDir::toNativeSeparators(path), error.message()));
}

qint64 dayStart(const QDate &day)
{
    return QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
}

} // namespace

Listing::Listing(const QString &path)
    : m_path(path)
{
    reload();
}

Listing::~Listing() = default;

void Listing::reload()
{
    m_db.reset();
    if (!QFileInfo::exists(m_path))
        return;
    try {
        auto db = std::make_unique<SqlCipherDatabase>(m_path, QString(), SqlCipherDatabase::Mode::ExistingFile);
        // A cache from another version, or not a listing at all, reads as no listing.
        if (ListingSchema::isCurrent(*db))
            m_db = std::move(db);
    } catch (const SqlCipherError &) {
        m_db.reset();
    }
}

ListingResult Listing::search(const ListingQuery &query) const
{
    ListingResult result;
    if (!m_db)
        return result;
    Conditions conditions;
    const QString match = TextMatch::prefixQuery(query.text);
    if (!match.isEmpty())
        conditions.add(QStringLiteral("p.id IN (SELECT docid FROM programme_words WHERE programme_words MATCH @)"), match);
    if (query.day.isValid()) {
        conditions.add(QStringLiteral("p.start >= @"), dayStart(query.day));
        conditions.add(QStringLiteral("p.start < @"), dayStart(query.day.addDays(1)));
    }
    if (!query.channelId.isEmpty())
        conditions.add(QStringLiteral("c.guide_id = @"), query.channelId);
    const QString from = QStringLiteral(" FROM programme p JOIN channel c ON c.id = p.channel") + conditions.where();
    try {
        SqlCipherStatement count = m_db->prepare(QStringLiteral("SELECT count(*)") + from);
        conditions.bind(count);
        count.step();
        result.total = static_cast<int>(count.integer(0));

        SqlCipherStatement rows = m_db->prepare(QStringLiteral("SELECT ") + entryColumns + from
                                                + QStringLiteral(" ORDER BY p.start, c.name, p.id LIMIT %1")
                                                      .arg(std::max(0, query.limit)));
        conditions.bind(rows);
        while (rows.step())
            result.entries << readEntry(rows);
    } catch (const SqlCipherError &error) {
        unreadable(m_path, error);
    }
    return result;
}

std::optional<ListingEntry> Listing::programme(qint64 id) const
{
    if (!m_db)
        return std::nullopt;
    try {
        SqlCipherStatement statement = m_db->prepare(QStringLiteral("SELECT ") + entryColumns
                                                     + QStringLiteral(" FROM programme p JOIN channel c ON c.id = p.channel WHERE p.id=?1"));
        statement.bind(1, id);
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
        SqlCipherStatement statement = m_db->prepare(QStringLiteral("SELECT guide_id, name FROM channel ORDER BY name, guide_id"));
        while (statement.step())
            result << Channel{statement.text(0), statement.text(1)};
    } catch (const SqlCipherError &error) {
        unreadable(m_path, error);
    }
    return result;
}

QList<QDate> Listing::days() const
{
    QList<QDate> result;
    if (!m_db)
        return result;
    try {
        SqlCipherStatement statement = m_db->prepare(QStringLiteral("SELECT min(start), max(start) FROM programme"));
        if (!statement.step() || statement.isNull(0))
            return result;
        const QDate last = QDateTime::fromSecsSinceEpoch(statement.integer(1)).date();
        for (QDate day = QDateTime::fromSecsSinceEpoch(statement.integer(0)).date(); day <= last; day = day.addDays(1))
            result << day;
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
        SqlCipherStatement statement = m_db->prepare(QStringLiteral("SELECT value FROM about WHERE name='source'"));
        if (statement.step())
            return statement.text(0);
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
        conditions.add(QStringLiteral("p.id IN (SELECT docid FROM programme_words WHERE programme_words MATCH @)"), words);
    conditions.add(QStringLiteral("p.start > @"), now.toSecsSinceEpoch());
    if (!channelId.isEmpty())
        conditions.add(QStringLiteral("c.guide_id = @"), channelId);
    const QString key = TextMatch::titleKey(title);
    try {
        SqlCipherStatement statement = m_db->prepare(QStringLiteral("SELECT ") + entryColumns
                                                     + QStringLiteral(" FROM programme p JOIN channel c ON c.id = p.channel")
                                                     + conditions.where() + QStringLiteral(" ORDER BY p.start, p.id"));
        conditions.bind(statement);
        while (statement.step()) {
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
        if (s.step() && !s.isNull(0))
            return std::make_pair(s.integer(0), s.integer(1));
    } catch (const SqlCipherError &error) {
        unreadable(m_path, error);
    }
    return std::nullopt;
}
