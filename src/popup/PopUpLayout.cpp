// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/PopUpLayout.h"

#include <cmath>

namespace {

int half(int value)
{
    // Halves round away from zero, so half(5) is 3 and half(-5) is -3.
    return static_cast<int>(std::lround(value / 2.0));
}

} // namespace

PopUpLayout PopUpLayout::compute(const Input &in)
{
    PopUpLayout out;
    const bool hasLogo = !in.logo.isEmpty();

    out.picHolder = QRect(0, 0, in.clientWidth, in.clientHeight);
    out.imgBackground = QRect(0, 0, in.clientWidth, in.clientHeight);
    out.imgLogo = QRect(QPoint(60, 60), in.logo);
    out.imgClose = QRect(QPoint(in.clientWidth - 60 - in.close.width(), 60), in.close);

    // The border starts 120 twips below the logo's height, or the caption's when there is no logo;
    // a logo 480 high puts it at 600.
    const int borderTop = 120 + (hasLogo ? in.logo.height() : in.caption.height());
    const int borderWidth = in.clientWidth - 60;
    // The border is inset 30 twips on the left, right and bottom.
    out.shpBorder = QRect(30, borderTop, borderWidth, in.clientHeight - borderTop - 30);

    const QRect &border = out.shpBorder;
    // The bar sits 60 twips inside the border's sides and 60 above its bottom.
    out.prgBar = QRect(border.x() + 60, border.y() + border.height() - in.barHeight - 60,
                       border.width() - 120, in.barHeight);

    const int captionLeft = hasLogo ? 120 + in.logo.width() : 60;
    // The caption is centred in the band above the border; with the border at 600 and a caption
    // 240 high, its top is at 180.
    out.lblCaption = QRect(QPoint(captionLeft, half(border.y() - in.caption.height())), in.caption);

    // Centred in the rectangle, or in its part above the bar when the bar is in use.
    const int reserve = in.barInUse ? in.barHeight + 120 : 0;
    // For a border 3000 wide and a message 1000 wide, the message's left is the border's x plus
    // 1000.
    out.lblMessage = QRect(QPoint(border.x() + half(border.width() - in.message.width()),
                                  border.y() + half(border.height() - reserve - in.message.height())),
                           in.message);
    return out;
}
