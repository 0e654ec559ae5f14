// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "listings/ProgrammeReminders.h"

#include <QLatin1String>
#include <QString>

class QWidget;

// The settings the program acts on, read from the settings file at each use, so a change made in
// the settings panel takes effect at once and nothing depends on that panel having been opened.
namespace StoredSettings {

inline constexpr QLatin1String minimizeOnStartKey{"MinimizeOnStart"};
inline constexpr QLatin1String killScreenSaverKey{"KillScreenSaver"};
inline constexpr QLatin1String notificationsKey{"UseDesktopNotifications"};
inline constexpr QLatin1String listingRemindKey{"ListingRemind"};
inline constexpr QLatin1String removePastKey{"RemovePastAfterWeek"};
inline constexpr QLatin1String listingSoundKey{"ListingSound"};
inline constexpr QLatin1String listingWatchKey{"ListingWatchFile"};
inline constexpr int defaultListingRemind = 5;

// A flag is on when stored as "1" only (missing, "0", "2", not a number: off).
bool flag(QLatin1String key);
inline bool minimizeOnStart() { return flag(minimizeOnStartKey); }
inline bool killScreenSaver() { return flag(killScreenSaverKey); }
inline bool useNotifications() { return flag(notificationsKey); }
// One-off reminders are removed a week after their show; off unless the user asks.
inline bool removePastAfterWeek() { return flag(removePastKey); }
// The lead and sound that reminders made from the TV listing get (5 minutes, theme sound).
ReminderChoice listingReminder();
// The guide file imported again whenever it changes; empty: none.
QString watchedListing();

// Whether a log-on start entry is there.
bool autoRun();
// Adds (pointing at executable) or removes the log-on start entry and reads back what the next
// log-on will see. False when that is not what was asked; a half-written entry is then removed.
bool setAutoRun(bool on, const QString &executable);
// Start-up: a log-on start entry that is there is written again for this executable, so it
// follows the program when it moves; a failure is shown in a message box over parent.
void renewAutoRun(const QString &executable, QWidget *parent);

} // namespace StoredSettings
