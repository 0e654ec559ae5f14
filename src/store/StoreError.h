// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

// A database that cannot be opened or a statement the engine rejected. what() is safe to show:
// it never holds the key.
class StoreError : public std::runtime_error
{
public:
    // Busy: another program held the file for longer than the store waits; trying later helps.
    enum class Kind { Failure, Busy };

    explicit StoreError(const QString &message, Kind kind = Kind::Failure)
        : std::runtime_error(message.toStdString())
        , m_kind(kind)
    {
    }
    QString message() const { return QString::fromStdString(what()); }
    bool isBusy() const { return m_kind == Kind::Busy; }

private:
    Kind m_kind;
};
