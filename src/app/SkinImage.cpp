// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SkinImage.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

SkinImage::SkinImage(const QString &objectName, const QString &picture, QWidget *parent)
    : QWidget(parent)
    , m_picture(picture)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_TranslucentBackground);
}

void SkinImage::setHoverPicture(const QString &picture)
{
    m_hoverPicture.load(picture);
}

void SkinImage::setClickable(bool clickable)
{
    m_clickable = clickable;
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(clickable ? Qt::TabFocus : Qt::NoFocus);
}

void SkinImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QSvgRenderer &renderer = (m_hovered && m_hoverPicture.isValid()) ? m_hoverPicture : m_picture;
    renderer.render(&painter, QRectF(rect()));
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void SkinImage::enterEvent(QEnterEvent *)
{
    m_hovered = m_clickable;
    update();
}

void SkinImage::leaveEvent(QEvent *)
{
    m_hovered = false;
    update();
}

void SkinImage::mousePressEvent(QMouseEvent *event)
{
    // Pictures of the skin never start a drag of the window: take every press here.
    m_pressed = m_clickable && event->button() == Qt::LeftButton;
    event->accept();
}

void SkinImage::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

void SkinImage::keyPressEvent(QKeyEvent *event)
{
    if (m_clickable && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}
