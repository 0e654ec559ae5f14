// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/Desktop.h"

#include "platform/gui/Twips.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {

class ScreenDesktop : public Desktop
{
public:
    QRect workArea() const override
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry() : QRect();
    }

    QPoint cursorPos() const override { return QCursor::pos(); }
    double twipsPerPixelX() const override { return Twips::perPixelX(); }
    double twipsPerPixelY() const override { return Twips::perPixelY(); }

    bool windowOpacitySupported() const override
    {
        // Wayland compositors ignore a client's whole-window opacity.
        return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    }
};

const Desktop *currentDesktop = nullptr;

} // namespace

const Desktop &Desktop::current()
{
    static const ScreenDesktop screenDesktop;
    return currentDesktop ? *currentDesktop : screenDesktop;
}

void Desktop::setCurrent(const Desktop *desktop)
{
    currentDesktop = desktop;
}
