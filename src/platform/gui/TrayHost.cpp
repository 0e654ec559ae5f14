// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/TrayHost.h"

#include "platform/gui/Log.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {
// Period of each re-check, and the amount taken off the budget before each retry. For watch(1000)
// the checks run at 0, 250, 500, 750 and 1000 ms, and notFound comes on the fifth, when the budget
// has reached 0.
constexpr int pollMs = 250;

// A registered watcher alone does not prove that a panel is showing items, so this reads the
// watcher's IsStatusNotifierHostRegistered property through Properties.Get. It gives false when
// there is no session bus, no watcher, no reply or an empty reply.
bool statusNotifierHostPresent()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
    if (!bus.interface()->isServiceRegistered(watcher))
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(watcher, QStringLiteral("/StatusNotifierWatcher"),
                                                       QStringLiteral("org.freedesktop.DBus.Properties"),
                                                       QStringLiteral("Get"));
    call << QStringLiteral("org.kde.StatusNotifierWatcher") << QStringLiteral("IsStatusNotifierHostRegistered");
    // This call blocks the calling thread for up to one second while waiting for an answer.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 1000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        // Asked every quarter second while waiting for a tray: a debug line, not a warning.
        qCDebug(lcDesktop) << "The StatusNotifierWatcher did not answer:" << reply.errorName() << reply.errorMessage();
        return false;
    }
    // Properties.Get wraps the value in a variant, so the QDBusVariant is unwrapped before it is
    // read as a bool.
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

// An XEmbed tray exists when some client owns the per-screen tray selection. Without an X11
// display, for example on a Wayland platform plugin, this gives false.
bool xembedTrayPresent()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return false;
    // For screen 0 the name is "_NET_SYSTEM_TRAY_S0".
    const QByteArray selection = "_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreen(display));
    const Atom atom = XInternAtom(display, selection.constData(), False);
    // An owner of 0 (None) means that no tray holds the selection.
    return XGetSelectionOwner(display, atom) != 0;
}
} // namespace

TrayHost::TrayHost(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(pollMs);
    connect(&m_timer, &QTimer::timeout, this, &TrayHost::poll);
}

TrayHost::Kind TrayHost::current()
{
    // StatusNotifier is checked first, so it wins when both kinds are present.
    if (statusNotifierHostPresent())
        return Kind::StatusNotifier;
    if (xembedTrayPresent())
        return Kind::XEmbed;
    return Kind::Missing;
}

void TrayHost::watch(int timeoutMs)
{
    m_remainingMs = timeoutMs;
    // The first check runs before watch returns, so found or notFound can be emitted during the
    // call; connect to the signals first.
    poll();
}

void TrayHost::poll()
{
    const Kind kind = current();
    if (kind != Kind::Missing) {
        // The timer is not single-shot, so it must be stopped or it would keep calling poll.
        m_timer.stop();
        emit found(kind);
        return;
    }
    if (m_remainingMs <= 0) {
        m_timer.stop();
        qCWarning(lcDesktop) << "No notification area (StatusNotifierItem host or XEmbed tray) was found;"
                             << (QDBusConnection::sessionBus().isConnected() ? "the D-Bus session bus is there"
                                                                             : "there is no D-Bus session bus");
        emit notFound();
        return;
    }
    // The budget is reduced before the timer starts, so a budget of 0 or less gives one check and
    // then notFound.
    m_remainingMs -= pollMs;
    m_timer.start();
}
