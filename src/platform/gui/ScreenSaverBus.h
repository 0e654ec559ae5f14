// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/gui/ScreenSaver.h"

#include <QDBusConnection>
#include <QString>

class QDBusMessage;

// The screen savers reachable on a D-Bus connection, asked in the order xdg-screensaver uses:
// the GNOME, MATE and Cinnamon services (ended with SetActive(false)), then the freedesktop
// service (ended with SimulateUserActivity, which KDE honours where it ignores SetActive).
// Only names that have an owner are called, each call waits at most timeoutMs.
class ScreenSaverBus : public ScreenSaver
{
public:
    explicit ScreenSaverBus(const QDBusConnection &connection, int timeoutMs = 1000);

    bool isRunning() override;
    bool setRunning(bool running) override;

private:
    struct Service
    {
        QString name;
        QString path;
        bool freedesktop;
    };

    bool hasOwner(const QString &name) const;
    // GetActive of the service; false when it does not answer with a boolean.
    bool isActive(const Service &service) const;
    bool call(const Service &service, const QString &method, const QVariantList &arguments = {}) const;
    QDBusMessage send(const Service &service, const QString &method, const QVariantList &arguments) const;

    QDBusConnection m_connection;
    int m_timeoutMs;
};
