// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/modLoader.h"

#include "app/frmMain.h"
#include "platform/core/AppFacts.h"
#include "platform/gui/DisplayPlatform.h"
#include "platform/core/InstanceLock.h"
#include "platform/core/PrivateFiles.h"
#include "platform/gui/RunningInstance.h"

#include <QApplication>

namespace {
// How long a second start waits for the running instance to offer its window (it may be
// starting up itself).
constexpr int activationWaitMs = 5000;
} // namespace

int modLoader::Main(int argc, char *argv[])
{
    // Before anything is created: the reminders, the settings (which may hold the database key)
    // and everything else Showbell writes are for the user alone.
    PrivateFiles::restrictNewFiles();
    preferX11WhenAvailable();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(AppFacts::title));
    QApplication::setOrganizationName(QString::fromLatin1(AppFacts::title));
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(AppFacts::major).arg(AppFacts::minor).arg(AppFacts::revision));
    QApplication::setDesktopFileName(QStringLiteral("showbell"));
    // The main window is often hidden; the program ends only by its exit command.
    QApplication::setQuitOnLastWindowClosed(false);

    InstanceLock lock;
    if (!lock.tryLock()) {
        // Showbell already runs: show its window, and leave the database alone.
        RunningInstance::activateRunning(activationWaitMs);
        return 0;
    }

    frmMain window;
    if (!window.Initialize())
        return 1;
    RunningInstance instance;
    QObject::connect(&instance, &RunningInstance::activationRequested, &window, &frmMain::bringForward);
    instance.offer();
    return QApplication::exec();
}
