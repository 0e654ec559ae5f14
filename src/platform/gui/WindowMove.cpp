// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/WindowMove.h"

#include "platform/gui/Log.h"

#include <QGuiApplication>
#include <QPoint>
#include <QWidget>
#include <QWindow>

#include <X11/Xlib.h>

namespace {
constexpr long moveResizeMove = 8;   // _NET_WM_MOVERESIZE_MOVE
// Source indication 1 marks the request as coming from a normal application, as EWMH defines it.
constexpr long sourceApplication = 1;

// Maps the Qt button to the X button number; the left button and every other button map to
// Button1.
long buttonIndex(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return Button3;
    case Qt::MiddleButton:
        return Button2;
    default:
        return Button1;
    }
}
} // namespace

void startWindowMove(QWidget *window, const QPoint &globalPos, Qt::MouseButton button)
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    // Without an X11 display the move goes through Qt's startSystemMove. A window with no handle
    // is left alone, and only a refused request is logged.
    if (!display) {
        if (QWindow *handle = window->windowHandle(); handle && !handle->startSystemMove())
            qCInfo(lcDesktop) << "The window system cannot move the window";
        return;
    }
    // Qt's own request always names the left button, so a move begun with another button would
    // not end when that button is released; ask the window manager ourselves.
    const qreal ratio = window->devicePixelRatioF();
    // Drops the grab the application took at the button press, so the window manager can grab the
    // pointer for the move.
    XUngrabPointer(display, CurrentTime);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(window->winId());
    event.xclient.message_type = XInternAtom(display, "_NET_WM_MOVERESIZE", False);
    event.xclient.format = 32;
    // X root coordinates are in device pixels, while globalPos is device-independent; at a ratio
    // of 2, x = 100 is sent as 200.
    event.xclient.data.l[0] = static_cast<long>(globalPos.x() * ratio);
    event.xclient.data.l[1] = static_cast<long>(globalPos.y() * ratio);
    event.xclient.data.l[2] = moveResizeMove;
    event.xclient.data.l[3] = buttonIndex(button);
    event.xclient.data.l[4] = sourceApplication;
    // EWMH requires a request to the window manager to be sent to the root window with both
    // substructure masks.
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    // Flushes so the request leaves at once instead of waiting for the next flush of the event
    // loop.
    XFlush(display);
}
