// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// Log lines of the reminder list panel. Warnings show by default; debug and info lines only when
// turned on, e.g. QT_LOGGING_RULES="showbell.reminderlist.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcReminderList)
