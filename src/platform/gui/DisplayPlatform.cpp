// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/DisplayPlatform.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

void preferX11WhenAvailable()
{
    // A platform the user has set is kept as it is, even an empty one.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    // Only a session that offers both X11 and Wayland is switched.
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
}

bool cornerPopupsPlaceable()
{
    // The prefix match also covers Wayland variants such as "wayland-egl".
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
