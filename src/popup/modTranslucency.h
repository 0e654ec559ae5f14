// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Constant whole-window opacity, where the window system honours it.
namespace modTranslucency {

bool IsTranslucencySupported();
// The highest visible ancestor of Window, or Window itself.
QWidget *GetTopVisibleWindow(QWidget *Window);
// Alpha 0 is fully transparent, 255 opaque; false when opacity is not supported.
bool SetTranslucency(QWidget *Window, unsigned char Alpha);

} // namespace modTranslucency
