// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminderlist/SortHeaderBar.h"

#include "platform/gui/Twips.h"
#include "reminderlist/SortHeader.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>

SortHeaderBar::SortHeaderBar(QTableView *grid, QWidget *parent)
    : QWidget(parent)
    , m_grid(grid)
{
    setObjectName(QStringLiteral("sortHeaders"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The grid and its viewport are both watched, because either one moving or resizing shifts
    // where the columns stand.
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
    // Any column width change, by the user or by fitColumns, moves the headers again.
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionResized, this, &SortHeaderBar::align);
}

void SortHeaderBar::addHeader(SortHeader *header)
{
    // The headers are placed in the bar's coordinates, so each one must be its child.
    if (header->parentWidget() != this)
        header->setParent(this);
    m_headers.append(header);
    // The bar's height hint depends on its headers, so the layout is told to ask again.
    updateGeometry();
    align();
}

QSize SortHeaderBar::sizeHint() const
{
    // At least 285 twips high, and taller when a header's own hint needs more.
    int height = Twips::toPixelsY(285);
    for (const SortHeader *header : m_headers)
        height = std::max(height, header->sizeHint().height());
    return QSize(QWidget::sizeHint().width(), height);
}

void SortHeaderBar::setColumnWidths(const QList<int> &widths, const QList<int> &least)
{
    m_widths = widths;
    m_least = least;
    fitColumns();
}

void SortHeaderBar::fitColumns()
{
    // The last header's column is never sized here; widths beyond the other headers are ignored.
    // Example: 5 headers and 6 widths give 4 sized columns.
    const qsizetype sized = std::min(m_widths.size(), m_headers.size() - 1);
    // Guards against re-entry: setting column widths can resize the viewport, and its Resize event
    // calls fitColumns.
    if (sized <= 0 || m_fitting)
        return;
    m_fitting = true;
    const auto need = [this](qsizetype column) {
        const int least = column < m_least.size() ? m_least.at(column) : 0;
        return std::max(least, m_headers.at(column)->sizeHint().width());
    };
    QList<int> widths = m_widths.mid(0, sized);
    for (qsizetype column = 0; column < sized; ++column)
        widths[column] = std::max(widths[column], need(column));
    // The last column takes what is left of the grid: the others give up room for its header,
    // the ones with the most to spare first.
    const int room = m_grid->viewport()->width();
    int over = 0;
    for (int width : widths)
        over += width;
    // The excess over the room left after the last header's need. Example: widths 100 and 150, a
    // viewport 300 wide and a last header needing 80 give 250 − 220 = 30 pixels to take back.
    over -= room - need(m_headers.size() - 1);
    // Skipped while the viewport has no width yet. Each pass takes one pixel from the column with
    // the most spare; on a tie the leftmost wins, because the test is strict.
    while (room > 0 && over > 0) {
        qsizetype widest = -1;
        int spare = 0;
        for (qsizetype column = 0; column < sized; ++column) {
            if (widths[column] - need(column) > spare) {
                spare = widths[column] - need(column);
                widest = column;
            }
        }
        // No column is above its need, so the last header may stay narrower than its own.
        if (widest < 0)
            break;
        --widths[widest];
        --over;
    }
    for (qsizetype column = 0; column < sized; ++column)
        m_grid->setColumnWidth(static_cast<int>(column), widths[column]);
    m_fitting = false;
    align();
}

bool SortHeaderBar::eventFilter(QObject *watched, QEvent *event)
{
    // The event type first: the grid also reports events while it is being destroyed, when it
    // must not be called any more.
    if (event->type() == QEvent::Resize && watched == m_grid->viewport())
        fitColumns();
    // Coordinates come from the shared parent, so any resize or move of the grid or its viewport
    // repositions the headers.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        align();
    return QWidget::eventFilter(watched, event);
}

void SortHeaderBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    align();
}

void SortHeaderBar::align()
{
    // Positions are worked out in the parent the bar and the grid share; without one there is no
    // common frame.
    if (!parentWidget() || m_grid->parentWidget() != parentWidget())
        return;
    // Columns are placed in the grid's viewport; the bar and the grid share a parent.
    const int viewportLeft = m_grid->x() + m_grid->viewport()->x() - x();
    const int gridRight = m_grid->x() + m_grid->width() - x();
    for (qsizetype i = 0; i < m_headers.size(); ++i) {
        const int column = static_cast<int>(i);
        const int left = viewportLeft + m_grid->columnViewportPosition(column);
        const bool last = i == m_headers.size() - 1;
        // The last header runs to the grid's outer right edge, over any vertical scroll bar and
        // frame.
        const int width = last ? gridRight - left : m_grid->columnWidth(column);
        // Clamped to zero, since a column scrolled mostly out of view can leave a negative width.
        m_headers[i]->setGeometry(left, 0, std::max(0, width), height());
    }
}
