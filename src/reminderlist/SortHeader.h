// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class QLabel;

// One clickable header box above the reminder grid: a bold caption and a small sort picture,
// an arrow while the list is sorted by this column. A click anywhere on the box, its caption or
// its picture gives clicked().
class SortHeader : public QFrame
{
    Q_OBJECT

public:
    SortHeader(int index, const QString &caption, QWidget *parent = nullptr);

    QLabel *label() const { return m_label; }
    QLabel *picture() const { return m_picture; }
    enum class Indicator { None, Ascending, Descending };

    // Marks the header as the list's sort column (green caption) or not (black).
    void setChosen(bool chosen);
    // The arrow: whether the list is sorted by this column now, and which way.
    void setIndicator(Indicator indicator);
    Indicator indicator() const { return m_indicator; }
    // Sorts by this header, as a click does (keyboard and screen readers use it).
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_label;
    QLabel *m_picture;
    void showIndicator();

    bool m_pressed = false;
    Indicator m_indicator = Indicator::None;
};
