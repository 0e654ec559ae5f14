// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// Layout numbers are kept in twips (1/1440 inch), as drawn for a 9 pt application font. The
// screen's logical DPI turns them into Qt's device-independent pixels (15 twips per pixel at
// 96 DPI), and they grow with the application font, so that the window and the popups hold
// their text at any font size: at 18 pt a twip is twice as many pixels as at 9 pt.
namespace Twips {

// The application font's size over the 9 pt the layout was drawn for.
double fontScale();
// A font size of the design (8, 8.25, 9.75 pt, ...) for the application font in use.
double scaledPoints(double designPoints);

double perPixelX();
double perPixelY();

int toPixelsX(int twips);
int toPixelsY(int twips);
int fromPixelsX(int pixels);
int fromPixelsY(int pixels);

// A rectangle given as left, top, width, height in twips.
QRect toPixels(int left, int top, int width, int height);

} // namespace Twips
