// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/SqlCipherError.h"

#include <sqlite3.h>

bool SqlCipherError::isNotADatabase() const
{
    return (m_code & 0xff) == SQLITE_NOTADB;
}

bool SqlCipherError::isBusy() const
{
    // Extended result codes keep the primary code in their low eight bits, and both busy and
    // locked count.
    const int primary = m_code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}
