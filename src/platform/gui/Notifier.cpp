// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/Notifier.h"

#include "platform/core/AppFacts.h"
#include "platform/gui/NotificationBus.h"

Notifier &Notifier::current()
{
    // Kept to the end of the process: destroyed with the statics, it would outlive the bus.
    static auto *desktopNotifier = new NotificationBus(QDBusConnection::sessionBus(),
                                                       QString::fromLatin1(AppFacts::title), QStringLiteral("showbell"));
    return *desktopNotifier;
}
