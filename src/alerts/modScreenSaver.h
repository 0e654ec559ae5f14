// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Asks the desktop's screen saver whether it runs, and starts or ends it.
namespace modScreenSaver {

// True while a screen saver runs; false when none can be asked.
bool IsScreenSaverRunning();
// Start = false ends a running screen saver, true starts one. The screen saver is reached
// through the desktop's services, not through a window, so no window is named. Reports nothing.
void ActivateScreenSaver(bool Start);

} // namespace modScreenSaver
