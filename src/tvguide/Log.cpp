// SPDX-License-Identifier: GPL-3.0-or-later
#include "tvguide/Log.h"

// Messages below warning level are off for this category unless logging rules enable them.
Q_LOGGING_CATEGORY(lcTvGuide, "showbell.tvguide", QtWarningMsg)
