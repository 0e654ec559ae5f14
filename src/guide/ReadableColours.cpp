// SPDX-License-Identifier: GPL-3.0-or-later
#include "guide/ReadableColours.h"

#include <algorithm>
#include <cmath>

namespace {

// Converts one sRGB component from 0 to 1 into linear light, by the sRGB transfer curve: a
// straight line for small values and a 2.4 power above 0.04045.
double channel(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance, weighting the linear channels as sRGB does: 0 for black, 1 for white.
double luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

} // namespace

// Adds 0.05 to both luminances before dividing, so black (0) against white (1) gives 1.05 / 0.05 =
// 21, and equal colours give 1.
double ReadableColours::contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableColours::behind(const QColor &fore, const QColor &back)
{
    // A little above the line, so that rounding to 8-bit pixels keeps it.
    constexpr double wanted = 4.7;
    if (fore.alpha() == 0)
        return back;
    // Equal luminances count as dark text, so back is lightened.
    const bool lightText = luminance(fore) > luminance(back);
    QColor result = back.toHsl();
    // Moves lightness by 8 of 255 per step; 40 steps cover 320, enough to reach 0 or 255 from
    // anywhere. If even black or white stays below 4.7, that end is returned as it is.
    for (int step = 0; step < 40 && contrast(fore, result) < wanted; ++step) {
        const int lightness = result.lightness();
        result.setHsl(result.hslHue(), result.hslSaturation(), std::clamp(lightness + (lightText ? -8 : 8), 0, 255));
    }
    return result.toRgb();
}

QColor ReadableColours::tint(const QColor &highlight, const QColor &back)
{
    // Mixes 35% of highlight into back per channel: a white back under a pure blue highlight gives
    // red and green 0.65 and blue 1.
    constexpr double share = 0.35;
    const QColor h = highlight.toRgb();
    const QColor b = back.toRgb();
    return QColor::fromRgbF(static_cast<float>(b.redF() + (h.redF() - b.redF()) * share),
                            static_cast<float>(b.greenF() + (h.greenF() - b.greenF()) * share),
                            static_cast<float>(b.blueF() + (h.blueF() - b.blueF()) * share));
}
