// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Log.h"

// Store messages below warning level stay off unless logging rules turn them on.
Q_LOGGING_CATEGORY(lcStore, "showbell.store", QtWarningMsg)
