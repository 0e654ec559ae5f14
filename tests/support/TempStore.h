// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/ReminderStore.h"

#include <QString>
#include <QTemporaryDir>
#include <array>
#include <initializer_list>
#include <memory>

class Clock;
class SqlCipherDatabase;

// A real reminder database in a temporary folder of its own, open with the usual key and the
// given clock while the fixture lives; the folder goes with it. For every test that needs one.
class TempStore
{
public:
    static const QString key;

    explicit TempStore(const Clock &clock);
    ~TempStore();

    ReminderStore &store() { return *m_store; }
    ReminderStore &operator*() { return *m_store; }
    ReminderStore *get() { return m_store.get(); }
    ReminderStore *operator->() { return m_store.get(); }
    // The database file, and other files beside it.
    QString path() const;
    QString filePath(const QString &name) const;
    // A second connection to the same file: a store to read back what was written, or the raw
    // engine to change the file behind the store's back.
    std::unique_ptr<ReminderStore> openAgain() const;
    std::unique_ptr<SqlCipherDatabase> openRaw() const;
    // Closes the store and opens the file again, as a new start of the program would.
    ReminderStore &reopen();

private:
    const Clock &m_clock;
    QTemporaryDir m_dir;
    std::unique_ptr<ReminderStore> m_store;
};

// Weekday ticks, Monday = 0: days({0, 2}) is Monday and Wednesday.
std::array<bool, 7> days(std::initializer_list<int> ticked);
