// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/RemovalHistory.h"

#include "store/ReminderStore.h"

std::optional<Reminder> RemovalHistory::remove(ReminderTable table, qint64 id)
{
    if (!m_store)
        return std::nullopt;
    std::optional<Reminder> row = m_store->reminder(table, id);
    if (!row)
        return std::nullopt;
    m_store->remove(table, id);
    m_removed.append(*row);
    return row;
}

std::optional<Reminder> RemovalHistory::undo()
{
    if (!m_store || m_removed.isEmpty())
        return std::nullopt;
    const Reminder row = m_removed.constLast();
    m_store->restore(row);
    m_removed.removeLast();
    return row;
}
