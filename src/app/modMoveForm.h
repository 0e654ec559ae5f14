// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSet>

class QPoint;
class QWidget;

namespace modMoveForm {

// Hands the window to the window manager to move with the mouse until the pressed button is
// released, as if its title bar had been grabbed.
void MoveForm(QWidget *window, const QPoint &globalPos, Qt::MouseButton button);

// Starts MoveForm when any mouse button is pressed right on one of the added surfaces (their
// own background, not a control on them).
class DragSurfaces : public QObject
{
public:
    DragSurfaces(QWidget *window, QObject *parent);
    void add(QWidget *surface);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    QSet<const QWidget *> m_surfaces;
};

} // namespace modMoveForm
