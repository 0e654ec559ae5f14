// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QToolButton>
#include <functional>

// The picture-only button that plays the chosen sound once, so the user can hear it first.
class PreviewButton : public QToolButton
{
    Q_OBJECT

public:
    using SoundPlayer = std::function<void(const QString &name)>;

    PreviewButton(const QString &objectName, QWidget *parent);
};
