// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// Log lines of the popup windows and their timers. Warnings show by default; debug and info
// lines only when turned on, e.g. QT_LOGGING_RULES="showbell.popup.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcPopup)
