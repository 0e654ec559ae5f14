// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

class QPoint;
class QWidget;

// Hands a top-level window to the window manager to move with the mouse, as if its title bar
// had been grabbed with the given button, until that button is released.
void startWindowMove(QWidget *window, const QPoint &globalPos, Qt::MouseButton button);
