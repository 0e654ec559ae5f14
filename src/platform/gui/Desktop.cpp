// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/Desktop.h"

#include "platform/gui/X11Desktop.h"

namespace {
Desktop *currentDesktop = nullptr;
}

Desktop &Desktop::current()
{
    // Built at the first call even when a test desktop is already in place.
    static X11Desktop x11Desktop;
    return currentDesktop ? *currentDesktop : x11Desktop;
}

void Desktop::setCurrent(Desktop *desktop)
{
    // Not owned; the caller keeps the desktop alive while it is current.
    currentDesktop = desktop;
}
