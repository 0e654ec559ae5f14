// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Popups are placed at a screen corner, which needs X11 positioning: on a Wayland session
// with XWayland, run on XWayland unless the user chose a Qt platform himself.
// Call before the application object is created.
void preferX11WhenAvailable();
// Whether windows can be put at a screen corner: not on Wayland, where a window cannot place
// itself (alerts then go to the desktop's notification server).
bool cornerPopupsPlaceable();
