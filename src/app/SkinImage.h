// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QSvgRenderer>
#include <QWidget>

// One picture of the window's skin, drawn from SVG so it stays crisp at any scale. A stretched
// picture fills its rectangle; the others keep their drawn size in the top-left corner.
// Clickable pictures show their hover picture under the mouse and emit clicked().
class SkinImage : public QWidget
{
    Q_OBJECT

public:
    SkinImage(const QString &objectName, const QString &picture, QWidget *parent);

    void setHoverPicture(const QString &picture);
    void setClickable(bool clickable);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QSvgRenderer m_picture;
    QSvgRenderer m_hoverPicture;
    bool m_clickable = false;
    bool m_hovered = false;
    bool m_pressed = false;
};
