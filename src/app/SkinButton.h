// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>

// A caption-bar button of the skin: an SVG picture, another under the mouse. Being a real
// button, it works from the keyboard and screen readers see it as one, named by its tooltip.
class SkinButton : public QAbstractButton
{
    Q_OBJECT

public:
    SkinButton(const QString &objectName, const QString &picture, const QString &hoverPicture,
               const QString &tooltip, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_picture;
    QString m_hoverPicture;
};
