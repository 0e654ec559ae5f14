// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// The running Showbell on the user's session bus. The instance that runs offers an Activate
// method under a well-known name; a later start calls it, so the user sees the running window
// come forward instead of nothing.
class RunningInstance : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.showbell.Showbell")

public:
    using QObject::QObject;

    // Takes the well-known name and offers Activate; false without a session bus or when the
    // name is held by another process (then nothing is offered).
    bool offer();
    // Asks the instance holding the name to bring its window forward, waiting up to waitMs for
    // it to appear on the bus (it may still be starting). False when none answered.
    static bool activateRunning(int waitMs);
    // Hands a guide file (an absolute path) to the running instance to import, as Activate does.
    static bool importInRunning(const QString &file, int waitMs);

public slots:
    Q_SCRIPTABLE void Activate();
    // Relative paths are ignored: they would be read against the running instance's folder.
    Q_SCRIPTABLE void Import(const QString &file);

signals:
    void activationRequested();
    void importRequested(const QString &file);
};
