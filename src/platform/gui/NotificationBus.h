// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/gui/Notifier.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QSet>
#include <QString>

class QDBusMessage;
class QDBusPendingCallWatcher;

// A client of the org.freedesktop.Notifications service on a D-Bus connection. The server is
// asked only when a notice is shown, as servers are often started on demand by the bus; nothing
// waits for its answer, and a server that does not answer within timeoutMs counts as none. When
// the server that took notices leaves the bus, each of its notices still open is reported lost. Notices stay until the user acts on them
// (no time-out, the resident hint), and the server is asked to stay silent: the program plays
// the alert's own sound. Only signals from the server that took our notices, about those
// notices, are passed on.
class NotificationBus : public Notifier
{
    Q_OBJECT

public:
    // iconName: the program's icon in the desktop's theme; the notice's picture goes along as
    // well, for servers and installs without it.
    NotificationBus(const QDBusConnection &connection, const QString &appName, const QString &iconName,
                    int timeoutMs = 1000, QObject *parent = nullptr);

    quint64 show(const Notice &notice) override;
    void replace(uint id, const Notice &notice) override;
    void close(uint id) override;

    // Notification bodies may hold markup: &, < and > are written as entities.
    static QString escapeBody(const QString &text);

private slots:
    void onActionInvoked(uint id, const QString &key, const QDBusMessage &message);
    void onClosed(uint id, uint reason, const QDBusMessage &message);

private:
    QDBusMessage notifyCall(uint replacesId, const Notice &notice) const;
    void listen();
    void answered(quint64 request, QDBusPendingCallWatcher *call);
    void serverLeft();
    bool fromOurServer(uint id, const QDBusMessage &message) const;

    QDBusConnection m_connection;
    QString m_appName;
    QString m_iconName;
    int m_timeoutMs;
    bool m_listening = false;
    // The unique bus name of the server that took the last notice.
    QString m_server;
    QSet<uint> m_shown;
    QDBusServiceWatcher m_serverWatch;
    quint64 m_lastRequest = 0;
};
