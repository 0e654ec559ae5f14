// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Reminder.h"

#include <QList>
#include <optional>

class ReminderStore;

// Removes reminders so that they can be put back: each removal keeps the whole rows, and undo
// puts the last removal back under the old keys, so removals are undone newest first. A removal
// of many rows at once is undone at once.
class RemovalHistory
{
public:
    explicit RemovalHistory(ReminderStore *store = nullptr)
        : m_store(store)
    {
    }

    void setStore(ReminderStore *store) { m_store = store; }

    // Reads the whole row, removes it and keeps it. Returns the row as it was; nullopt when it
    // was already gone. Throws StoreError, and nothing is removed or kept.
    std::optional<Reminder> remove(ReminderTable table, qint64 id);
    // Removes every row given as one step and returns them. Throws StoreError after putting
    // back those it had removed: all or nothing.
    QList<Reminder> removeAll(const QList<Reminder> &rows);
    bool canUndo() const { return !m_removed.isEmpty(); }
    // Puts the last removal back and returns its rows; empty when there is nothing to undo.
    // Throws StoreError; the rows then stay kept (those put back before the failure leave it).
    QList<Reminder> undo();

private:
    ReminderStore *m_store;
    QList<QList<Reminder>> m_removed;
};
