// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "guide/GuideView.h"

// Now and next: one row per channel with what is on now (title, episode title, and a bar of how
// much is left) and what comes next (start and title). Up and Down move between channels, Left
// and Right between now and next.
class NowNextView : public GuideView
{
    Q_OBJECT

public:
    explicit NowNextView(GuideData &guideData, QWidget *parent = nullptr);

    QList<Item> visibleItems() const override;
    void goToNow() override;
    // Selects on channel row the programme starting at start while it is on now or next, else
    // what is on now (or next) from that channel on.
    void goToChannel(int row, qint64 start);
    int rowHeight() const { return m_rowHeight; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    QRect selectionRect() const override;

    void measure() override;
    void updateScrollBars() override;

private:
    // The now (0) and next (1) boxes of row on screen.
    QRect box(int row, int column) const;
    qint64 now() const;
    // What row shows at column now: the programme on now or the next one.
    std::optional<GuideCell> cellOf(int row, int column);
    void selectColumn(int row, int column);
    void goToNowFrom(int row);
    bool pickAt(const QPoint &pos);
    std::pair<int, int> visibleRows() const;

    int m_rowHeight = 0;
    int m_channelWidth = 0;
    int m_column = 0; // of the selection: 0 now, 1 next
};
