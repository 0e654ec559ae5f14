// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

// The skin (caption bar, frame, popup background) is drawn light, so the surfaces on it carry a
// light palette of their own: their text stays dark on the skin whatever colour scheme the
// desktop sets for other programs.
namespace SkinPalette {

QPalette light();

} // namespace SkinPalette
