// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QWidget>

class QTableView;
class SortHeader;

// The row of sort headers above the grid. Each header stands exactly over its column, whatever
// the font, the frame or the column widths; the last one reaches the grid's right edge. It also
// sets the column widths: the design's, but never narrower than a header's caption.
class SortHeaderBar : public QWidget
{
    Q_OBJECT

public:
    SortHeaderBar(QTableView *grid, QWidget *parent = nullptr);

    // Headers are added in column order, best made as the bar's children (their tab order).
    void addHeader(SortHeader *header);
    // Widths in pixels for every column but the last, which takes what the grid has left, and
    // the least each column must have besides its header (the start column's widest time).
    void setColumnWidths(const QList<int> &widths, const QList<int> &least);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void align();
    void fitColumns();

    QTableView *m_grid;
    QList<SortHeader *> m_headers;
    QList<int> m_widths;
    QList<int> m_least;
    bool m_fitting = false;
};
