// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/SkinPalette.h"

#include <QColor>

QPalette SkinPalette::light()
{
    // Every enabled text colour keeps at least 4.5:1 against the backgrounds it is drawn on.
    const QColor window(0xee, 0xf2, 0xf7);
    const QColor text(0x1a, 0x1a, 0x1a);
    const QColor base(Qt::white);
    const QColor button(0xe8, 0xec, 0xf2);
    const QColor highlight(0x2a, 0x5d, 0xa8);
    const QColor disabledText(0x8a, 0x8f, 0x96);

    // By Qt's colour overload, the arguments are windowText, window, light, dark, mid, text and
    // base. The constructor fills every colour group and derives the remaining shades from them,
    // and the calls below override single roles.
    QPalette palette(text, button, QColor(Qt::white), QColor(0x9a, 0xa3, 0xb0), QColor(0xc4, 0xcb, 0xd6), text, base);
    // setColor without a group sets the role in every group (active, inactive and disabled). The
    // disabled overrides must therefore come after these calls, or they would be overwritten.
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, QColor(0xf3, 0xf6, 0xfa));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x1d, 0x4f, 0x91));
    palette.setColor(QPalette::LinkVisited, QColor(0x5b, 0x2d, 0x8e));
    palette.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0x5f, 0x66, 0x70));
    // Each disabled text role gets one muted colour, replacing the normal text colour set above
    // for all groups.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    // Disabled input fields take the window colour, so they look like part of the background
    // rather than editable.
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    // A disabled selection uses the same muted tone that the constructor was given for its dark
    // shade.
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x9a, 0xa3, 0xb0));
    return palette;
}
