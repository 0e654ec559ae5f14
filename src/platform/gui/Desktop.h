// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

// What popups need to know about the desktop, so tests can give any screen.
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
    // Whether the window system honours a window's opacity.
    virtual bool windowOpacitySupported() const = 0;

    // The real desktop unless a test has put another in place.
    static const Desktop &current();
    // Tests pass their own; nullptr goes back to the real one.
    static void setCurrent(const Desktop *desktop);
};
