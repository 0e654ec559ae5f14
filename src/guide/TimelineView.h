// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "guide/GuideView.h"

// The day's timeline: channels down the side, time across, a line at now. Each programme is a
// cell as wide as its length showing as much of its title as fits; the tooltip and the
// accessible name hold the whole. Left and Right move along a channel; Up and Down move to the
// programme on at the same time on the next channel.
class TimelineView : public GuideView
{
    Q_OBJECT

public:
    explicit TimelineView(GuideData &guideData, QWidget *parent = nullptr);

    QList<Item> visibleItems() const override;
    void goToNow() override;
    // Scrolls so that instant (seconds since 1970 UTC) is near the left and selects the programme
    // on then on channel row (the selected channel when -1).
    void goToTime(qint64 instant, int row = -1);

    // Pixels an hour takes, and a row; from the font.
    int hourWidth() const { return m_hourWidth; }
    int rowHeight() const { return m_rowHeight; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    QRect selectionRect() const override;

    void measure() override;
    void updateScrollBars() override;

private:
    int xOf(qint64 instant) const;
    qint64 instantAt(int x) const;
    QRect cellRect(int row, const GuideCell &cell) const;
    // The rows on screen: [first, last].
    std::pair<int, int> visibleRows() const;
    // The cell of row on at instant, else the nearest one; -1 when the row has none.
    int cellAt(int row, qint64 instant);
    bool pickAt(const QPoint &pos);
    void selectIndex(int row, int index, bool keepAnchor);
    void ensureVisible(int row, const GuideCell &cell);
    void dataChanged();

    int m_hourWidth = 0;
    int m_rowHeight = 0;
    int m_channelWidth = 0;
    int m_rulerHeight = 0;
    qint64 m_anchor = 0; // the time Up and Down keep to
};
