// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "guide/GuideView.h"

#include <QAccessibleWidget>

// What screen readers see of a guide view: a list whose items are the programmes on screen,
// each named in full, the selected one focused. The items are made anew when the view's
// content changes (GuideView::generation), as the view has no widget per programme.
class GuideViewAccessible : public QAccessibleWidget
{
public:
    // Makes guide views use this interface; once per process.
    static void install();
    // Tells screen readers that the selected programme has the focus now.
    static void announceSelection(GuideView *view);

    explicit GuideViewAccessible(GuideView *view);
    ~GuideViewAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessibleInterface *childAt(int x, int y) const override;

private:
    GuideView *view() const;
    void refresh() const;
    void dropItems() const;

    mutable quint64 m_generation = 0;
    mutable bool m_built = false;
    mutable QList<QAccessible::Id> m_items;
};
