// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/PopUpWindows.h"

PopUpWindows &PopUpWindows::instance()
{
    static PopUpWindows windows;
    return windows;
}

void PopUpWindows::closed()
{
    // A call while the count is already zero is ignored, so it never goes negative.
    if (m_open > 0 && --m_open == 0)
        emit lastClosed();
}
