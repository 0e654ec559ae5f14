// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/Log.h"

// Messages below warning level stay off unless logging rules enable them.
Q_LOGGING_CATEGORY(lcPopup, "showbell.popup", QtWarningMsg)
