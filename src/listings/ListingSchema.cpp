// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/ListingSchema.h"

#include "platform/SqlCipherDatabase.h"

void ListingSchema::create(SqlCipherDatabase &db)
{
    db.execute(QStringLiteral(
        "CREATE TABLE channel(id INTEGER PRIMARY KEY, guide_id TEXT NOT NULL UNIQUE, name TEXT NOT NULL);"
        "CREATE TABLE programme(id INTEGER PRIMARY KEY, channel INTEGER NOT NULL REFERENCES channel(id), "
        "start INTEGER NOT NULL, stop INTEGER, title TEXT NOT NULL, sub_title TEXT NOT NULL, "
        "episode TEXT NOT NULL, category TEXT NOT NULL, description TEXT NOT NULL);"
        // Contentless: the texts live in programme; docid is the programme's id.
        "CREATE VIRTUAL TABLE programme_words USING fts4(content=\"\", title, sub_title, channel, "
        "tokenize=unicode61 \"remove_diacritics=1\");"
        "CREATE TABLE about(name TEXT PRIMARY KEY, value TEXT);")
        + QStringLiteral("PRAGMA user_version=%1;").arg(version));
}

void ListingSchema::finishIndexes(SqlCipherDatabase &db)
{
    db.execute(QStringLiteral("CREATE INDEX programme_by_channel ON programme(channel, start);"
                              "CREATE INDEX programme_by_start ON programme(start);"
                              "INSERT INTO programme_words(programme_words) VALUES('optimize');"));
}

bool ListingSchema::isCurrent(SqlCipherDatabase &db)
{
    SqlCipherStatement statement = db.prepare(QStringLiteral("PRAGMA user_version"));
    return statement.step() && statement.integer(0) == version;
}
