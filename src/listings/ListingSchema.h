// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

class SqlCipherDatabase;

// The listing cache file: channels, programmes (times as seconds since 1970 UTC; categories one
// to a line; novelty as Novelty's number), and word indexes over titles and sub-titles and over
// channel names that ignore case and accents.
namespace ListingSchema {

// Changed with the layout; a cache file of another version is not read (the listing imports its
// guide file again, see Listing::outdatedSource).
inline constexpr int version = 3;

// A programme's ord is its start (seconds since 1970 UTC) times ordsPerSecond plus its place
// among the programmes starting in the same second. Ords follow the order of start, and the word
// index is keyed by them, so it gives matches sorted by start and a span of time is a range.
inline constexpr qint64 ordsPerSecond = 65536;
qint64 firstOrd(qint64 startUtc);

// Creates the tables of a new file; finish() adds the indexes when the rows are all written,
// which is quicker than keeping them up to date row by row.
void create(SqlCipherDatabase &db);
void finish(SqlCipherDatabase &db);

// True when the file holds this version of the schema.
bool isCurrent(SqlCipherDatabase &db);
// The guide file a listing of any version was imported from; empty when it does not say.
QString sourceFile(SqlCipherDatabase &db);

// The length in seconds of the listing's longest programme; nullopt in a file written before
// it was kept.
std::optional<qint64> longestProgramme(SqlCipherDatabase &db);

// Categories in one text and back; a category never holds a line break (texts are simplified).
QString joinedCategories(const QStringList &categories);
QStringList splitCategories(const QString &text);

} // namespace ListingSchema
