// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement with positional parameters (1-based). Every failure throws
// SqlCipherError; the statement is finalised when this object ends.
class SqlCipherStatement
{
public:
    SqlCipherStatement(sqlite3 *db, const QString &sql);
    ~SqlCipherStatement();
    SqlCipherStatement(SqlCipherStatement &&other) noexcept;
    SqlCipherStatement &operator=(SqlCipherStatement &&) = delete;
    SqlCipherStatement(const SqlCipherStatement &) = delete;
    SqlCipherStatement &operator=(const SqlCipherStatement &) = delete;

    void bind(int index, const QString &text); // a null QString binds SQL NULL
    void bind(int index, qint64 value);

    // Advances to the next row; false when the statement has run to its end.
    bool step();
    // Runs a statement that gives no rows.
    void run();
    // Makes the statement ready to run again; bound values are kept until bound anew.
    void reset();

    // Column index by name; throws when the result has no such column.
    int column(const char *name) const;
    bool isNull(int column) const;
    QString text(int column) const;
    qint64 integer(int column) const;

private:
    [[noreturn]] void fail(int code) const;

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
};
