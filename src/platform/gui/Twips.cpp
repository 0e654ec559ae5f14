// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/Twips.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {
// Falls back to 96 DPI when there is no primary screen or it reports 0 or less, so the divisions
// below never divide by zero.
double logicalDpi(bool horizontal)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? (horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY()) : 96.0;
    return dpi > 0 ? dpi : 96.0;
}
} // namespace

double Twips::fontScale()
{
    constexpr double designPoints = 9.0;
    const QFont font = QGuiApplication::font();
    double points = font.pointSizeF();
    // A font given in pixels has no point size. For example, 12 px at 96 DPI becomes 9 pt, which
    // gives a scale of 1.
    if (points <= 0 && font.pixelSize() > 0)
        points = font.pixelSize() * 72.0 / logicalDpi(false);
    // A size that cannot be read leaves the layout at its design scale of 1.
    return points > 0 ? points / designPoints : 1.0;
}

double Twips::scaledPoints(double designPoints)
{
    return designPoints * fontScale();
}

double Twips::perPixelX()
{
    // At 96 DPI a 9 pt font gives 15 twips per pixel, and an 18 pt font gives 7.5.
    return 1440.0 / (logicalDpi(true) * fontScale());
}

double Twips::perPixelY()
{
    return 1440.0 / (logicalDpi(false) * fontScale());
}

int Twips::toPixelsX(int twips)
{
    // std::lround rounds halves away from zero, so 22.5 pixels becomes 23.
    return static_cast<int>(std::lround(twips / perPixelX()));
}

int Twips::toPixelsY(int twips)
{
    return static_cast<int>(std::lround(twips / perPixelY()));
}

int Twips::fromPixelsX(int pixels)
{
    return static_cast<int>(std::lround(pixels * perPixelX()));
}

int Twips::fromPixelsY(int pixels)
{
    return static_cast<int>(std::lround(pixels * perPixelY()));
}

QRect Twips::toPixels(int left, int top, int width, int height)
{
    return QRect(toPixelsX(left), toPixelsY(top), toPixelsX(width), toPixelsY(height));
}
