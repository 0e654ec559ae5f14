// SPDX-License-Identifier: GPL-3.0-or-later
#include "guide/NowNextView.h"

#include "guide/GuideData.h"
#include "guide/ReadableColours.h"
#include "platform/core/Clock.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {
constexpr int pad = 4;
}

NowNextView::NowNextView(GuideData &guideData, QWidget *parent)
    : GuideView(guideData, parent)
{
    setObjectName(QStringLiteral("guideNowNext"));
    setAccessibleName(tr("Now and next"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    measure();
    // When the guide's data changes, the scroll range is fitted to the new channel count, and a
    // selection on a row that no longer exists is dropped before the content is reported changed
    // and repainted.
    connect(&m_data, &GuideData::changed, this, [this] {
        updateScrollBars();
        if (m_row >= m_data.channels().size())
            clearSelection();
        contentChanged();
        viewport()->update();
    });
}

void NowNextView::measure()
{
    const QFontMetrics fm(font());
    // Each row holds two text lines with a pad above, between and below, plus 2 pixels for the
    // divider; a font height of 16 gives 16 * 2 + 12 + 2 = 46.
    m_rowHeight = fm.height() * 2 + 3 * pad + 2;
    m_channelWidth = fm.averageCharWidth() * 20;
    // One scroll step is one row.
    verticalScrollBar()->setSingleStep(m_rowHeight);
    updateScrollBars();
}

void NowNextView::updateScrollBars()
{
    const int height = static_cast<int>(m_data.channels().size()) * m_rowHeight;
    // The range ends where the last row meets the viewport's bottom, and at 0 when all rows fit;
    // 10 rows of 46 in a 300-pixel viewport give 0 to 160.
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
}

qint64 NowNextView::now() const
{
    // Read from the clock at each call, in seconds since the epoch, the unit the cells' start and
    // stop use.
    return Clock::current().now().toSecsSinceEpoch();
}

QRect NowNextView::box(int row, int column) const
{
    // The top is in viewport coordinates, so it moves with the scroll bar.
    const int top = row * m_rowHeight - verticalScrollBar()->value();
    const int rest = viewport()->width() - m_channelWidth;
    // The width right of the channel column is split 3 to 2 between now and next; 640 pixels give
    // now 384 and next 256.
    const int nowWidth = rest * 3 / 5;
    return column == 0 ? QRect(m_channelWidth, top, nowWidth, m_rowHeight)
                       : QRect(m_channelWidth + nowWidth, top, rest - nowWidth, m_rowHeight);
}

std::pair<int, int> NowNextView::visibleRows() const
{
    const int count = static_cast<int>(m_data.channels().size());
    // The last row is capped at the final channel, so with no channels it is -1 and the callers'
    // loops do not run.
    return {verticalScrollBar()->value() / m_rowHeight,
            std::min(count - 1, (verticalScrollBar()->value() + viewport()->height()) / m_rowHeight)};
}

std::optional<GuideCell> NowNextView::cellOf(int row, int column)
{
    // The list's first entry is on now only if it has started; otherwise it is already the next
    // one, so column 1 maps to index 0 and column 0 has nothing.
    const QList<GuideCell> cells = m_data.nowAndNext(row, now());
    const bool onNow = !cells.isEmpty() && cells.first().start <= now();
    const int index = onNow ? column : column - 1; // nothing on now: next is the first
    if (index < 0 || index >= cells.size())
        return std::nullopt;
    return cells.at(index);
}

QList<GuideView::Item> NowNextView::visibleItems() const
{
    QList<Item> items;
    // cellOf is not const, so this const method reaches it through a cast.
    auto *self = const_cast<NowNextView *>(this);
    const auto [first, last] = visibleRows();
    const qint64 instant = now();
    for (int row = first; row <= last; ++row) {
        for (int column = 0; column < 2; ++column) {
            const std::optional<GuideCell> cell = self->cellOf(row, column);
            if (!cell)
                continue;
            QString name = cellName(row, *cell);
            if (column == 0)
                name += tr(", on now, %n minutes left", nullptr, static_cast<int>((cell->stop - instant + 59) / 60));
            // The item's area is clipped to the viewport, and it counts as selected only when both
            // the row and the cell's id match the selection.
            items << Item{box(row, column).intersected(viewport()->rect()), name, row == m_row && cell->id == m_cell.id};
        }
    }
    return items;
}

void NowNextView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const QPalette &pal = palette();
    const QFontMetrics fm(font());
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics boldFm(bold);
    painter.fillRect(viewport()->rect(), pal.base());
    const qint64 instant = now();
    const int bell = fm.height() - 2;
    const QColor fore = pal.color(QPalette::Text);
    const QColor selectedBack
        = ReadableColours::behind(fore, ReadableColours::tint(pal.color(QPalette::Highlight), pal.color(QPalette::Base)));
    const auto [first, last] = visibleRows();
    for (int row = first; row <= last; ++row) {
        const int top = row * m_rowHeight - verticalScrollBar()->value();
        // The channel column takes the window colour, and the name is elided to fit between the
        // pads.
        painter.fillRect(QRect(0, top, m_channelWidth, m_rowHeight), pal.window());
        painter.setPen(pal.color(QPalette::WindowText));
        painter.setFont(bold);
        painter.drawText(QRect(pad, top, m_channelWidth - 2 * pad, m_rowHeight), Qt::AlignVCenter | Qt::AlignLeft,
                         boldFm.elidedText(m_data.channels().at(row).name, Qt::ElideRight, m_channelWidth - 2 * pad));
        for (int column = 0; column < 2; ++column) {
            const QRect cellBox = box(row, column);
            const std::optional<GuideCell> cell = cellOf(row, column);
            // An empty cell is never drawn as selected, even on the selected row.
            const bool selected = cell && row == m_row && cell->id == m_cell.id;
            painter.fillRect(cellBox, selected ? selectedBack : pal.color(QPalette::Base));
            if (!cell)
                continue;
            if (selected) {
                painter.setPen(QPen(pal.color(QPalette::Highlight), 2));
                // Inset so the 2-pixel frame stays inside the cell.
                painter.drawRect(QRectF(cellBox).adjusted(1, 1, -2, -2));
            }
            QRect text = cellBox.adjusted(pad, pad, -pad, -pad);
            // A marked programme gets a bell at the text's top right, and the text gives up the
            // bell's width plus 2.
            if (m_data.marked(row, *cell)) {
                paintBell(painter, QRectF(text.right() - bell + 1, text.top() + 1, bell, bell), fore);
                text.setRight(text.right() - bell - 2);
            }
            painter.setPen(fore);
            // The second line's baseline sits one line height plus a pad below the first line's
            // top.
            const int secondLine = text.top() + fm.height() + pad + fm.ascent();
            if (column == 0) {
                painter.setFont(bold);
                painter.drawText(text.left(), text.top() + boldFm.ascent(), boldFm.elidedText(cell->title, Qt::ElideRight, text.width()));
                painter.setFont(font());
                // How much is left: the bar's filled part, and the minutes in words beside it.
                const QString left = tr("%1 min left").arg((cell->stop - instant + 59) / 60);
                const int leftWidth = fm.horizontalAdvance(left);
                // The bar is a third of the text width, at most 12 average characters, and sits
                // just left of the minutes text on the second line.
                const int barWidth = std::min(text.width() / 3, fm.averageCharWidth() * 12);
                const QRect bar(text.right() - leftWidth - pad - barWidth, text.top() + fm.height() + pad + fm.height() / 4,
                                barWidth, fm.height() / 2);
                // The share still to run: 15 minutes left of 60 fill a quarter of the bar. A
                // programme with no length shows an empty bar, and the clamp keeps overruns inside
                // it.
                const double share = cell->stop > cell->start ? double(cell->stop - instant) / double(cell->stop - cell->start) : 0.0;
                painter.setPen(fore);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(bar.adjusted(0, 0, -1, -1));
                painter.fillRect(QRect(bar.left(), bar.top(), static_cast<int>(bar.width() * std::clamp(share, 0.0, 1.0)), bar.height()), fore);
                painter.drawText(text.right() - leftWidth, secondLine, left);
                // The subtitle is elided so it ends a pad before the bar.
                painter.drawText(text.left(), secondLine, fm.elidedText(cell->subTitle, Qt::ElideRight, bar.left() - pad - text.left()));
            } else {
                painter.setFont(font());
                // The next column shows the start time, then the bold title on the same line.
                const QString start = timeText(cell->start) + QLatin1Char(' ');
                painter.drawText(text.left(), text.top() + fm.ascent(), start);
                const int startWidth = fm.horizontalAdvance(start);
                painter.setFont(bold);
                painter.drawText(text.left() + startWidth, text.top() + boldFm.ascent(),
                                 boldFm.elidedText(cell->title, Qt::ElideRight, text.width() - startWidth));
                painter.setFont(font());
                painter.drawText(text.left(), secondLine, fm.elidedText(cell->subTitle, Qt::ElideRight, text.width()));
            }
        }
        painter.setPen(pal.color(QPalette::Mid));
        painter.drawLine(0, top + m_rowHeight - 1, viewport()->width(), top + m_rowHeight - 1);
        // The divider between now and next, one pixel left of the next box.
        painter.drawLine(box(row, 1).left() - 1, top, box(row, 1).left() - 1, top + m_rowHeight - 1);
    }
    painter.setPen(pal.color(QPalette::Mid));
    painter.drawLine(m_channelWidth - 1, 0, m_channelWidth - 1, viewport()->height());
}

void NowNextView::selectColumn(int row, int column)
{
    // Nothing happens on a column with no programme, so the selection never lands on an empty
    // cell.
    const std::optional<GuideCell> cell = cellOf(row, column);
    if (!cell)
        return;
    m_column = column;
    const int top = row * m_rowHeight;
    QScrollBar *v = verticalScrollBar();
    // Scrolls only as far as needed to show the whole row, in content coordinates.
    if (top < v->value())
        v->setValue(top);
    else if (top + m_rowHeight > v->value() + viewport()->height())
        v->setValue(top + m_rowHeight - viewport()->height());
    select(row, *cell);
}

void NowNextView::keyPressEvent(QKeyEvent *event)
{
    const int count = static_cast<int>(m_data.channels().size());
    // With no selection the moves start from the first row.
    const int row = std::max(0, m_row);
    // A page is the rows that fit, less one, and at least one.
    const int pageRows = std::max(1, viewport()->height() / m_rowHeight - 1);
    // Moves to the nearest row in direction step that shows something in the column.
    const auto moveRows = [&](int step, int steps) {
        int found = -1;
        for (int target = row, moved = 0; target + step >= 0 && target + step < count && moved < steps;) {
            target += step;
            if (cellOf(target, m_column) || cellOf(target, 0)) {
                found = target;
                ++moved;
            }
        }
        if (found >= 0)
            selectColumn(found, cellOf(found, m_column) ? m_column : 0);
    };
    if (count == 0)
        return GuideView::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Up:
        // With nothing selected, Up and Down go to now instead of moving.
        if (m_row < 0)
            return goToNow();
        return moveRows(-1, 1);
    case Qt::Key_Down:
        if (m_row < 0)
            return goToNow();
        return moveRows(1, 1);
    case Qt::Key_PageUp:
        return moveRows(-1, pageRows);
    case Qt::Key_PageDown:
        return moveRows(1, pageRows);
    case Qt::Key_Left:
        // Left and Right stay on the row, and do nothing where that column is empty.
        return selectColumn(row, 0);
    case Qt::Key_Right:
        return selectColumn(row, 1);
    default:
        GuideView::keyPressEvent(event);
    }
}

bool NowNextView::pickAt(const QPoint &pos)
{
    // Clicks on the channel column or below the last row select nothing and return false.
    const int row = (pos.y() + verticalScrollBar()->value()) / m_rowHeight;
    if (pos.x() < m_channelWidth || row >= m_data.channels().size())
        return false;
    // Anything in the programme area outside the next box counts as the now column.
    const int column = box(row, 1).contains(pos) ? 1 : 0;
    const std::optional<GuideCell> cell = cellOf(row, column);
    if (!cell)
        return false;
    m_column = column;
    select(row, *cell);
    return true;
}

void NowNextView::mousePressEvent(QMouseEvent *event)
{
    // The view takes the focus even when the click selects nothing.
    setFocus(Qt::MouseFocusReason);
    pickAt(event->position().toPoint());
}

void NowNextView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Details are asked for only when the double click landed on a programme.
    if (pickAt(event->position().toPoint()))
        emit detailsRequested();
}

QRect NowNextView::selectionRect() const
{
    // An empty rectangle when nothing is selected.
    return m_row >= 0 ? box(m_row, m_column) : QRect();
}

void NowNextView::goToNow()
{
    // Keeps the channel; the programme on it may have changed since.
    goToNowFrom(std::max(0, m_row));
}

void NowNextView::goToChannel(int row, qint64 start)
{
    // The pick is found again only if a programme starting at start is still now or next on that
    // row; otherwise the row goes to now.
    for (int column = 0; column < 2; ++column) {
        const std::optional<GuideCell> cell = cellOf(row, column);
        if (cell && cell->start == start)
            return selectColumn(row, column);
    }
    goToNowFrom(row);
}

void NowNextView::goToNowFrom(int first)
{
    const int count = static_cast<int>(m_data.channels().size());
    // The rows are walked round from first, wrapping past the end, so each channel is tried once;
    // max(1, count) keeps the modulo defined when there are no channels, and then the loop does
    // not run.
    for (int tried = 0, row = first % std::max(1, count); tried < count; ++tried, row = (row + 1) % count) {
        // Where nothing is on now, what comes next.
        for (int column = 0; column < 2; ++column) {
            // Column 0 is tried first, so a channel with nothing on now gets its next programme.
            if (cellOf(row, column)) {
                selectColumn(row, column);
                return;
            }
        }
    }
    // No channel has anything now or next: the selection is cleared.
    clearSelection();
    viewport()->update();
}
