// SPDX-License-Identifier: GPL-3.0-or-later
#include "grabbers/Log.h"

// Debug and info messages in this category are off unless enabled.
Q_LOGGING_CATEGORY(lcGrabbers, "showbell.grabbers", QtWarningMsg)
