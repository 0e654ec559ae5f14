// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grabbers/GrabberInfo.h"

#include <QDateTime>
#include <QLatin1String>
#include <QString>
#include <QTime>

// Where the listing comes from and how it is fetched, in the settings file. Read at each use, so
// a change takes effect at once. No answer given to a grabber is ever kept here.
namespace GrabberSettings {

enum class Source { None, File, Grabber };

inline constexpr QLatin1String sourceKey{"ListingSource"};
inline constexpr QLatin1String grabberKey{"ListingGrabber"};
inline constexpr QLatin1String capabilitiesKey{"ListingGrabberCapabilities"};
inline constexpr QLatin1String descriptionKey{"ListingGrabberDescription"};
inline constexpr QLatin1String daysKey{"ListingDays"};
inline constexpr QLatin1String fetchAtKey{"ListingFetchAt"};
inline constexpr QLatin1String limitKey{"ListingFetchLimitSeconds"};
inline constexpr QLatin1String fetchedKey{"ListingFetched"};
inline constexpr int defaultDays = 7;
inline constexpr int maxDays = 21;
inline constexpr int defaultLimitSeconds = 30 * 60;

// "grabber" only with a grabber set; "file" is the watched guide file; anything else: none.
Source source();
bool setSource(Source source);

// The chosen grabber as last described (no problem set); an empty program when none.
GrabberInfo grabber();
bool setGrabber(const GrabberInfo &grabber);

// Days asked for (1 to maxDays, else the default), the daily fetch time (else 04:30), the time a
// fetch may run (seconds, at least 1, else half an hour).
int days();
bool setDays(int days);
QTime fetchAt();
bool setFetchAt(QTime at);
int limitSeconds();

// The last fetch that was imported; invalid when none.
QDateTime lastFetched();
bool setLastFetched(const QDateTime &when);

} // namespace GrabberSettings
