// SPDX-License-Identifier: GPL-3.0-or-later
#include "guide/GuideView.h"

#include "guide/DetailsText.h"
#include "guide/GuideData.h"
#include "guide/GuideViewAccessible.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

GuideView::GuideView(GuideData &guideData, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_data(guideData)
{
    // Each view calls this, but install registers the factory only once.
    GuideViewAccessible::install();
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(false);
    // A reminder change alters the bells and the names screen readers hear (", reminder set"). The
    // generation is bumped so those names are made anew.
    connect(&m_data, &GuideData::marksChanged, this, [this] {
        contentChanged();
        viewport()->update();
    });
}

std::optional<GuidePick> GuideView::selection() const
{
    // A row that is out of range, for example after the channel list shrank, counts as no
    // selection instead of being read.
    if (m_row < 0 || m_row >= m_data.channels().size())
        return std::nullopt;
    return GuidePick{m_row, m_cell};
}

QString GuideView::timeText(qint64 instant) const
{
    return DetailsText::time(QDateTime::fromSecsSinceEpoch(instant).time());
}

QString GuideView::cellName(int row, const GuideCell &cell) const
{
    const Channel &channel = m_data.channels().at(row);
    QString name = tr("%1, %2, %3 to %4").arg(cell.title, channel.name, timeText(cell.start), timeText(cell.stop));
    if (m_data.marked(row, cell))
        name += tr(", reminder set");
    return name;
}

void GuideView::select(int row, const GuideCell &cell)
{
    // Picking the same programme again repaints it and bumps the generation. It emits nothing and
    // announces nothing.
    const bool same = row == m_row && cell.id == m_cell.id;
    m_row = row;
    m_cell = cell;
    contentChanged();
    viewport()->update();
    if (same)
        return;
    emit selectionChanged();
    if (hasFocus())
        GuideViewAccessible::announceSelection(this);
}

void GuideView::clearSelection()
{
    m_row = -1;
    m_cell = GuideCell();
    contentChanged();
    // Unlike select, this emits even when nothing was selected before.
    emit selectionChanged();
}

void GuideView::contentChanged()
{
    // Any change of this counter makes GuideViewAccessible build its items anew the next time it
    // is queried.
    ++m_generation;
}

void GuideView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter and the menu key are used up even with no selection, so they never reach the
        // scroll area.
        if (selection())
            emit detailsRequested();
        return;
    case Qt::Key_Menu:
        if (selection())
            emit actionsRequested(viewport()->mapToGlobal(selectionRect().center()));
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void GuideView::contextMenuEvent(QContextMenuEvent *event)
{
    // A right click selects first (mousePressEvent); the keyboard's menu key is handled above.
    if (selection() && event->reason() == QContextMenuEvent::Mouse)
        emit actionsRequested(event->globalPos());
}

void GuideView::scrollContentsBy(int, int)
{
    // Scrolling moves every programme on screen, so the rectangles of the accessible items are
    // stale.
    contentChanged();
    viewport()->update();
}

void GuideView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The scroll ranges depend on the viewport's size, so they are set again after the base class
    // has resized it.
    updateScrollBars();
    contentChanged();
}

void GuideView::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    // The subclass measures its sizes from the new font and then sets its scroll bars again.
    if (event->type() == QEvent::FontChange)
        measure();
}

void GuideView::paintBell(QPainter &painter, const QRectF &box, const QColor &colour)
{
    // A bell: a dome narrowing to the top, a rim, and a clapper below it.
    const qreal w = box.width();
    const qreal h = box.height();
    const qreal x = box.left();
    const qreal y = box.top();
    QPainterPath bell;
    // Points are fractions of the box. In a 20×20 box the rim runs from x+2 to x+18 at y+15.6, and
    // the dome peaks at (x+10, y+2).
    bell.moveTo(x + 0.10 * w, y + 0.78 * h);
    bell.cubicTo(x + 0.22 * w, y + 0.62 * h, x + 0.18 * w, y + 0.12 * h, x + 0.50 * w, y + 0.10 * h);
    bell.cubicTo(x + 0.82 * w, y + 0.12 * h, x + 0.78 * w, y + 0.62 * h, x + 0.90 * w, y + 0.78 * h);
    bell.closeSubpath();
    // save and restore keep the caller's pen, brush and antialiasing as they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(bell);
    // The clapper is a circle below the rim. In a 20×20 box its centre is (x+10, y+17.2) and its
    // radius is 2.2.
    painter.drawEllipse(QPointF(x + 0.5 * w, y + 0.86 * h), 0.11 * w, 0.11 * h);
    painter.restore();
}
