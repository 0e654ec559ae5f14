// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SkinImage.h"

#include "platform/gui/SvgPicture.h"

#include <QMouseEvent>
#include <QPainter>

SkinImage::SkinImage(const QString &objectName, const QString &picture, QWidget *parent)
    : QWidget(parent)
    , m_picture(picture)
{
    setObjectName(objectName);
}

void SkinImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    SvgPicture::paint(painter, m_picture, rect());
}

void SkinImage::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps it from going on to the parent widget.
    event->accept();
}
