// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/SortHeader.h"

#include "platform/Twips.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>

SortHeader::SortHeader(int index, const QString &caption, QWidget *parent)
    : QFrame(parent)
    , m_label(new QLabel(caption, this))
    , m_picture(new QLabel(this))
{
    // The index goes into the object names of the frame and both labels, so each column's header
    // can be found by name.
    setObjectName(QStringLiteral("btnSort(%1)").arg(index));
    m_label->setObjectName(QStringLiteral("lblSort(%1)").arg(index));
    m_picture->setObjectName(QStringLiteral("imgSort(%1)").arg(index));

    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);

    // The box paints as a button; the caption keeps its own colour role so the chosen green shows.
    m_label->setForegroundRole(QPalette::WindowText);
    QFont bold = m_label->font();
    bold.setBold(true);
    m_label->setFont(bold);

    // The sort picture is 135 twips square, converted to pixels separately for each axis.
    const QSize pictureSize(Twips::toPixelsX(135), Twips::toPixelsY(135));
    m_picture->setFixedSize(pictureSize);
    // The icon is rendered at the widget's device pixel ratio, so it stays sharp on high-density
    // screens.
    m_picture->setPixmap(QIcon(QStringLiteral(":/list/sort.svg")).pixmap(pictureSize, devicePixelRatioF()));

    const QString tip = QStringLiteral("Sort after: ") + caption;
    // The labels cover most of the frame, so the tip and the hand cursor are set on all three
    // widgets to show wherever the pointer rests.
    for (QWidget *widget : {static_cast<QWidget *>(this), static_cast<QWidget *>(m_label), static_cast<QWidget *>(m_picture)}) {
        widget->setToolTip(tip);
        widget->setCursor(Qt::PointingHandCursor);
    }

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 1, 3, 1);
    layout->setSpacing(2);
    layout->addWidget(m_label);
    layout->addStretch(1);
    layout->addWidget(m_picture);
    // Every header starts unchosen, with a black caption.
    setChosen(false);
}

void SortHeader::setChosen(bool chosen)
{
    QPalette palette = m_label->palette();
    // Only the caption's WindowText changes: green when chosen, black otherwise.
    palette.setColor(QPalette::WindowText, chosen ? QColor(0x00, 0x80, 0x00) : QColor(Qt::black));
    m_label->setPalette(palette);
}

void SortHeader::mousePressEvent(QMouseEvent *event)
{
    // Presses other than left go to the base class and leave the frame raised.
    if (event->button() != Qt::LeftButton)
        return QFrame::mousePressEvent(event);
    // Marks that the press began here; the release checks this before it can click.
    m_pressed = true;
    setFrameShadow(QFrame::Sunken);
}

void SortHeader::mouseReleaseEvent(QMouseEvent *event)
{
    // A release with no left press on this header goes to the base class and does not click.
    if (event->button() != Qt::LeftButton || !m_pressed)
        return QFrame::mouseReleaseEvent(event);
    m_pressed = false;
    setFrameShadow(QFrame::Raised);
    // The header clicks only when the button is released inside it, so dragging off before
    // releasing cancels the click, as with a push button.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}
