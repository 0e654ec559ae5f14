// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/Log.h"

// Only warnings and worse are shown by default; debug messages need a logging rule to appear.
Q_LOGGING_CATEGORY(lcListings, "showbell.listings", QtWarningMsg)
