// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/Log.h"

// Messages below warnings stay off unless logging rules enable them.
Q_LOGGING_CATEGORY(lcSchedule, "showbell.schedule", QtWarningMsg)
