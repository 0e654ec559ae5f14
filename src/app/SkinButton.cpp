// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SkinButton.h"

#include "platform/gui/SvgPicture.h"

#include <QPainter>

SkinButton::SkinButton(const QString &objectName, const QString &picture, const QString &hoverPicture,
                       const QString &tooltip, QWidget *parent)
    : QAbstractButton(parent)
    , m_picture(picture)
    , m_hoverPicture(hoverPicture)
{
    setObjectName(objectName);
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the button but a click does not move the focus, so clicking it leaves the focus
    // where the user was working.
    setFocusPolicy(Qt::TabFocus);
    // Without this attribute, entering or leaving the button would not repaint it, and the hover
    // picture would not switch.
    setAttribute(Qt::WA_Hover);
}

void SkinButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Focus lights it as well, so a keyboard user can see which caption button Tab has reached.
    const bool lit = underMouse() || isDown() || hasFocus();
    SvgPicture::paint(painter, lit ? m_hoverPicture : m_picture, rect());
}
