// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/Notifier.h"

#include "platform/core/AppFacts.h"
#include "platform/gui/NotificationBus.h"

namespace {

Notifier *currentNotifier = nullptr;

} // namespace

Notifier &Notifier::current()
{
    // Kept to the end of the process: destroyed with the statics, it would outlive the bus.
    static auto *desktopNotifier = new NotificationBus(QDBusConnection::sessionBus(),
                                                       QString::fromLatin1(AppFacts::title), QStringLiteral("showbell"));
    return currentNotifier ? *currentNotifier : *desktopNotifier;
}

void Notifier::setCurrent(Notifier *notifier)
{
    currentNotifier = notifier;
}
