// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Log.h"

// Debug and info messages in this category stay off unless the logging rules turn them on.
Q_LOGGING_CATEGORY(lcApp, "showbell.app", QtWarningMsg)
