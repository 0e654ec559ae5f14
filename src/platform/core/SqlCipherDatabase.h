// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/SqlCipherStatement.h"

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

class Clock;
struct sqlite3;

// One connection to an encrypted database file. Opening sets the key but reads nothing; call
// verifyKey() before writing so that a wrong key or a foreign file is never changed.
class SqlCipherDatabase
{
public:
    enum class Mode { ExistingFile, CreateFile };

    // Throws SqlCipherError when the engine cannot open the path. An empty key opens a plain,
    // unencrypted file (public caches) through the same engine. CreateFile makes the file
    // readable and writable by its owner only, whatever the umask.
    SqlCipherDatabase(const QString &path, const QString &key, Mode mode);
    // Loads the engine's library now rather than at the first opening; throws SqlCipherError
    // when it cannot be loaded.
    static void loadEngine();
    ~SqlCipherDatabase();
    SqlCipherDatabase(const SqlCipherDatabase &) = delete;
    SqlCipherDatabase &operator=(const SqlCipherDatabase &) = delete;

    // Reads the schema, which needs the key to decrypt the first page; throws SqlCipherError
    // (isNotADatabase() for a wrong key or a file that is not a database).
    void verifyKey();
    bool isReadOnly() const;

    // How long each statement waits for a lock another connection holds before it fails as busy
    // (SqlCipherError::isBusy()); no wait until set.
    void setLockWait(std::chrono::milliseconds wait);
    // While set, every wait ends at this deadline instead: one budget shared by a run of
    // statements. nullopt goes back to the wait per statement.
    void setLockDeadline(std::optional<QDeadlineTimer> deadline);

    SqlCipherStatement prepare(const QString &sql);
    // Runs statements without parameters (schema, transactions).
    void execute(const QString &sql);
    qint64 lastInsertId() const;
    int changes() const;
    // True between BEGIN (or a first SAVEPOINT) and its end.
    bool inTransaction() const;
    // The column names of a table; empty when there is no such table.
    QStringList columns(const QString &table);
    // Starts a change and takes it back, so that a file whose journal (created beside it for
    // every change) cannot be made is found before anything is saved. Throws SqlCipherError.
    void tryChange();
    // Lets go of the pages kept from earlier reads (they are read again when next needed).
    void releaseMemory();

    // Registers NOW() ('yyyy-MM-dd HH:mm:ss' from clock) and DATEDIFF('n', a, b): the minute
    // boundaries from a to b, seconds ignored, negative when b is earlier; a and b are
    // 'yyyy-MM-dd[ HH:mm[:ss]]' texts, and an unreadable one gives NULL. clock must outlive this.
    void registerClockFunctions(const Clock &clock);

private:
    static int waitForLock(void *self, int attempt);

    sqlite3 *m_db = nullptr;
    std::chrono::milliseconds m_lockWait{0};
    std::optional<QDeadlineTimer> m_sharedDeadline;
    QDeadlineTimer m_statementDeadline;
};
