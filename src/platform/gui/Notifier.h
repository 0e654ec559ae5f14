// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <utility>

// Alerts shown by the desktop's notification server instead of the program's own popups.
class Notifier : public QObject
{
    Q_OBJECT

public:
    struct Notice
    {
        QString summary;
        // Plain text, lines split by "\n"; the notifier escapes what servers read as markup.
        QString body;
        // Key and label of each button the server offers.
        QList<std::pair<QString, QString>> actions;
        QImage icon;
    };

    using QObject::QObject;

    // Sends the notice without waiting for the server: a request number (never 0) now, and
    // later taken(request, id) when a server took it in time, or refused(request) when none did.
    virtual quint64 show(const Notice &notice) = 0;
    // Puts notice in place of the open notice id (its words brought up to date), without
    // waiting for the server; nothing happens once id has closed.
    virtual void replace(uint id, const Notice &notice) = 0;
    // Takes a notice shown earlier off the screen.
    virtual void close(uint id) = 0;

    // The session bus's notification server (tests give theirs through Desktop).
    static Notifier &current();

signals:
    void taken(quint64 request, uint id);
    void refused(quint64 request);
    // The user chose one of the notice's actions.
    void actionInvoked(uint id, const QString &key);
    // The notice left the screen, whoever closed it.
    void closed(uint id);
    // The server that held the notice left before it was closed: the user may never have seen it.
    void lost(uint id);
};
