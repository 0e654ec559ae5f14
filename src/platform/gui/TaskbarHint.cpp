// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/TaskbarHint.h"

#include "platform/gui/Log.h"

#include <QGuiApplication>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <vector>

namespace {
// The action codes of the EWMH _NET_WM_STATE client message; the third code, toggle, is not used.
constexpr long netWmStateRemove = 0;
constexpr long netWmStateAdd = 1;

// Before a window is mapped, the window manager reads _NET_WM_STATE when it maps the window, so
// the property is written directly. Every atom already present except the two hints is kept, and
// the hints are appended when skip is true. Repeated calls therefore never duplicate them, and
// skip false removes them.
void setOnUnmapped(Display *display, Window window, const Atom (&hints)[2], bool skip)
{
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    std::vector<Atom> atoms;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    // Reads up to 1024 atoms. If the property is absent or unreadable, the list starts empty.
    if (XGetWindowProperty(display, window, state, 0, 1024, False, XA_ATOM, &type, &format, &count, &remaining,
                           &data) == Success && data) {
        const auto *existing = reinterpret_cast<const Atom *>(data);
        for (unsigned long i = 0; i < count; ++i)
            if (existing[i] != hints[0] && existing[i] != hints[1])
                atoms.push_back(existing[i]);
        XFree(data);
    }
    if (skip)
        atoms.insert(atoms.end(), std::begin(hints), std::end(hints));
    // PropModeReplace writes the whole list, so the kept atoms must be included. With format 32,
    // Xlib takes items of long size, which matches Atom.
    XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(atoms.data()), static_cast<int>(atoms.size()));
}

// Once a window is mapped, its state belongs to the window manager. EWMH asks for a client message
// to the root window, carrying the action in l[0] and up to two state atoms in l[1] and l[2].
void askWindowManager(Display *display, Window window, const Atom (&hints)[2], bool skip)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = skip ? netWmStateAdd : netWmStateRemove;
    event.xclient.data.l[1] = static_cast<long>(hints[0]);
    event.xclient.data.l[2] = static_cast<long>(hints[1]);
    event.xclient.data.l[3] = 1; // from a normal application
    if (!XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event))
        qCWarning(lcDesktop) << "The window manager could not be asked to change the taskbar button";
}
} // namespace

// Without an X11 display, such as under Wayland, only a note is logged and nothing changes.
void setSkipTaskbar(QWidget *window, bool skip)
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    if (!display) {
        qCInfo(lcDesktop) << "No X11 display: the taskbar button cannot be hidden or shown";
        return;
    }
    // winId gives the widget a native window if it has none, so a hidden window also has a handle
    // to set.
    const Window handle = static_cast<Window>(window->winId());
    const Atom hints[2] = {XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False),
                           XInternAtom(display, "_NET_WM_STATE_SKIP_PAGER", False)};
    if (window->isVisible())
        askWindowManager(display, handle, hints, skip);
    else
        setOnUnmapped(display, handle, hints, skip);
    // Xlib buffers requests, so they are flushed here to reach the server at once.
    XFlush(display);
}
