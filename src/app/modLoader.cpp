// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/modLoader.h"

#include "app/CommandLine.h"
#include "app/Translations.h"
#include "app/frmMain.h"
#include "platform/core/AppFacts.h"
#include "platform/core/DataPaths.h"
#include "platform/core/FreedMemory.h"
#include "platform/core/InstanceLock.h"
#include "platform/core/PrivateFiles.h"
#include "platform/gui/DisplayPlatform.h"
#include "platform/gui/RunningInstance.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>
#include <cstdio>

namespace {
// Long enough for the start's work to have settled: the tray icon drawn, the first check made.
constexpr int settledAfterMs = 3000;
// How long a second start waits for the running instance to offer its window (it may be
// starting up itself).
constexpr int activationWaitMs = 5000;
} // namespace

int modLoader::Main(int argc, char *argv[])
{
    // --help, --version and a mistyped option are answered before anything is opened, in the
    // user's language: a bare application object carries the translations for the answer.
    const QStringList arguments = CommandLine::argumentsOf(argc, argv);
    const CommandLine::Request request = CommandLine::parse(arguments);
    if (request.action != CommandLine::Action::Run) {
        const QCoreApplication answering(argc, argv);
        const Translations translations(QLocale::system().uiLanguages());
        return CommandLine::answer(CommandLine::parse(arguments)).value_or(0);
    }
    // Taken as an absolute path now: the working folder is this start's, not the window's.
    const QString importFile =
        request.importFile.isEmpty() ? QString() : QFileInfo(request.importFile).absoluteFilePath();

    // Before anything is created: the reminders, the settings (which may hold the database key)
    // and everything else Showbell writes are for the user alone.
    PrivateFiles::restrictNewFiles();
    DataPaths::provideRuntimeFolder();
    preferX11WhenAvailable();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(AppFacts::title));
    QApplication::setOrganizationName(QString::fromLatin1(AppFacts::title));
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(AppFacts::major).arg(AppFacts::minor).arg(AppFacts::revision));
    QApplication::setDesktopFileName(QStringLiteral("showbell"));
    // The main window is often hidden; the program ends only by its exit command.
    QApplication::setQuitOnLastWindowClosed(false);
    const Translations translations(QLocale::system().uiLanguages());

    InstanceLock lock;
    if (!lock.tryLock()) {
        // Showbell already runs: it imports the guide or shows its window; the database is left alone.
        if (importFile.isEmpty()) {
            RunningInstance::activateRunning(activationWaitMs);
            return 0;
        }
        if (RunningInstance::importInRunning(importFile, activationWaitMs))
            return 0;
        std::fputs(
            qPrintable(QCoreApplication::translate(
                           "modLoader",
                           "Showbell is already running but did not answer: import %1 from its TV Listing panel.\n")
                           .arg(importFile)),
            stderr);
        return 1;
    }

    frmMain window(Clock::current());
    // The tray icon is up: its requests reach the display now, so the user sees Showbell in the
    // notification area while the reminders are being opened (the key derivation), not after.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    RunningInstance instance;
    // The rest of the start, the reminders' opening first, from the event loop: the display
    // takes the icon meanwhile. The minute check runs only once the reminders are open.
    QTimer::singleShot(0, &window, [&window, &instance, importFile] {
        if (!window.Initialize()) {
            QCoreApplication::exit(1);
            return;
        }
        QObject::connect(&instance, &RunningInstance::activationRequested, &window, &frmMain::bringForward);
        QObject::connect(&instance, &RunningInstance::importRequested, &window, &frmMain::importListing);
        instance.offer();
        if (!importFile.isEmpty())
            window.importListing(importFile);
        // What the start used and no longer needs (the key derivation's heap, the first drawing,
        // the pages its reads cached) goes back to the system rather than being held all day.
        QTimer::singleShot(settledAfterMs, &window, [&window] {
            window.releaseStartMemory();
            FreedMemory::giveBack();
        });
    });
    return QApplication::exec();
}
