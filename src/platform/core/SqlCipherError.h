// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

// A failure reported by the encrypted database engine: the engine's result code and its message.
// The message comes from the engine and never holds the key (the key is never part of SQL text).
class SqlCipherError : public std::runtime_error
{
public:
    SqlCipherError(int code, const QString &message)
        : std::runtime_error(message.toStdString())
        , m_code(code)
    {
    }
    int code() const { return m_code; }
    QString message() const { return QString::fromStdString(what()); }
    // The file is not a database, or the key does not decrypt it.
    bool isNotADatabase() const;
    // Another connection held a lock for longer than this one waits.
    bool isBusy() const;

private:
    int m_code;
};
