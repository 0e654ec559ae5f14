// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminderlist/Log.h"

// The third argument makes warnings the lowest level this category logs by default.
Q_LOGGING_CATEGORY(lcReminderList, "showbell.reminderlist", QtWarningMsg)
