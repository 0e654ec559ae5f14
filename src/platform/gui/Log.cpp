// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/Log.h"

// Debug and info lines stay off unless logging rules turn them on.
Q_LOGGING_CATEGORY(lcDesktop, "showbell.desktop", QtWarningMsg)
