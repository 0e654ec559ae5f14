// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The program's icon for the tray and the window, from the PNG sizes rendered at build time.
namespace AppIcon {

// Read as PNG by Qt's own reader, so no image plugin and no SVG code is loaded for it; each
// size is read when it is first drawn.
QIcon icon();

} // namespace AppIcon
