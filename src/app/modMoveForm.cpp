// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/modMoveForm.h"

#include "platform/gui/Desktop.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

void modMoveForm::MoveForm(QWidget *window, const QPoint &globalPos, Qt::MouseButton button)
{
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    Desktop::current().startWindowMove(window, globalPos, button);
}

modMoveForm::DragSurfaces::DragSurfaces(QWidget *window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
}

void modMoveForm::DragSurfaces::add(QWidget *surface)
{
    m_surfaces.insert(surface);
    surface->installEventFilter(this);
}

bool modMoveForm::DragSurfaces::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QObject::eventFilter(watched, event);
    // A press on a control travels up to its surface when the control ignores it; only a press
    // whose own target is a surface moves the window.
    auto *press = static_cast<QMouseEvent *>(event);
    const QWidget *target = QApplication::widgetAt(press->globalPosition().toPoint());
    if (target != watched || !m_surfaces.contains(target))
        return QObject::eventFilter(watched, event);
    MoveForm(m_window, press->globalPosition().toPoint(), press->button());
    return true;
}
