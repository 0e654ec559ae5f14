// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/UserError.h"

// A database that cannot be opened or a statement the engine rejected. what() is safe to show:
// it never holds the key.
class StoreError : public UserError
{
public:
    // Busy: another program held the file for longer than the store waits; trying later helps.
    enum class Kind { Failure, Busy };

    explicit StoreError(const QString &message, Kind kind = Kind::Failure)
        : UserError(message)
        , m_kind(kind)
    {
    }
    bool isBusy() const { return m_kind == Kind::Busy; }

private:
    Kind m_kind;
};
