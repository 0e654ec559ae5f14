// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/RunningInstance.h"

#include "platform/gui/Log.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

namespace {
// Must match the Q_CLASSINFO interface name in the header: callRunning uses it as both the bus
// name and the interface of the call, and ExportScriptableSlots publishes Activate and Import
// under that interface.
const QString serviceName = QStringLiteral("io.github.showbell.Showbell");
const QString objectPath = QStringLiteral("/io/github/showbell/Showbell");
constexpr int callTimeoutMs = 2000;

// Polls the bus every 100 ms until the name has an owner or waitMs has passed, then makes one
// blocking call of up to callTimeoutMs. Only a method reply counts as success, so an error reply
// or a time-out gives false. The worst case is about waitMs plus 2000 ms.
bool callRunning(const QString &method, const QVariantList &arguments, int waitMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // By QDeadlineTimer's rules, a waitMs of 0 is already expired, so the name is checked once; a
    // negative waitMs never expires.
    const QDeadlineTimer deadline(waitMs);
    while (!bus.interface()->isServiceRegistered(serviceName)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    QDBusMessage call = QDBusMessage::createMethodCall(serviceName, objectPath, serviceName, method);
    call.setArguments(arguments);
    return bus.call(call, QDBus::Block, callTimeoutMs).type() == QDBusMessage::ReplyMessage;
}
} // namespace

// The object is registered before the name, so a caller that finds the name also finds its
// methods. If taking the name fails, the object is withdrawn again and nothing stays exported.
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
    return callRunning(QStringLiteral("Activate"), {}, waitMs);
}

bool RunningInstance::importInRunning(const QString &file, int waitMs)
{
    return callRunning(QStringLiteral("Import"), {file}, waitMs);
}

// Only signals the request; raising the window is left to whatever is connected to
// activationRequested.
void RunningInstance::Activate()
{
    emit activationRequested();
}

void RunningInstance::Import(const QString &file)
{
    // Relative to what, the caller's folder being unknown here: refused, and told.
    if (QDir::isAbsolutePath(file))
        emit importRequested(file);
    else
        qCWarning(lcDesktop) << "An import over the bus named no absolute path and was ignored:" << file;
}
