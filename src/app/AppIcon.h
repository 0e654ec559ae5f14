// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The program's icon for the tray and the window, in the sizes rendered from its drawing at build time.
namespace AppIcon {

// Compiled in as pixels, so no SVG code, no image plugin and no picture decoder is used for it;
// each size is made when it is first drawn.
QIcon icon();

} // namespace AppIcon
