// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <Qt>

class Notifier;
class QWidget;
class ScreenSaver;

// Everything the program asks of the desktop it runs on: screens, window hints, notifications,
// the screen saver and sound. The named modules (modFunctions, modTranslucency, modScreenSaver,
// modSound, modMoveForm) keep their signatures and ask it, so a test gives one fake in place of
// the whole desktop.
class Desktop
{
public:
    virtual ~Desktop() = default;

    // The primary screen less panels and other reserved bands, in pixels.
    virtual QRect workArea() const = 0;
    // The mouse cursor, in screen pixels.
    virtual QPoint cursorPos() const = 0;
    // Twips per pixel from the screen's logical DPI and the application font (15 at 96 DPI and 9 pt).
    virtual double twipsPerPixelX() const = 0;
    virtual double twipsPerPixelY() const = 0;
    // Device pixels per logical pixel, for pictures drawn before their window exists.
    virtual double pixelRatio() const = 0;

    // Whether the window system honours a window's opacity.
    virtual bool windowOpacitySupported() const = 0;
    // Sets a top-level window's whole-window opacity (0 transparent, 1 opaque).
    virtual void setWindowOpacity(QWidget *window, double opacity) = 0;
    // Keeps a top-level window out of the taskbar and pager, or lets it back in; the window
    // manager drops the hint when the window is hidden, so it is given before each showing.
    virtual void setSkipTaskbar(QWidget *window, bool skip) = 0;
    // Hands a top-level window to the window manager to move with the mouse, as if its title
    // bar had been grabbed with button, until that button is released.
    virtual void startWindowMove(QWidget *window, const QPoint &globalPos, Qt::MouseButton button) = 0;

    // The desktop's notification server.
    virtual Notifier &notifier() = 0;
    // The desktop's screen savers.
    virtual ScreenSaver &screenSaver() = 0;
    // Plays a sound file without waiting for it.
    virtual void playSound(const QString &path) = 0;

    // The real desktop (X11Desktop) unless a test has put another in place.
    static Desktop &current();
    // Tests pass their own; nullptr goes back to the real one.
    static void setCurrent(Desktop *desktop);
};
