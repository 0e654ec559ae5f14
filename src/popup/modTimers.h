// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "popup/APITimer.h"

#include <QHash>
#include <QString>

// The registry through which the one window-timer callback finds the APITimer to notify.
// Entries are keyed "K" and the timer id and hold no ownership: a timer removes its own entry
// when it stops or ends.
namespace modTimers {

// Starts a window timer for Timer. A start that fails leaves Timer stopped and the registry
// as it was.
void AddTimer(APITimer *Timer, int Interval);
// Forgets Timer and kills its window timer; does nothing when Timer has no entry.
void RemoveTimer(APITimer *Timer);
// The window-timer callback: raises Refresh on the timer with that id, if any. Nothing that
// goes wrong in a Refresh handler escapes it.
void TimerProc(int id);

// The registry, or nullptr while no timer runs.
const QHash<QString, APITimer *> *Registry();

} // namespace modTimers
