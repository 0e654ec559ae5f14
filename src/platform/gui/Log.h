// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// Log lines of the desktop platform parts: X11 hints, the tray host, sound, the screen saver. Warnings show by default; debug and info
// lines only when turned on, e.g. QT_LOGGING_RULES="showbell.desktop.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcDesktop)
