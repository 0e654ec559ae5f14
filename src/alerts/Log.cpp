// SPDX-License-Identifier: GPL-3.0-or-later
#include "alerts/Log.h"

// The one definition behind the header's declaration; other files only declare the category.
Q_LOGGING_CATEGORY(lcAlerts, "showbell.alerts", QtWarningMsg)
