// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "listings/GuideCell.h"

#include <QAbstractScrollArea>
#include <QList>
#include <QRect>
#include <optional>

class GuideData;

// The selected programme of a view: its channel row and its cell.
struct GuidePick
{
    int row = -1;
    GuideCell cell;
};

// A view of the guide that paints its programmes itself: only what is on screen is read and
// drawn, however long the listing. It keeps one selected programme; Enter asks for its details
// and the menu key (or a right click) for its actions. Screen readers see the programmes on
// screen as cells with full names (GuideViewAccessible).
class GuideView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // A programme drawn on screen, as screen readers are told of it.
    struct Item
    {
        QRect rect; // in the viewport
        QString name;
        bool selected = false;
    };

    explicit GuideView(GuideData &guideData, QWidget *parent = nullptr);

    virtual QList<Item> visibleItems() const = 0;
    std::optional<GuidePick> selection() const;
    // Brings now into view and selects what is on now (on the selected channel, or the first).
    virtual void goToNow() = 0;
    // Changes each time the programmes on screen or the selection change.
    quint64 generation() const { return m_generation; }

    // "Tatort, Das Erste, 20:15 to 21:45, reminder set"
    QString cellName(int row, const GuideCell &cell) const;

    // A small bell in box, painted in colour: the mark of a programme that will alert.
    static void paintBell(QPainter &painter, const QRectF &box, const QColor &colour);

signals:
    void selectionChanged();
    void detailsRequested();
    void actionsRequested(const QPoint &globalPos);

protected:
    void select(int row, const GuideCell &cell);
    void clearSelection();
    // Drawing changed (scrolled, resized, new data): screen readers' cells are made anew.
    void contentChanged();

    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

    // Sizes from the font, then the scroll bars: at start and after a font change.
    virtual void measure() = 0;
    // The scroll bars' ranges for the data and the viewport's size.
    virtual void updateScrollBars() = 0;

    // The rectangle of the selection in the viewport, for the actions menu.
    virtual QRect selectionRect() const = 0;

    QString timeText(qint64 instant) const;

    GuideData &m_data;
    int m_row = -1;
    GuideCell m_cell;

private:
    quint64 m_generation = 0;
};
