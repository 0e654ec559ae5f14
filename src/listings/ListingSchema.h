// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class SqlCipherDatabase;

// The listing cache file: channels, programmes (times as seconds since 1970 UTC) and a word index
// over title, sub-title and channel name that ignores case and accents.
namespace ListingSchema {

// Changed with the layout; a cache file of another version is not read.
inline constexpr int version = 1;

// Creates the tables in an empty file; the indexes come later (finishIndexes), when bulk
// writing is done, which is quicker than keeping them up to date row by row.
void create(SqlCipherDatabase &db);
void finishIndexes(SqlCipherDatabase &db);
// True when the file holds this version of the schema.
bool isCurrent(SqlCipherDatabase &db);

} // namespace ListingSchema
