// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SqlCipherError.h"

#include <sqlite3.h>

bool SqlCipherError::isNotADatabase() const
{
    // Only the low byte is the primary SQLite result code, so extended codes based on
    // SQLITE_NOTADB also match.
    return (m_code & 0xff) == SQLITE_NOTADB;
}
