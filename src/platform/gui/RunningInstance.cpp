// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/RunningInstance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QThread>

namespace {
const QString serviceName = QStringLiteral("io.github.showbell.Showbell");
const QString objectPath = QStringLiteral("/io/github/showbell/Showbell");
constexpr int callTimeoutMs = 2000;
} // namespace

bool RunningInstance::offer()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    if (!bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots))
        return false;
    if (!bus.registerService(serviceName)) {
        bus.unregisterObject(objectPath);
        return false;
    }
    return true;
}

bool RunningInstance::activateRunning(int waitMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QDeadlineTimer deadline(waitMs);
    while (!bus.interface()->isServiceRegistered(serviceName)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    const QDBusMessage call = QDBusMessage::createMethodCall(serviceName, objectPath, serviceName, QStringLiteral("Activate"));
    return bus.call(call, QDBus::Block, callTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

void RunningInstance::Activate()
{
    emit activationRequested();
}
