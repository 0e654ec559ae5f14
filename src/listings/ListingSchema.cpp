// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/ListingSchema.h"

#include "platform/core/SqlCipherDatabase.h"

void ListingSchema::create(SqlCipherDatabase &db)
{
    db.execute(QStringLiteral(
        "CREATE TABLE channel(id INTEGER PRIMARY KEY, guide_id TEXT NOT NULL UNIQUE, name TEXT NOT NULL);"
        // Rows in the guide's order (appending is quickest); ord gives the order of start.
        "CREATE TABLE programme(id INTEGER PRIMARY KEY, ord INTEGER NOT NULL, channel INTEGER NOT NULL, "
        "start INTEGER NOT NULL, stop INTEGER, title TEXT NOT NULL, sub_title TEXT NOT NULL, "
        "episode TEXT NOT NULL, categories TEXT NOT NULL, description TEXT NOT NULL, novelty INTEGER NOT NULL);"
        // Contentless: the texts live in programme; docid is the programme's ord.
        "CREATE VIRTUAL TABLE programme_words USING fts4(content=\"\", title, sub_title, "
        "tokenize=unicode61 \"remove_diacritics=1\");"
        "CREATE TABLE about(name TEXT PRIMARY KEY, value TEXT);")
        + QStringLiteral("PRAGMA user_version=%1;").arg(version));
}

qint64 ListingSchema::firstOrd(qint64 startUtc)
{
    return startUtc * ordsPerSecond;
}

void ListingSchema::finish(SqlCipherDatabase &db)
{
    db.execute(QStringLiteral(
        "CREATE UNIQUE INDEX programme_by_ord ON programme(ord);"
        "CREATE INDEX programme_by_channel ON programme(channel, start, ord);"
        // A programme without a stop ends when the next one on its channel starts.
        "UPDATE programme SET stop=(SELECT min(n.start) FROM programme n "
        "WHERE n.channel=programme.channel AND n.start>programme.start) WHERE stop IS NULL;"
        // How far back from a span a programme still on in it may start: the bound that lets the
        // index on start serve the guide's reads, marathons of more than a day included.
        "INSERT OR REPLACE INTO about(name, value) "
        "SELECT 'longest', coalesce(max(coalesce(stop, start+1)-start), 0) FROM programme;"
        "INSERT INTO programme_words(programme_words) VALUES('optimize');"
        // Channel names are matched on their own: a few hundred names instead of one copy per
        // programme in the word index.
        "CREATE VIRTUAL TABLE channel_words USING fts4(name, tokenize=unicode61 \"remove_diacritics=1\");"
        "INSERT INTO channel_words(docid, name) SELECT id, name FROM channel;"));
}

std::optional<qint64> ListingSchema::longestProgramme(SqlCipherDatabase &db)
{
    SqlCipherStatement statement = db.prepare(QStringLiteral("SELECT CAST(value AS INTEGER) FROM about WHERE name='longest'"));
    if (!statement.step() || statement.isNull(0))
        return std::nullopt;
    return statement.integer(0);
}

bool ListingSchema::isCurrent(SqlCipherDatabase &db)
{
    SqlCipherStatement statement = db.prepare(QStringLiteral("PRAGMA user_version"));
    return statement.step() && statement.integer(0) == version && !db.columns(QStringLiteral("channel_words")).isEmpty();
}

QString ListingSchema::sourceFile(SqlCipherDatabase &db)
{
    if (db.columns(QStringLiteral("about")).isEmpty())
        return {};
    SqlCipherStatement statement = db.prepare(QStringLiteral("SELECT value FROM about WHERE name='source'"));
    return statement.step() ? statement.text(0) : QString();
}

QString ListingSchema::joinedCategories(const QStringList &categories)
{
    return categories.join(QLatin1Char('\n'));
}

QStringList ListingSchema::splitCategories(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
