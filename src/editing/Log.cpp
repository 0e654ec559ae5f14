// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/Log.h"

// With QtWarningMsg as the default, debug and info messages of "showbell.editing" stay off unless
// logging rules turn them on.
Q_LOGGING_CATEGORY(lcEditing, "showbell.editing", QtWarningMsg)
