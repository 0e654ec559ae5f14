// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QToolBar>

class QToolButton;

// Toolbar1: four picture buttons; "view" also drops down a menu of the two lists.
class MainToolbar : public QToolBar
{
    Q_OBJECT

public:
    explicit MainToolbar(QWidget *parent);

    QToolButton *button(const QString &key) const;

signals:
    void ButtonClick(const QString &key);
    void ButtonMenuClick(const QString &key);

private:
    QToolButton *addButton(const QString &key, const QString &tooltip, const QString &picture);
};
