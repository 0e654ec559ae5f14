// SPDX-License-Identifier: GPL-3.0-or-later
#include "guide/TimelineView.h"

#include "guide/GuideData.h"
#include "guide/ReadableColours.h"
#include "platform/core/Clock.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

namespace {
// Pixels between text and the edges of a cell, the ruler and the channel column. A row's height
// holds three of these: above the title, between the two lines and below the second line.
constexpr int pad = 4;

// The first cell of cells that is still on at instant (they are sorted by start).
qsizetype firstEndingAfter(const QList<GuideCell> &cells, qint64 instant)
{
    // Binary search that needs a prefix of ended cells followed by the rest. It returns
    // cells.size() when every cell has ended, and the cell found may still start after instant, so
    // callers check start themselves. Example: with cells [0,100) and [100,200), instant 100 gives
    // index 1, because a stop equal to instant counts as ended.
    return std::partition_point(cells.cbegin(), cells.cend(), [instant](const GuideCell &c) { return c.stop <= instant; })
           - cells.cbegin();
}

// The text and fill colour of a cell in one of its three states: plain, on now or selected.
struct CellColours
{
    QColor fore;
    QColor back;
};

CellColours cellColours(const QColor &fore, const QColor &back)
{
    // The text colour is kept as given. The fill is whatever ReadableColours::behind makes of the
    // wanted background for that text.
    return {fore, ReadableColours::behind(fore, back)};
}
} // namespace

TimelineView::TimelineView(GuideData &guideData, QWidget *parent)
    : GuideView(guideData, parent)
{
    setObjectName(QStringLiteral("guideTimeline"));
    setAccessibleName(tr("Day timeline"));
    // Runs before any data arrives, so that m_hourWidth and m_rowHeight are not zero when
    // instantAt and visibleRows divide by them.
    measure();
    connect(&m_data, &GuideData::changed, this, &TimelineView::dataChanged);
}

void TimelineView::measure()
{
    const QFontMetrics fm(font());
    // Sizes follow the font. Example: an average character width of 8 and a height of 16 give 256
    // px an hour, a 160 px channel column, 44 px rows and a 24 px ruler.
    m_hourWidth = fm.averageCharWidth() * 32;
    m_rowHeight = fm.height() * 2 + 3 * pad;
    m_channelWidth = fm.averageCharWidth() * 20;
    m_rulerHeight = fm.height() + 2 * pad;
    // One arrow step on the horizontal bar scrolls a quarter of an hour.
    horizontalScrollBar()->setSingleStep(m_hourWidth / 4);
    verticalScrollBar()->setSingleStep(m_rowHeight);
    // The ranges depend on the sizes just measured, so they are recomputed here.
    updateScrollBars();
}

void TimelineView::updateScrollBars()
{
    // The whole day in pixels. Example: 86400 seconds at 256 px an hour is 6144 px. Each range
    // ends where the content's end meets the viewport's far edge, and is 0 when everything fits.
    const int width = static_cast<int>((m_data.dayTo() - m_data.dayFrom()) * m_hourWidth / 3600);
    const int height = static_cast<int>(m_data.channels().size()) * m_rowHeight;
    const int seenWidth = std::max(0, viewport()->width() - m_channelWidth);
    const int seenHeight = std::max(0, viewport()->height() - m_rulerHeight);
    horizontalScrollBar()->setRange(0, std::max(0, width - seenWidth));
    horizontalScrollBar()->setPageStep(seenWidth);
    verticalScrollBar()->setRange(0, std::max(0, height - seenHeight));
    verticalScrollBar()->setPageStep(seenHeight);
}

void TimelineView::dataChanged()
{
    updateScrollBars();
    // The stored selection is dropped when its row no longer exists, or when its cell lies wholly
    // outside the new day's bounds.
    if (m_row >= m_data.channels().size())
        clearSelection();
    else if (m_row >= 0 && (m_cell.stop <= m_data.dayFrom() || m_cell.start >= m_data.dayTo()))
        clearSelection();
    contentChanged();
    viewport()->update();
}

int TimelineView::xOf(qint64 instant) const
{
    // Seconds from the day's start, scaled to pixels, then moved right past the channel column and
    // left by the scroll. Example: at 256 px an hour, a 160 px column and no scroll, dayFrom+1800
    // maps to x 288.
    return m_channelWidth + static_cast<int>((instant - m_data.dayFrom()) * m_hourWidth / 3600) - horizontalScrollBar()->value();
}

qint64 TimelineView::instantAt(int x) const
{
    // The inverse of xOf: instantAt(288) in the same example gives dayFrom+1800. Integer division
    // means a round trip can lose up to 3600/m_hourWidth seconds.
    return m_data.dayFrom() + qint64(x - m_channelWidth + horizontalScrollBar()->value()) * 3600 / m_hourWidth;
}

QRect TimelineView::cellRect(int row, const GuideCell &cell) const
{
    const int top = m_rulerHeight + row * m_rowHeight - verticalScrollBar()->value();
    // A programme that starts before the day or runs past it is cut at the day's edges.
    const int left = xOf(std::max(cell.start, m_data.dayFrom()));
    const int right = xOf(std::min(cell.stop, m_data.dayTo()));
    // At least 1 px wide, so a cell of zero length still has a rect to paint and hit.
    return QRect(left, top, std::max(1, right - left), m_rowHeight);
}

std::pair<int, int> TimelineView::visibleRows() const
{
    const int count = static_cast<int>(m_data.channels().size());
    // Example: a scroll of 100 px with 44 px rows gives first row 2. With a 300 px viewport and a
    // 24 px ruler, last is (100+276)/44 = 8, capped at the last channel. With no channels, last is
    // -1 and callers' loops do not run.
    const int first = verticalScrollBar()->value() / m_rowHeight;
    const int last = std::min(count - 1, (verticalScrollBar()->value() + viewport()->height() - m_rulerHeight) / m_rowHeight);
    return {first, last};
}

QList<GuideView::Item> TimelineView::visibleItems() const
{
    QList<Item> items;
    auto *self = const_cast<TimelineView *>(this);
    const auto [first, last] = visibleRows();
    // The cells walked are the same ones paintEvent draws: those still on at the content's left
    // edge and starting before the right edge. Their rects are clipped to the content area.
    const qint64 from = instantAt(m_channelWidth);
    const qint64 to = instantAt(viewport()->width());
    const QRect content(m_channelWidth, m_rulerHeight, viewport()->width() - m_channelWidth, viewport()->height() - m_rulerHeight);
    for (int row = first; row <= last; ++row) {
        const QList<GuideCell> &cells = self->m_data.cells(row);
        for (qsizetype i = firstEndingAfter(cells, from); i < cells.size() && cells[i].start < to; ++i) {
            items << Item{cellRect(row, cells[i]).intersected(content), cellName(row, cells[i]),
                          row == m_row && cells[i].id == m_cell.id};
        }
    }
    return items;
}

void TimelineView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const QPalette &pal = palette();
    const QFontMetrics fm(font());
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics boldFm(bold);
    const int width = viewport()->width();
    const int height = viewport()->height();
    // Drawn in layers: cells and the now line under one clip, then the ruler, then the channel
    // column over them.
    painter.fillRect(viewport()->rect(), pal.base());

    const qint64 now = Clock::current().now().toSecsSinceEpoch();
    const auto [first, last] = visibleRows();
    const qint64 from = instantAt(m_channelWidth);
    const qint64 to = instantAt(width);
    // The bell is a square slightly shorter than a text line.
    const int bell = fm.height() - 2;
    const QColor textColour = pal.color(QPalette::Text);
    const CellColours plainColours = cellColours(textColour, pal.color(QPalette::Base));
    const CellColours onNowColours = cellColours(textColour, pal.color(QPalette::AlternateBase));
    const CellColours selectedColours
        = cellColours(textColour, ReadableColours::tint(pal.color(QPalette::Highlight), pal.color(QPalette::Base)));

    painter.save();
    // Cells scrolled under the ruler or the channel column are clipped there.
    painter.setClipRect(m_channelWidth, m_rulerHeight, width - m_channelWidth, height - m_rulerHeight);
    for (int row = first; row <= last; ++row) {
        const QList<GuideCell> &cells = m_data.cells(row);
        for (qsizetype i = firstEndingAfter(cells, from); i < cells.size() && cells[i].start < to; ++i) {
            const GuideCell &cell = cells[i];
            const QRect box = cellRect(row, cell);
            const bool selected = row == m_row && cell.id == m_cell.id;
            const bool onNow = cell.start <= now && now < cell.stop;
            // Selection takes precedence over being on now.
            const CellColours &colours = selected ? selectedColours : onNow ? onNowColours : plainColours;
            painter.fillRect(box, colours.back);
            painter.setPen(pal.color(QPalette::Mid));
            // Only the right and bottom edges are drawn, so neighbouring cells share one line.
            painter.drawLine(box.topRight(), box.bottomRight());
            painter.drawLine(box.bottomLeft(), box.bottomRight());
            if (selected) {
                painter.setPen(QPen(pal.color(QPalette::Highlight), 2));
                // Inset by one pixel, so that the 2 px pen lies inside the cell.
                painter.drawRect(QRectF(box).adjusted(1, 1, -1, -1));
            }
            // The text starts where the cell comes into view, so a long programme's title shows.
            QRect text = box.adjusted(pad, pad, -pad, -pad);
            text.setLeft(std::max(text.left(), m_channelWidth + pad));
            // The bell is drawn only where the text area is wider than it. The text then gives up
            // the bell's width and a 2 px gap on the right.
            if (m_data.marked(row, cell) && text.width() > bell) {
                paintBell(painter, QRectF(text.right() - bell + 1, text.top() + 1, bell, bell), colours.fore);
                text.setRight(text.right() - bell - 2);
            }
            // Cells narrower than one average character show no text.
            if (text.width() < fm.averageCharWidth())
                continue;
            painter.setPen(colours.fore);
            painter.setFont(bold);
            painter.drawText(text.left(), text.top() + boldFm.ascent(), boldFm.elidedText(cell.title, Qt::ElideRight, text.width()));
            painter.setFont(font());
            const QString second = cell.subTitle.isEmpty() ? timeText(cell.start)
                                                           : timeText(cell.start) + QStringLiteral("  ") + cell.subTitle;
            // The second line sits one text height plus a pad below the title, which is what
            // m_rowHeight leaves room for.
            painter.drawText(text.left(), text.top() + fm.height() + pad + fm.ascent(), fm.elidedText(second, Qt::ElideRight, text.width()));
        }
    }
    // The now line is drawn only when now falls within the shown day.
    if (now >= m_data.dayFrom() && now < m_data.dayTo()) {
        painter.setPen(QPen(pal.color(QPalette::Highlight), 2));
        painter.drawLine(xOf(now), m_rulerHeight, xOf(now), height);
    }
    painter.restore();

    // The ruler: an hour's time at each hour, a tick at each half.
    painter.fillRect(QRect(0, 0, width, m_rulerHeight), pal.window());
    painter.save();
    painter.setClipRect(m_channelWidth, 0, width - m_channelWidth, m_rulerHeight);
    // The now line's time heads it on the ruler; an hour's label it would cover is left out.
    QRect nowLabel;
    const QString nowText = timeText(now);
    const int nowX = xOf(now);
    if (now >= m_data.dayFrom() && now < m_data.dayTo() && nowX >= m_channelWidth && nowX < width) {
        // Kept whole at the edges of the view.
        const int labelWidth = fm.horizontalAdvance(nowText) + 2 * pad;
        // Example: nowX 170 with a 50 px label and a 160 px column gives 145, which is clamped to
        // 160. The std::max keeps the upper bound no lower than the lower one, as std::clamp
        // requires, when the view is narrower than the label.
        nowLabel = QRect(std::clamp(nowX - labelWidth / 2, m_channelWidth, std::max(m_channelWidth, width - labelWidth)), 0,
                         labelWidth, m_rulerHeight - 1);
    }
    // Starts at the whole hour, counted from dayFrom, at or before the left edge, and goes on in
    // half hours until an hour past the right edge. Example: from = dayFrom+5400 starts at
    // dayFrom+3600.
    for (qint64 hour = m_data.dayFrom() + (from - m_data.dayFrom()) / 3600 * 3600; hour < to + 3600; hour += 1800) {
        const int x = xOf(hour);
        // Hours are counted from dayFrom, so ticks and labels fall on whole hours of the guide's
        // day.
        const bool whole = (hour - m_data.dayFrom()) % 3600 == 0;
        painter.setPen(pal.color(QPalette::Mid));
        painter.drawLine(x, whole ? 0 : m_rulerHeight / 2, x, m_rulerHeight - 1);
        // An hour's label is drawn whole or not at all.
        const QString label = timeText(hour);
        // A label whose hour line is left of the channel column is skipped, since the clip would
        // cut it. So is one whose label box would meet the now label.
        if (whole && x >= m_channelWidth && !nowLabel.intersects(QRect(x, 0, fm.horizontalAdvance(label) + 2 * pad, m_rulerHeight))) {
            painter.setPen(pal.color(QPalette::WindowText));
            painter.drawText(x + pad, pad + fm.ascent(), label);
        }
    }
    // Drawn after the hour ticks, so it covers any tick beneath it.
    if (!nowLabel.isNull()) {
        painter.fillRect(nowLabel, ReadableColours::behind(pal.color(QPalette::WindowText),
                                                           ReadableColours::tint(pal.color(QPalette::Highlight), pal.color(QPalette::Window))));
        painter.setPen(QPen(pal.color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(nowLabel).adjusted(1, 1, -1, -1));
        painter.setPen(pal.color(QPalette::WindowText));
        painter.drawText(nowLabel, Qt::AlignCenter, nowText);
    }
    painter.restore();
    // The ruler's bottom line is drawn after the clip is lifted, so it also runs above the channel
    // column.
    painter.setPen(pal.color(QPalette::Mid));
    painter.drawLine(0, m_rulerHeight - 1, width, m_rulerHeight - 1);

    // The channels down the side.
    painter.fillRect(QRect(0, m_rulerHeight, m_channelWidth, height - m_rulerHeight), pal.window());
    painter.save();
    painter.setClipRect(0, m_rulerHeight, m_channelWidth, height - m_rulerHeight);
    painter.setFont(bold);
    for (int row = first; row <= last; ++row) {
        // The same top as cellRect gives, so each name lines up with its row of cells.
        const int top = m_rulerHeight + row * m_rowHeight - verticalScrollBar()->value();
        painter.setPen(pal.color(QPalette::WindowText));
        painter.drawText(QRect(pad, top, m_channelWidth - 2 * pad, m_rowHeight), Qt::AlignVCenter | Qt::AlignLeft,
                         boldFm.elidedText(m_data.channels().at(row).name, Qt::ElideRight, m_channelWidth - 2 * pad));
        painter.setPen(pal.color(QPalette::Mid));
        painter.drawLine(0, top + m_rowHeight - 1, m_channelWidth, top + m_rowHeight - 1);
    }
    painter.restore();
    painter.setPen(pal.color(QPalette::Mid));
    // The line between the channel column and the cells runs through the ruler too.
    painter.drawLine(m_channelWidth - 1, 0, m_channelWidth - 1, height);
}

// Returns the cell on at instant, or else the first to start after it, or else the last cell when
// all have ended before instant.
int TimelineView::cellAt(int row, qint64 instant)
{
    const QList<GuideCell> &cells = m_data.cells(row);
    if (cells.isEmpty())
        return -1;
    const qsizetype i = firstEndingAfter(cells, instant);
    return static_cast<int>(std::min(i, cells.size() - 1));
}

void TimelineView::selectIndex(int row, int index, bool keepAnchor)
{
    // Taken as a copy before ensureVisible and select run.
    const GuideCell cell = m_data.cells(row).at(index);
    if (!keepAnchor)
        m_anchor = std::clamp(cell.start, m_data.dayFrom(), m_data.dayTo() - 1);
    ensureVisible(row, cell);
    select(row, cell);
}

void TimelineView::ensureVisible(int row, const GuideCell &cell)
{
    // Worked in content coordinates, before scrolling: the row is scrolled just into view, at the
    // top or at the bottom.
    const int top = row * m_rowHeight;
    const int seenHeight = viewport()->height() - m_rulerHeight;
    QScrollBar *v = verticalScrollBar();
    if (top < v->value())
        v->setValue(top);
    else if (top + m_rowHeight > v->value() + seenHeight)
        v->setValue(top + m_rowHeight - seenHeight);
    // The start of the programme in view, or as much of it as the screen holds.
    QScrollBar *h = horizontalScrollBar();
    const int left = static_cast<int>((std::max(cell.start, m_data.dayFrom()) - m_data.dayFrom()) * m_hourWidth / 3600);
    const int right = static_cast<int>((std::min(cell.stop, m_data.dayTo()) - m_data.dayFrom()) * m_hourWidth / 3600);
    const int seenWidth = viewport()->width() - m_channelWidth;
    if (left < h->value())
        h->setValue(left);
    else if (right > h->value() + seenWidth)
        h->setValue(std::min(left, right - seenWidth));
}

void TimelineView::keyPressEvent(QKeyEvent *event)
{
    const int count = static_cast<int>(m_data.channels().size());
    if (count == 0)
        return GuideView::keyPressEvent(event);
    if (m_row < 0) {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            // With nothing selected, any arrow selects what is on at the content's left edge
            // through goToTime.
            goToTime(instantAt(m_channelWidth + 1));
            return;
        default:
            return GuideView::keyPressEvent(event);
        }
    }
    const QList<GuideCell> &cells = m_data.cells(m_row);
    // Equals cells.size() when the stored cell is no longer in its row; the guards below then
    // leave Left and Right doing nothing.
    const qsizetype here = std::find_if(cells.cbegin(), cells.cend(), [this](const GuideCell &c) { return c.id == m_cell.id; }) - cells.cbegin();
    // To the next channel that has a programme, keeping to the anchor's time.
    const auto moveRows = [&](int step, int steps) {
        int target = m_row;
        int found = -1;
        for (int moved = 0; target + step >= 0 && target + step < count && moved < steps;) {
            target += step;
            if (!m_data.cells(target).isEmpty()) {
                found = target;
                ++moved;
            }
        }
        if (found >= 0)
            selectIndex(found, cellAt(found, m_anchor), true);
    };
    // One fewer than the rows the content area holds, and at least 1. Example: a 276 px area with
    // 44 px rows gives 6 rows, so a page is 5.
    const int pageRows = std::max(1, (viewport()->height() - m_rulerHeight) / m_rowHeight - 1);
    switch (event->key()) {
    case Qt::Key_Left:
        if (here > 0 && here < cells.size())
            selectIndex(m_row, static_cast<int>(here - 1), false);
        return;
    case Qt::Key_Right:
        if (here + 1 < cells.size())
            selectIndex(m_row, static_cast<int>(here + 1), false);
        return;
    case Qt::Key_Home:
        if (!cells.isEmpty())
            selectIndex(m_row, 0, false);
        return;
    case Qt::Key_End:
        if (!cells.isEmpty())
            selectIndex(m_row, static_cast<int>(cells.size() - 1), false);
        return;
    case Qt::Key_Up:
        moveRows(-1, 1);
        return;
    case Qt::Key_Down:
        moveRows(1, 1);
        return;
    case Qt::Key_PageUp:
        moveRows(-1, pageRows);
        return;
    case Qt::Key_PageDown:
        moveRows(1, pageRows);
        return;
    default:
        GuideView::keyPressEvent(event);
    }
}

bool TimelineView::pickAt(const QPoint &pos)
{
    if (pos.x() < m_channelWidth || pos.y() < m_rulerHeight)
        return false;
    // The row is taken from y. The instant is taken from x, and a hit needs start <= instant <
    // stop, so a click in a gap or below the last channel selects nothing.
    const int row = (pos.y() - m_rulerHeight + verticalScrollBar()->value()) / m_rowHeight;
    if (row >= m_data.channels().size())
        return false;
    const qint64 instant = instantAt(pos.x());
    const QList<GuideCell> &cells = m_data.cells(row);
    const qsizetype i = firstEndingAfter(cells, instant);
    if (i >= cells.size() || cells[i].start > instant)
        return false;
    // The clicked time becomes the anchor, so Up and Down go on from where the user clicked.
    m_anchor = instant;
    select(row, cells[i]);
    return true;
}

void TimelineView::mousePressEvent(QMouseEvent *event)
{
    // Focus is taken even when the click hits no cell, so the keys work afterwards.
    setFocus(Qt::MouseFocusReason);
    pickAt(event->position().toPoint());
}

void TimelineView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Details are asked for only when the double click lands on a programme.
    if (pickAt(event->position().toPoint()))
        emit detailsRequested();
}

bool TimelineView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QPoint pos = help->pos();
        const int row = (pos.y() - m_rulerHeight + verticalScrollBar()->value()) / m_rowHeight;
        if (pos.x() >= m_channelWidth && pos.y() >= m_rulerHeight && row < m_data.channels().size()) {
            const QList<GuideCell> &cells = m_data.cells(row);
            const qint64 instant = instantAt(pos.x());
            const qsizetype i = firstEndingAfter(cells, instant);
            if (i < cells.size() && cells[i].start <= instant) {
                QString tip = cellName(row, cells[i]);
                if (!cells[i].subTitle.isEmpty())
                    tip += QLatin1Char('\n') + cells[i].subTitle;
                // Passing the cell's rect lets the tooltip go when the pointer leaves that
                // programme.
                QToolTip::showText(help->globalPos(), tip, viewport(), cellRect(row, cells[i]));
                return true;
            }
        }
        // Anywhere else, the tooltip is hidden and the event is consumed without being passed to
        // the base class.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return GuideView::viewportEvent(event);
}

QRect TimelineView::selectionRect() const
{
    // An empty rect when nothing is selected.
    return m_row >= 0 ? cellRect(m_row, m_cell) : QRect();
}

void TimelineView::goToNow()
{
    goToTime(Clock::current().now().toSecsSinceEpoch());
}

void TimelineView::goToTime(qint64 instant, int channel)
{
    // The time a quarter of the screen from the left, so what came just before shows too.
    const int seenWidth = viewport()->width() - m_channelWidth;
    const int x = static_cast<int>((instant - m_data.dayFrom()) * m_hourWidth / 3600);
    // x is in content coordinates, so the scroll puts instant a quarter of the view from the left.
    horizontalScrollBar()->setValue(x - seenWidth / 4);
    const int count = static_cast<int>(m_data.channels().size());
    // The row is the given channel when valid, then the selected row, then the top row in view.
    // From there it moves forward, wrapping round, to the first channel that has programmes.
    int row = channel >= 0 && channel < count ? channel
              : m_row >= 0                    ? m_row
                                              : verticalScrollBar()->value() / std::max(1, m_rowHeight);
    for (int tried = 0; tried < count && m_data.cells(row).isEmpty(); ++tried)
        row = (row + 1) % count;
    // count is tested first, so that cells() is not asked for a row when there are no channels.
    if (count == 0 || m_data.cells(row).isEmpty()) {
        clearSelection();
        viewport()->update();
        return;
    }
    m_anchor = std::clamp(instant, m_data.dayFrom(), m_data.dayTo() - 1);
    // Never -1 here, because the row was just found to have cells.
    const int index = cellAt(row, m_anchor);
    const GuideCell cell = m_data.cells(row).at(index);
    ensureVisible(row, cell);
    // Where a programme is on then, the time stays in view; otherwise the nearest programme is.
    if (cell.start <= m_anchor && m_anchor < cell.stop)
        horizontalScrollBar()->setValue(x - seenWidth / 4);
    select(row, cell);
}
