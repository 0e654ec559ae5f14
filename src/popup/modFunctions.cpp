// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/modFunctions.h"

#include "platform/gui/Desktop.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// std::lround rounds halves away from zero: 7.5 gives 8 and -7.5 gives -8.
int roundToInt(double value)
{
    return static_cast<int>(std::lround(value));
}

} // namespace

int modFunctions::GetWorkAreaRight()
{
    const Desktop &desktop = Desktop::current();
    const QRect area = desktop.workArea();
    // x + width is the first pixel past the area. Example: an area starting at 0 and 1920 pixels
    // wide at 15 twips per pixel gives 28800.
    return roundToInt((area.x() + area.width()) * desktop.twipsPerPixelX());
}

int modFunctions::GetWorkAreaBottom()
{
    const Desktop &desktop = Desktop::current();
    const QRect area = desktop.workArea();
    return roundToInt((area.y() + area.height()) * desktop.twipsPerPixelY());
}

int modFunctions::GetParentWidth(const QWidget *Parent)
{
    // Without a parent the work area stands in, so callers can place popups against the screen
    // instead.
    if (!Parent)
        return GetWorkAreaRight();
    // The frame geometry includes the parent's title bar and borders.
    return roundToInt(Parent->frameGeometry().width() * Desktop::current().twipsPerPixelX());
}

int modFunctions::GetParentHeight(const QWidget *Parent)
{
    if (!Parent)
        return GetWorkAreaBottom();
    return roundToInt(Parent->frameGeometry().height() * Desktop::current().twipsPerPixelY());
}

bool modFunctions::IsCursorOverWindow(const QWidget *Window)
{
    if (!Window)
        return false;
    const QPoint cursor = Desktop::current().cursorPos();
    const QRect frame = Window->frameGeometry();
    // The right and bottom lines are those just past the window, as the system's rectangles
    // count them.
    return cursor.x() >= frame.x() && cursor.x() <= frame.x() + frame.width()
        && cursor.y() >= frame.y() && cursor.y() <= frame.y() + frame.height();
}

void modFunctions::SetTopMost(QWidget *Window)
{
    // The window carries the stay-on-top and no-activation flags from its creation.
    Window->show();
    Window->raise();
}

int modFunctions::TwipsPerPixelX()
{
    // Never below 1: a ratio of 0.4 would round to 0 and yields 1 instead.
    return std::max(1, roundToInt(Desktop::current().twipsPerPixelX()));
}

int modFunctions::TwipsPerPixelY()
{
    return std::max(1, roundToInt(Desktop::current().twipsPerPixelY()));
}

int modFunctions::PixelsFromTwipsX(int twips)
{
    // Divides by the unrounded ratio. Example: 240 twips at 15 twips per pixel gives 16 pixels; at
    // 12.5 it gives 19.2, so 19.
    return roundToInt(twips / Desktop::current().twipsPerPixelX());
}

int modFunctions::PixelsFromTwipsY(int twips)
{
    return roundToInt(twips / Desktop::current().twipsPerPixelY());
}

int modFunctions::TwipsFromPixelsX(int pixels)
{
    // A round trip can drift: 19 pixels at 12.5 gives 237.5, rounded to 238 twips rather than the
    // 240 it came from.
    return roundToInt(pixels * Desktop::current().twipsPerPixelX());
}

int modFunctions::TwipsFromPixelsY(int pixels)
{
    return roundToInt(pixels * Desktop::current().twipsPerPixelY());
}
