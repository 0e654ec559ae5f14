// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

// One picture of the window's skin, drawn from SVG so it stays crisp at any scale; it fills its
// rectangle. It takes every mouse press, so a press on the skin never drags the window.
class SkinImage : public QWidget
{
    Q_OBJECT

public:
    SkinImage(const QString &objectName, const QString &picture, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString m_picture;
};
