// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/NotificationBus.h"

#include "platform/gui/Log.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

// The "image-data" hint: width, height, row stride, alpha, bits per sample, channels, pixels.
QVariant imageData(const QImage &icon)
{
    const QImage image = icon.convertToFormat(QImage::Format_RGBA8888);
    QDBusArgument argument;
    argument.beginStructure();
    argument << image.width() << image.height() << static_cast<int>(image.bytesPerLine()) << true << 8 << 4
             << QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    argument.endStructure();
    return QVariant::fromValue(argument);
}

} // namespace

NotificationBus::NotificationBus(const QDBusConnection &connection, const QString &appName, const QString &iconName,
                                 int timeoutMs, QObject *parent)
    : Notifier(parent)
    , m_connection(connection)
    , m_appName(appName)
    , m_iconName(iconName)
    , m_timeoutMs(timeoutMs)
{
    // The well-known name is followed from the start, so a server that leaves right after its
    // answer is seen too.
    m_serverWatch.setConnection(m_connection);
    m_serverWatch.setWatchMode(QDBusServiceWatcher::WatchForOwnerChange);
    m_serverWatch.setWatchedServices({service});
    connect(&m_serverWatch, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &oldOwner, const QString &) {
                if (!m_server.isEmpty() && oldOwner == m_server)
                    serverLeft();
            });
}

QString NotificationBus::escapeBody(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            escaped += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<'))
            escaped += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>'))
            escaped += QStringLiteral("&gt;");
        else
            escaped += c;
    }
    return escaped;
}

quint64 NotificationBus::show(const Notice &notice)
{
    const quint64 request = ++m_lastRequest;
    if (!m_connection.isConnected()) {
        // Told from the event loop, as an answer would be.
        QMetaObject::invokeMethod(this, [this, request] { emit refused(request); }, Qt::QueuedConnection);
        return request;
    }
    listen();
    auto *call = new QDBusPendingCallWatcher(m_connection.asyncCall(notifyCall(0, notice), m_timeoutMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, request](QDBusPendingCallWatcher *done) {
        answered(request, done);
    });
    return request;
}

QDBusMessage NotificationBus::notifyCall(uint replacesId, const Notice &notice) const
{
    QStringList actions;
    for (const auto &[key, label] : notice.actions)
        actions << key << label;
    QVariantMap hints;
    hints.insert(QStringLiteral("resident"), true);
    hints.insert(QStringLiteral("suppress-sound"), true);
    hints.insert(QStringLiteral("desktop-entry"), m_iconName);
    if (!notice.icon.isNull())
        hints.insert(QStringLiteral("image-data"), imageData(notice.icon));
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    message << m_appName << replacesId << m_iconName << notice.summary << escapeBody(notice.body) << actions << hints
            << 0; // no time-out: an alert stays until the user acts on it
    return message;
}

void NotificationBus::replace(uint id, const Notice &notice)
{
    if (!m_shown.contains(id) || !m_connection.isConnected())
        return;
    auto *call = new QDBusPendingCallWatcher(m_connection.asyncCall(notifyCall(id, notice), m_timeoutMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, id](QDBusPendingCallWatcher *done) {
        done->deleteLater();
        const QDBusMessage reply = done->reply();
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return; // the notice keeps its earlier words; a server that left reports it lost
        // The notice closed while the new words were on their way, and the server showed them
        // as a new notice, or it made a second notice instead of replacing: that one goes too.
        const uint answered = reply.arguments().constFirst().toUInt();
        if (answered != id || !m_shown.contains(id)) {
            QDBusMessage close = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("CloseNotification"));
            close << answered;
            m_connection.call(close, QDBus::NoBlock);
        }
    });
}

void NotificationBus::answered(quint64 request, QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    const QDBusMessage reply = call->reply();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()
        || reply.arguments().constFirst().typeId() != QMetaType::UInt) {
        qCWarning(lcDesktop).noquote() << "No notification server took the alert:" << reply.errorName()
                                       << reply.errorMessage();
        emit refused(request);
        return;
    }
    m_server = reply.service();
    const uint id = reply.arguments().constFirst().toUInt();
    m_shown.insert(id);
    emit taken(request, id);
}

// The server went away (it crashed or was replaced): its notices left the screen with it,
// whether or not the user saw them.
void NotificationBus::serverLeft()
{
    const QSet<uint> open = m_shown;
    m_shown.clear();
    m_server.clear();
    for (const uint id : open)
        emit lost(id);
}

void NotificationBus::close(uint id)
{
    if (!m_shown.contains(id))
        return;
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("CloseNotification"));
    message << id;
    // Nothing waits for the answer: a server that is gone has closed it anyway.
    m_connection.call(message, QDBus::NoBlock);
}

// Signals are taken from any sender and checked against the server that answered, so a
// replaced server or another program on the bus cannot act on our notices.
void NotificationBus::listen()
{
    if (m_listening)
        return;
    m_listening = m_connection.connect(QString(), path, interface, QStringLiteral("ActionInvoked"), this,
                                       SLOT(onActionInvoked(uint, QString, QDBusMessage)))
               && m_connection.connect(QString(), path, interface, QStringLiteral("NotificationClosed"), this,
                                       SLOT(onClosed(uint, uint, QDBusMessage)));
    if (!m_listening)
        qCWarning(lcDesktop) << "Cannot follow the notification server's signals:" << m_connection.lastError().message();
}

bool NotificationBus::fromOurServer(uint id, const QDBusMessage &message) const
{
    return !m_server.isEmpty() && message.service() == m_server && m_shown.contains(id);
}

void NotificationBus::onActionInvoked(uint id, const QString &key, const QDBusMessage &message)
{
    if (fromOurServer(id, message))
        emit actionInvoked(id, key);
}

void NotificationBus::onClosed(uint id, uint, const QDBusMessage &message)
{
    if (!fromOurServer(id, message))
        return;
    m_shown.remove(id);
    emit closed(id);
}
