// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where Showbell keeps its files.
namespace DataPaths {

// Showbell.dat next to the executable when one is already there (portable use), else
// $XDG_DATA_HOME/Showbell/Showbell.dat.
QString databaseFile();

// The TV listing cache: $XDG_CACHE_HOME/Showbell/listing.db.
QString listingCacheFile();

// The memory of alerts given and of snoozed alerts: $XDG_DATA_HOME/Showbell/alerts.json.
QString alertMemoryFile();

} // namespace DataPaths
