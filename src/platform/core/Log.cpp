// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Log.h"

// Debug and info messages of this category stay off unless logging rules enable them.
Q_LOGGING_CATEGORY(lcPlatform, "showbell.platform", QtWarningMsg)
