// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Reminder.h"

#include <QList>
#include <optional>

class ReminderStore;

// Removes reminders so that they can be put back: each removal keeps the whole row, and undo
// puts the last one kept back under its old key, so removals are undone newest first.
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
    bool canUndo() const { return !m_removed.isEmpty(); }
    // Puts the last row kept back and returns it; nullopt when there is nothing to undo.
    // Throws StoreError; the row then stays kept.
    std::optional<Reminder> undo();

private:
    ReminderStore *m_store;
    QList<Reminder> m_removed;
};
