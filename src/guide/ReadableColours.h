// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// Colours the guide draws text on, kept readable in any colour scheme. A scheme's highlight is
// often too light under its own highlighted text (white on a mid blue is below 4.5:1), so the
// guide marks the selection with a tint of it under the ordinary text instead.
namespace ReadableColours {

// The contrast of two colours, from 1 (the same) to 21 (black and white).
double contrast(const QColor &a, const QColor &b);
// back, darkened under a light fore or lightened under a dark one until the two contrast at
// least 4.5:1; a transparent fore, which shows nothing, leaves it as it is.
QColor behind(const QColor &fore, const QColor &back);
// A background tinted with highlight: a selection under ordinary text.
QColor tint(const QColor &highlight, const QColor &back);

} // namespace ReadableColours
