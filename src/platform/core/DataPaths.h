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

// Showbell's cache folder, $XDG_CACHE_HOME/Showbell (fetched listings wait there for the import).
QString cacheFolder();

// The configuration of a listing grabber, $XDG_CONFIG_HOME/Showbell/grabbers/<name>.conf.
QString grabberConfigFile(const QString &grabberName);

// The user's choice of the guide's channels (shown, favourites, order):
// $XDG_CONFIG_HOME/Showbell/channels.json.
QString channelChoiceFile();

// The memory of alerts given and of snoozed alerts: $XDG_DATA_HOME/Showbell/alerts.json.
QString alertMemoryFile();
// Without XDG_RUNTIME_DIR, Qt makes a runtime folder under /tmp when anything asks for one. Call
// before anything runs: it sets XDG_RUNTIME_DIR to a folder of Showbell's cache for this machine
// instead (0700), so nothing is made in /tmp. A runtime folder the session set is left alone.
void provideRuntimeFolder();

} // namespace DataPaths
