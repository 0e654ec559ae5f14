// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// Log lines of an alert: popups, notices, sound and the screen saver. Warnings show by default; debug and info lines only when
// turned on, e.g. QT_LOGGING_RULES="showbell.alerts.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcAlerts)
