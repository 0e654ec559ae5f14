// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/X11Desktop.h"

#include "platform/gui/CanberraPlayer.h"
#include "platform/gui/Notifier.h"
#include "platform/gui/ScreenSaver.h"
#include "platform/gui/TaskbarHint.h"
#include "platform/gui/Twips.h"
#include "platform/gui/WindowMove.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// availableGeometry leaves out the room that panels reserve; with no primary screen an empty
// rectangle is returned.
QRect X11Desktop::workArea() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QPoint X11Desktop::cursorPos() const
{
    return QCursor::pos();
}

double X11Desktop::twipsPerPixelX() const
{
    // The result follows the application font through Twips, not the screen alone.
    return Twips::perPixelX();
}

double X11Desktop::twipsPerPixelY() const
{
    return Twips::perPixelY();
}

double X11Desktop::pixelRatio() const
{
    return qApp->devicePixelRatio();
}

bool X11Desktop::windowOpacitySupported() const
{
    // Wayland compositors ignore a client's whole-window opacity.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void X11Desktop::setWindowOpacity(QWidget *window, double opacity)
{
    window->setWindowOpacity(opacity);
}

void X11Desktop::setSkipTaskbar(QWidget *window, bool skip)
{
    ::setSkipTaskbar(window, skip);
}

void X11Desktop::startWindowMove(QWidget *window, const QPoint &globalPos, Qt::MouseButton button)
{
    ::startWindowMove(window, globalPos, button);
}

Notifier &X11Desktop::notifier()
{
    // Each call hands out the same process-wide instance, so state set on it is shared.
    return Notifier::current();
}

ScreenSaver &X11Desktop::screenSaver()
{
    return ScreenSaver::current();
}

void X11Desktop::playSound(const QString &path)
{
    CanberraPlayer::instance().play(path);
}
