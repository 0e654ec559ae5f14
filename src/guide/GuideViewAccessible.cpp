// SPDX-License-Identifier: GPL-3.0-or-later
#include "guide/GuideViewAccessible.h"

#include <QPointer>
#include <QWindow>

namespace {

// One programme on screen, as the view drew it when the item was made.
class GuideItemAccessible : public QAccessibleInterface
{
public:
    // The item is a snapshot: name, rectangle and selected state stay as they were when it was
    // made. A change shows only after the view's generation moves and the items are rebuilt.
    GuideItemAccessible(GuideView *view, const GuideView::Item &item)
        : m_view(view)
        , m_item(item)
    {
    }

    // m_view is a guarded pointer. Once the view is deleted, the item reports itself invalid, with
    // no window and no rectangle, and invisible.
    bool isValid() const override { return !m_view.isNull(); }
    // No QObject stands behind an item. It lives in Qt's registry under the id kept by
    // GuideViewAccessible, and it is deleted there.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_view.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_item.name : QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!m_view)
            return {};
        // The rectangle is stored in viewport coordinates and mapped to the screen when asked for,
        // using where the view is at that moment.
        return QRect(m_view->viewport()->mapToGlobal(m_item.rect.topLeft()), m_item.rect.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        state.selected = m_item.selected;
        // The item counts as focused only while it is selected and the view itself has the
        // keyboard focus.
        state.focused = m_item.selected && m_view && m_view->hasFocus();
        state.invisible = !m_view || !m_view->isVisible();
        return state;
    }

private:
    QPointer<GuideView> m_view;
    GuideView::Item m_item;
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // Qt asks the factories with each class name up the object's class chain, so subclasses of
    // GuideView are answered here as "GuideView".
    if (className == QLatin1String("GuideView") && object && object->isWidgetType())
        return new GuideViewAccessible(static_cast<GuideView *>(object));
    return nullptr;
}

} // namespace

void GuideViewAccessible::install()
{
    // The static local is initialised once per process, so repeated calls install the factory only
    // once.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void GuideViewAccessible::announceSelection(GuideView *view)
{
    // With no assistive technology running, no interfaces are built at all.
    if (!QAccessible::isActive())
        return;
    // The cast relies on the factory above having made this view's interface.
    auto *self = static_cast<GuideViewAccessible *>(QAccessible::queryAccessibleInterface(view));
    // focusChild refreshes the items first. select bumps the generation before it calls this, so
    // the announced item is the new selection.
    if (QAccessibleInterface *focused = self ? self->focusChild() : nullptr) {
        QAccessibleEvent event(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

GuideViewAccessible::GuideViewAccessible(GuideView *view)
    : QAccessibleWidget(view, QAccessible::List)
{
}

GuideViewAccessible::~GuideViewAccessible()
{
    // The items are registered separately, not owned as children, so they must be deleted here or
    // they would stay in Qt's registry.
    dropItems();
}

GuideView *GuideViewAccessible::view() const
{
    return static_cast<GuideView *>(widget());
}

void GuideViewAccessible::dropItems() const
{
    // Deleting by id also removes the interface from Qt's registry, so the ids must not be used
    // after this.
    for (QAccessible::Id id : std::as_const(m_items))
        QAccessible::deleteAccessibleInterface(id);
    m_items.clear();
}

void GuideViewAccessible::refresh() const
{
    GuideView *v = view();
    // m_built covers the first query, when both generations are still 0 and would otherwise match.
    // After that, items are rebuilt only when the view's generation has moved.
    if (!v || (m_built && m_generation == v->generation()))
        return;
    dropItems();
    for (const GuideView::Item &item : v->visibleItems())
        m_items << QAccessible::registerAccessibleInterface(new GuideItemAccessible(v, item));
    m_generation = v->generation();
    m_built = true;
}

int GuideViewAccessible::childCount() const
{
    refresh();
    return static_cast<int>(m_items.size());
}

QAccessibleInterface *GuideViewAccessible::child(int index) const
{
    refresh();
    // An index outside the current items gives null.
    return index >= 0 && index < m_items.size() ? QAccessible::accessibleInterface(m_items.at(index)) : nullptr;
}

int GuideViewAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    refresh();
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (QAccessible::accessibleInterface(m_items.at(i)) == child)
            return static_cast<int>(i);
    }
    return -1;
}

QAccessibleInterface *GuideViewAccessible::focusChild() const
{
    refresh();
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        QAccessibleInterface *item = QAccessible::accessibleInterface(m_items.at(i));
        // The selected item is the one reported as focused. When the selection is scrolled off
        // screen, there is none.
        if (item && item->state().selected)
            return item;
    }
    return nullptr;
}

QAccessibleInterface *GuideViewAccessible::childAt(int x, int y) const
{
    refresh();
    for (QAccessible::Id id : std::as_const(m_items)) {
        QAccessibleInterface *item = QAccessible::accessibleInterface(id);
        // x and y are screen coordinates, the same space that the item's rect() maps into.
        if (item && item->rect().contains(x, y))
            return item;
    }
    return nullptr;
}
