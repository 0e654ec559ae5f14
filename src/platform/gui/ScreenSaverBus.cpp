// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/ScreenSaverBus.h"

#include "platform/gui/Log.h"

#include <QDBusMessage>
#include <array>

namespace {

// The constant form of Service, so the table can be constexpr. freedesktop marks a service that is
// ended with SimulateUserActivity and retried on the legacy path.
struct Known
{
    const char *name;
    const char *path;
    bool freedesktop;
};

// The order matters. isRunning returns at the first active service, and setRunning(true) stops at
// the first service that accepts SetActive.
constexpr std::array<Known, 4> knownServices{{
    {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", false},
    {"org.mate.ScreenSaver", "/org/mate/ScreenSaver", false},
    {"org.cinnamon.ScreenSaver", "/org/cinnamon/ScreenSaver", false},
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", true},
}};

// Older freedesktop services answer only on this path.
const QString legacyFreedesktopPath = QStringLiteral("/ScreenSaver");

} // namespace

ScreenSaverBus::ScreenSaverBus(const QDBusConnection &connection, int timeoutMs)
    : m_connection(connection)
    , m_timeoutMs(timeoutMs)
{
}

bool ScreenSaverBus::isRunning()
{
    for (const Known &known : knownServices) {
        const Service service{QLatin1String(known.name), QLatin1String(known.path), known.freedesktop};
        if (hasOwner(service.name) && isActive(service))
            return true;
    }
    return false;
}

bool ScreenSaverBus::setRunning(bool running)
{
    // Ending asks every owned, active service in turn, not just the first. The result is true when
    // any of them took the request.
    bool taken = false;
    for (const Known &known : knownServices) {
        const Service service{QLatin1String(known.name), QLatin1String(known.path), known.freedesktop};
        if (!hasOwner(service.name))
            continue;
        if (running) {
            // One screen saver is enough to start.
            if (call(service, QStringLiteral("SetActive"), {true}))
                return true;
        } else if (isActive(service)) {
            const bool ended = service.freedesktop ? call(service, QStringLiteral("SimulateUserActivity"))
                                                   : call(service, QStringLiteral("SetActive"), {false});
            taken = taken || ended;
        }
    }
    return taken;
}

// Asks the bus daemon itself. It gives false with no connection, an error or time-out, or an empty
// reply.
bool ScreenSaverBus::hasOwner(const QString &name) const
{
    if (!m_connection.isConnected())
        return false;
    QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                          QStringLiteral("/org/freedesktop/DBus"),
                                                          QStringLiteral("org.freedesktop.DBus"),
                                                          QStringLiteral("NameHasOwner"));
    message << name;
    const QDBusMessage reply = m_connection.call(message, QDBus::Block, m_timeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
        && reply.arguments().constFirst().toBool();
}

bool ScreenSaverBus::isActive(const Service &service) const
{
    const QDBusMessage reply = send(service, QStringLiteral("GetActive"), {});
    // The first argument must really be a boolean. A reply carrying, say, the string "true" would
    // give true through toBool, so the type check makes it count as inactive.
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
        && reply.arguments().constFirst().typeId() == QMetaType::Bool && reply.arguments().constFirst().toBool();
}

// Any reply other than a method return is logged with its error name and message; a call that
// times out arrives here as an error reply as well.
bool ScreenSaverBus::call(const Service &service, const QString &method, const QVariantList &arguments) const
{
    const QDBusMessage reply = send(service, method, arguments);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    qCWarning(lcDesktop).noquote() << "D-Bus call" << service.name + QLatin1Char('.') + method << "failed:"
                                   << reply.errorName() << reply.errorMessage();
    return false;
}

QDBusMessage ScreenSaverBus::send(const Service &service, const QString &method, const QVariantList &arguments) const
{
    // The lambda captures method and arguments by reference; the only difference between its two
    // uses is the object path.
    auto attempt = [&](const QString &path) {
        QDBusMessage message = QDBusMessage::createMethodCall(service.name, path, service.name, method);
        message.setArguments(arguments);
        return m_connection.call(message, QDBus::Block, m_timeoutMs);
    };
    QDBusMessage reply = attempt(service.path);
    const QString error = reply.errorName();
    // Only freedesktop services are retried, and only when the object or the method is unknown.
    // Other errors, such as a time-out, are returned as they are. A retried call can therefore
    // cost up to two timeouts.
    if (service.freedesktop && (error == QLatin1String("org.freedesktop.DBus.Error.UnknownObject")
                                || error == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")))
        reply = attempt(legacyFreedesktopPath);
    // After a retry this is the legacy path's reply, so callers see that result and not the first
    // error.
    return reply;
}
