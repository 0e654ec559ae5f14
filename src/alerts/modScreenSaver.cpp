// SPDX-License-Identifier: GPL-3.0-or-later
#include "alerts/modScreenSaver.h"

#include "platform/gui/ScreenSaver.h"

bool modScreenSaver::IsScreenSaverRunning()
{
    return ScreenSaver::current().isRunning();
}

void modScreenSaver::ActivateScreenSaver(bool Start)
{
    ScreenSaver::current().setRunning(Start);
}
