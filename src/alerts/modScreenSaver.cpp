// SPDX-License-Identifier: GPL-3.0-or-later
#include "alerts/modScreenSaver.h"

#include "alerts/Log.h"
#include "platform/gui/Desktop.h"
#include "platform/gui/ScreenSaver.h"

bool modScreenSaver::IsScreenSaverRunning()
{
    // The desktop is asked anew at each call, so nothing about the screen saver is kept here.
    return Desktop::current().screenSaver().isRunning();
}

void modScreenSaver::ActivateScreenSaver(bool Start)
{
    // A refused request only logs at info level and gives the caller no answer.
    if (!Desktop::current().screenSaver().setRunning(Start))
        qCInfo(lcAlerts) << "No screen saver took the request to" << (Start ? "start" : "stop");
}
