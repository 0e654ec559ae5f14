// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SqlCipherStatement.h"

#include <QString>

class Clock;
struct sqlite3;

// One connection to an encrypted database file. Opening sets the key but reads nothing; call
// verifyKey() before writing so that a wrong key or a foreign file is never changed.
class SqlCipherDatabase
{
public:
    enum class Mode { ExistingFile, CreateFile };

    // Throws SqlCipherError when the engine cannot open the path. An empty key opens a plain,
    // unencrypted file (public caches) through the same engine.
    SqlCipherDatabase(const QString &path, const QString &key, Mode mode);
    ~SqlCipherDatabase();
    SqlCipherDatabase(const SqlCipherDatabase &) = delete;
    SqlCipherDatabase &operator=(const SqlCipherDatabase &) = delete;

    // Reads the schema, which needs the key to decrypt the first page; throws SqlCipherError
    // (isNotADatabase() for a wrong key or a file that is not a database).
    void verifyKey();
    bool isReadOnly() const;

    SqlCipherStatement prepare(const QString &sql);
    // Runs statements without parameters (schema, transactions).
    void execute(const QString &sql);
    qint64 lastInsertId() const;
    int changes() const;
    bool hasTable(const QString &name);

    // Registers NOW() ('yyyy-MM-dd HH:mm:ss' from clock) and DATEDIFF('n', a, b): the minute
    // boundaries from a to b, seconds ignored, negative when b is earlier; a and b are
    // 'yyyy-MM-dd[ HH:mm[:ss]]' texts, and an unreadable one gives NULL. clock must outlive this.
    void registerClockFunctions(const Clock &clock);

private:
    sqlite3 *m_db = nullptr;
};
