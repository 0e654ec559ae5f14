// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/SqlCipherDatabase.h"

#include "platform/core/Clock.h"
#include "platform/core/SqlCipherCalls.h"
#include "platform/core/SqlCipherError.h"
#include "platform/core/SqlCipherLibrary.h"

#include <QDate>
#include <QFile>
#include <QTime>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <thread>

namespace {

using SqlCipherLibrary::calls;

// The engine's "copy the value now" marker, spelt without the header's C cast.
sqlite3_destructor_type transientCopy()
{
    return reinterpret_cast<sqlite3_destructor_type>(static_cast<std::intptr_t>(-1));
}

// Minutes since the start of the Julian day count, read from 'yyyy-MM-dd[ HH:mm[:ss]]'. Wall-clock
// arithmetic on purpose: the stored texts carry no time zone.
std::optional<qint64> minuteNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    const QDate date = QDate::fromString(trimmed.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return std::nullopt;
    const QString rest = trimmed.mid(10).trimmed();
    QTime time(0, 0);
    if (!rest.isEmpty()) {
        time = QTime::fromString(rest, rest.size() > 5 ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
        if (!time.isValid())
            return std::nullopt;
    }
    return date.toJulianDay() * 1440 + time.hour() * 60 + time.minute();
}

QString argumentText(sqlite3_value *value)
{
    const auto *data = reinterpret_cast<const char *>(calls().value_text(value));
    return data ? QString::fromUtf8(data, calls().value_bytes(value)) : QString();
}

void sqlNow(sqlite3_context *context, int, sqlite3_value **)
{
    const auto *clock = static_cast<const Clock *>(calls().user_data(context));
    const QByteArray text = clock->now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
    calls().result_text(context, text.constData(), static_cast<int>(text.size()), transientCopy());
}

void sqlDateDiff(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (argumentText(argv[0]).compare(QLatin1String("n"), Qt::CaseInsensitive) != 0) {
        calls().result_error(context, "DATEDIFF supports only the interval 'n'", -1);
        return;
    }
    const auto from = minuteNumber(argumentText(argv[1]));
    const auto to = minuteNumber(argumentText(argv[2]));
    if (!from || !to) {
        calls().result_null(context);
        return;
    }
    calls().result_int64(context, *to - *from);
}

} // namespace

SqlCipherDatabase::SqlCipherDatabase(const QString &path, const QString &key, Mode mode)
{
    if (mode == Mode::CreateFile) {
        // Made private before the engine opens it: the engine would make it readable by all, and
        // its journals take the database file's mode.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            && !file.exists())
            throw SqlCipherError(SQLITE_CANTOPEN, file.errorString());
    }
    const int flags = SQLITE_OPEN_READWRITE | (mode == Mode::CreateFile ? SQLITE_OPEN_CREATE : 0);
    int rc = calls().open_v2(path.toUtf8().constData(), &m_db, flags, nullptr);
    if (rc == SQLITE_OK)
        rc = calls().busy_handler(m_db, &SqlCipherDatabase::waitForLock, this);
    if (rc == SQLITE_OK && !key.isEmpty()) {
        const QByteArray keyBytes = key.toUtf8();
        rc = calls().key(m_db, keyBytes.constData(), static_cast<int>(keyBytes.size()));
    }
    if (rc != SQLITE_OK) {
        const QString message = m_db ? QString::fromUtf8(calls().errmsg(m_db)) : QString::fromUtf8(calls().errstr(rc));
        calls().close(m_db);
        m_db = nullptr;
        throw SqlCipherError(rc, message);
    }
}

void SqlCipherDatabase::loadEngine()
{
    calls();
}

SqlCipherDatabase::~SqlCipherDatabase()
{
    calls().close(m_db);
}

void SqlCipherDatabase::verifyKey()
{
    SqlCipherStatement statement = prepare(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    statement.run();
}

bool SqlCipherDatabase::isReadOnly() const
{
    return calls().db_readonly(m_db, "main") == 1;
}

void SqlCipherDatabase::setLockWait(std::chrono::milliseconds wait)
{
    m_lockWait = wait;
}

void SqlCipherDatabase::setLockDeadline(std::optional<QDeadlineTimer> deadline)
{
    m_sharedDeadline = deadline;
}

// Called by the engine while another connection holds a lock this one needs; attempt is 0 at
// the first call for each lock. Returning 0 lets the statement fail as busy.
int SqlCipherDatabase::waitForLock(void *self, int attempt)
{
    auto *db = static_cast<SqlCipherDatabase *>(self);
    if (attempt == 0)
        db->m_statementDeadline = QDeadlineTimer(db->m_lockWait);
    const QDeadlineTimer &deadline = db->m_sharedDeadline ? *db->m_sharedDeadline : db->m_statementDeadline;
    const qint64 left = deadline.remainingTime();
    if (left == 0)
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(std::clamp<qint64>(left, 1, 10)));
    return 1;
}

SqlCipherStatement SqlCipherDatabase::prepare(const QString &sql)
{
    return SqlCipherStatement(m_db, sql);
}

void SqlCipherDatabase::execute(const QString &sql)
{
    char *error = nullptr;
    const int rc = calls().exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : calls().errstr(rc));
        calls().free(error);
        throw SqlCipherError(rc, message);
    }
}

qint64 SqlCipherDatabase::lastInsertId() const
{
    return calls().last_insert_rowid(m_db);
}

int SqlCipherDatabase::changes() const
{
    return calls().changes(m_db);
}

bool SqlCipherDatabase::inTransaction() const
{
    return calls().get_autocommit(m_db) == 0;
}

QStringList SqlCipherDatabase::columns(const QString &table)
{
    // A pragma takes no bound values: the name is quoted as an identifier.
    QString quoted = table;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    SqlCipherStatement statement = prepare(QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted));
    // Rows are (cid, name, type, ...); a missing table gives no rows and no column names.
    QStringList result;
    while (statement.step())
        result << statement.text(1);
    return result;
}

void SqlCipherDatabase::tryChange()
{
    const qint64 version = [this] {
        SqlCipherStatement read = prepare(QStringLiteral("PRAGMA user_version"));
        read.step();
        return read.integer(0);
    }();
    execute(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        // Writing the same number still writes the page, which opens the journal.
        execute(QStringLiteral("PRAGMA user_version=%1").arg(version));
    } catch (const SqlCipherError &) {
        execute(QStringLiteral("ROLLBACK"));
        throw;
    }
    execute(QStringLiteral("ROLLBACK"));
}

void SqlCipherDatabase::releaseMemory()
{
    // Only pages no statement holds are let go; nothing can fail that would change a read.
    calls().db_release_memory(m_db);
}

void SqlCipherDatabase::registerClockFunctions(const Clock &clock)
{
    auto *user = const_cast<Clock *>(&clock);
    int rc = calls().create_function_v2(m_db, "NOW", 0, SQLITE_UTF8, user, sqlNow, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = calls().create_function_v2(m_db, "DATEDIFF", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                        sqlDateDiff, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw SqlCipherError(rc, QString::fromUtf8(calls().errmsg(m_db)));
}
