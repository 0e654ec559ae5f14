// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/RemovalHistory.h"

#include "store/ReminderStore.h"

std::optional<Reminder> RemovalHistory::remove(ReminderTable table, qint64 id)
{
    // With no store nothing is read or removed, and the history stays as it was.
    if (!m_store)
        return std::nullopt;
    // The row is read before it is removed so that the whole row can be kept; if the removal
    // throws, nothing is appended.
    std::optional<Reminder> row = m_store->reminder(table, id);
    if (!row)
        return std::nullopt;
    m_store->remove(table, id);
    // A single removal is kept as a group of one row, so undo puts it back on its own.
    m_removed.append({*row});
    return row;
}

QList<Reminder> RemovalHistory::removeAll(const QList<Reminder> &rows)
{
    if (!m_store || rows.isEmpty())
        return {};
    QList<Reminder> removed;
    try {
        for (const Reminder &row : rows) {
            m_store->remove(row.table, row.id);
            // A row is added only after its removal succeeded, so when a later row throws, the
            // catch puts back exactly the rows that left the store.
            removed.append(row);
        }
    } catch (...) {
        for (const Reminder &row : std::as_const(removed))
            m_store->restore(row);
        throw;
    }
    m_removed.append(removed);
    return removed;
}

QList<Reminder> RemovalHistory::undo()
{
    if (!m_store || m_removed.isEmpty())
        return {};
    // The group is copied first because the loop below empties it in place.
    const QList<Reminder> group = m_removed.constLast();
    QList<Reminder> &left = m_removed.last();
    while (!left.isEmpty()) {
        // Rows go back newest first, and each leaves the group only once restored, so a throw
        // leaves the rest kept for a later undo.
        m_store->restore(left.constLast());
        left.removeLast();
    }
    m_removed.removeLast();
    return group;
}
