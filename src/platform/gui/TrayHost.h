// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

// Finds out whether the desktop has a notification area, and of which kind. Qt fixes tray
// availability once per process, so the icon must not be created before a host is there: this
// watches for one for a while after start (panels often start after the programs of a log-on).
class TrayHost : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Missing, StatusNotifier, XEmbed };

    explicit TrayHost(QObject *parent = nullptr);

    // The host present now, if any.
    static Kind current();

    // Looks every quarter second until a host appears or the time runs out; emits exactly one of
    // the two signals (at once when a host is already there).
    void watch(int timeoutMs);

signals:
    void found(TrayHost::Kind kind);
    void notFound();

private:
    void poll();

    QTimer m_timer;
    int m_remainingMs = 0;
};
