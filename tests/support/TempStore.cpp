// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TempStore.h"

#include "platform/core/SqlCipherDatabase.h"

const QString TempStore::key = QStringLiteral("qerdamp");

// m_store is built after m_dir because it is declared after it, so path() already points into the
// temporary folder.
TempStore::TempStore(const Clock &clock)
    : m_clock(clock)
    , m_store(ReminderStore::open(path(), key, clock))
{
}

TempStore::~TempStore() = default;

QString TempStore::path() const
{
    return filePath(QStringLiteral("Showbell.dat"));
}

QString TempStore::filePath(const QString &name) const
{
    return m_dir.filePath(name);
}

std::unique_ptr<ReminderStore> TempStore::openAgain() const
{
    return ReminderStore::open(path(), key, m_clock);
}

std::unique_ptr<SqlCipherDatabase> TempStore::openRaw() const
{
    return std::make_unique<SqlCipherDatabase>(path(), key, SqlCipherDatabase::Mode::ExistingFile);
}

ReminderStore &TempStore::reopen()
{
    // The old store is released first, so the file is closed before the new connection opens it.
    m_store.reset();
    m_store = openAgain();
    return *m_store;
}

// Each ticked value must lie in 0 to 6; repeating a day just ticks it again, and days({}) ticks
// none.
std::array<bool, 7> days(std::initializer_list<int> ticked)
{
    std::array<bool, 7> result{};
    for (int day : ticked)
        result[static_cast<std::size_t>(day)] = true;
    return result;
}
