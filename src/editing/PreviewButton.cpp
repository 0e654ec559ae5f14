// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/PreviewButton.h"

#include <QIcon>

// Strong focus gives the button the keyboard on a click as well as by Tab, so Enter then presses
// it where the panel's Enter binding presses a focused tool button.
PreviewButton::PreviewButton(const QString &objectName, QWidget *parent)
    : QToolButton(parent)
{
    setObjectName(objectName);
    setIcon(QIcon(QStringLiteral(":/editing/speaker.svg")));
    setIconSize(QSize(16, 16));
    const QString name = tr("Preview sound");
    setToolTip(name);
    setAccessibleName(name);
    setFocusPolicy(Qt::StrongFocus);
}
