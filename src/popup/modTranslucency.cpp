// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/modTranslucency.h"

#include "platform/gui/Desktop.h"

#include <QWidget>

bool modTranslucency::IsTranslucencySupported()
{
    return Desktop::current().windowOpacitySupported();
}

// Climbs only while the next parent is visible, so a hidden parent stops the climb and the widget
// below it gets the opacity; a null Window gives null.
QWidget *modTranslucency::GetTopVisibleWindow(QWidget *Window)
{
    QWidget *current = Window;
    while (current && current->parentWidget() && current->parentWidget()->isVisible())
        current = current->parentWidget();
    return current;
}

bool modTranslucency::SetTranslucency(QWidget *Window, unsigned char Alpha)
{
    if (!Window || !IsTranslucencySupported())
        return false;
    // Alpha maps linearly onto Qt's 0.0 to 1.0 opacity range: 128 gives about 0.50, 255 gives 1.0.
    Desktop::current().setWindowOpacity(GetTopVisibleWindow(Window), Alpha / 255.0);
    return true;
}
