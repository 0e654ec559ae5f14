// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QWidget;

// Desktop questions in twips, for laying popups out, and the helpers that place their windows.
namespace modFunctions {

// Edges (not sizes) of the desktop work area, measured from the screen's left and top.
int GetWorkAreaRight();
int GetWorkAreaBottom();
// The outer size of Parent in twips; without a parent, the work area's edge.
int GetParentWidth(const QWidget *Parent);
int GetParentHeight(const QWidget *Parent);
// True when the cursor lies on the window, its right and bottom edge lines included.
bool IsCursorOverWindow(const QWidget *Window);
// Shows the window above all others without giving it the focus.
void SetTopMost(QWidget *Window);

// Whole twips per pixel, as the stacking arithmetic snaps to them (at least 1).
int TwipsPerPixelX();
int TwipsPerPixelY();
int PixelsFromTwipsX(int twips);
int PixelsFromTwipsY(int twips);
int TwipsFromPixelsX(int pixels);
int TwipsFromPixelsY(int pixels);

// A counted reference to an object held elsewhere by a bare pointer, for the length of a call;
// empty for nullptr or an object that is no longer owned by anyone.
template <typename T>
std::shared_ptr<T> ObjectFromPtr(T *Address)
{
    return Address ? Address->weak_from_this().lock() : std::shared_ptr<T>();
}

} // namespace modFunctions
