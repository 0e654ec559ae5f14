// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/SqlCipherStatement.h"

#include "platform/core/SqlCipherCalls.h"
#include "platform/core/SqlCipherError.h"
#include "platform/core/SqlCipherLibrary.h"

#include <QCoreApplication>
#include <cstdint>
#include <utility>

namespace {

using SqlCipherLibrary::calls;

// The engine's "copy the value now" marker, spelt without the header's C cast.
sqlite3_destructor_type transientCopy()
{
    // The engine reads this pointer value as "copy the bytes before the call returns", so
    // bind_text may be handed a buffer that dies right after, like the local QByteArray in bind().
    return reinterpret_cast<sqlite3_destructor_type>(static_cast<std::intptr_t>(-1));
}
} // namespace

SqlCipherStatement::SqlCipherStatement(sqlite3 *db, const QString &sql)
    : m_db(db)
{
    const QByteArray utf8 = sql.toUtf8();
    // The UTF-8 byte length is passed, so the engine reads exactly those bytes; the null tail
    // pointer means any text after the first statement is ignored.
    const int rc = calls().prepare_v2(m_db, utf8.constData(), static_cast<int>(utf8.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        // A throwing constructor never runs the destructor, so the statement is finalised and
        // cleared here before fail throws.
        calls().finalize(m_stmt);
        m_stmt = nullptr;
        fail(rc);
    }
}

SqlCipherStatement::~SqlCipherStatement()
{
    calls().finalize(m_stmt);
}

// The source keeps m_db but loses its statement, so its destructor finalises nothing.
SqlCipherStatement::SqlCipherStatement(SqlCipherStatement &&other) noexcept
    : m_db(other.m_db)
    , m_stmt(std::exchange(other.m_stmt, nullptr))
{
}

void SqlCipherStatement::bind(int index, const QString &text)
{
    int rc;
    // Only a null QString binds NULL; an empty but non-null one binds empty text.
    if (text.isNull()) {
        rc = calls().bind_null(m_stmt, index);
    } else {
        const QByteArray utf8 = text.toUtf8();
        rc = calls().bind_text(m_stmt, index, utf8.constData(), static_cast<int>(utf8.size()), transientCopy());
    }
    if (rc != SQLITE_OK)
        fail(rc);
}

void SqlCipherStatement::bind(int index, qint64 value)
{
    const int rc = calls().bind_int64(m_stmt, index, value);
    if (rc != SQLITE_OK)
        fail(rc);
}

bool SqlCipherStatement::step()
{
    const int rc = calls().step(m_stmt);
    // Any other code, such as a busy or constraint error, throws with the connection's message.
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail(rc);
}

void SqlCipherStatement::run()
{
    // Rows are stepped through and dropped until the engine reports it is done.
    while (step()) {
    }
}

void SqlCipherStatement::reset()
{
    calls().reset(m_stmt);
}

int SqlCipherStatement::column(const char *name) const
{
    const int count = calls().column_count(m_stmt);
    for (int i = 0; i < count; ++i) {
        // Names match without regard to case and the first match wins, so "ID" finds a column
        // named "id".
        if (calls().stricmp(calls().column_name(m_stmt, i), name) == 0)
            return i;
    }
    throw SqlCipherError(
        SQLITE_ERROR,
        QCoreApplication::translate("SqlCipherStatement", "the result has no column %1").arg(QLatin1String(name)));
}

bool SqlCipherStatement::isNull(int column) const
{
    return calls().column_type(m_stmt, column) == SQLITE_NULL;
}

QString SqlCipherStatement::text(int column) const
{
    // The text is fetched before its byte count, so the count is of the UTF-8 form; a null pointer
    // gives a null QString, the same value that bind() turns into NULL.
    const auto *data = reinterpret_cast<const char *>(calls().column_text(m_stmt, column));
    if (!data)
        return QString();
    return QString::fromUtf8(data, calls().column_bytes(m_stmt, column));
}

qint64 SqlCipherStatement::integer(int column) const
{
    return calls().column_int64(m_stmt, column);
}

void SqlCipherStatement::fail(int code) const
{
    // The message is read from the connection, so it describes that connection's latest failed
    // call.
    throw SqlCipherError(code, QString::fromUtf8(calls().errmsg(m_db)));
}
