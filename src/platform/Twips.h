// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// Layout numbers are kept in twips (1/1440 inch); the screen's logical DPI turns them into
// Qt's device-independent pixels (15 twips per pixel at 96 DPI).
namespace Twips {

double perPixelX();
double perPixelY();

int toPixelsX(int twips);
int toPixelsY(int twips);
int fromPixelsX(int pixels);
int fromPixelsY(int pixels);

// A rectangle given as left, top, width, height in twips.
QRect toPixels(int left, int top, int width, int height);

} // namespace Twips
