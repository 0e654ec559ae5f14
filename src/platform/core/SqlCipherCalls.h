// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sqlite3.h>

// The engine's calls the program makes. The engine and the cryptography library under it are
// loaded when the first database is opened, once the tray icon is up, not by the system loader
// at exec: the cryptography library alone is thousands of symbols bound before main() would run.
#define SHOWBELL_SQLCIPHER_CALLS(X)                                                                                    \
    X(open_v2)                                                                                                         \
    X(close)                                                                                                           \
    X(key)                                                                                                             \
    X(busy_handler)                                                                                                    \
    X(errmsg)                                                                                                          \
    X(errstr)                                                                                                          \
    X(exec)                                                                                                            \
    X(free)                                                                                                            \
    X(last_insert_rowid)                                                                                               \
    X(changes)                                                                                                         \
    X(get_autocommit)                                                                                                  \
    X(db_readonly)                                                                                                     \
    X(create_function_v2)                                                                                              \
    X(user_data)                                                                                                       \
    X(value_text)                                                                                                      \
    X(value_bytes)                                                                                                     \
    X(result_text)                                                                                                     \
    X(result_null)                                                                                                     \
    X(result_int64)                                                                                                    \
    X(result_error)                                                                                                    \
    X(prepare_v2)                                                                                                      \
    X(finalize)                                                                                                        \
    X(bind_null)                                                                                                       \
    X(bind_text)                                                                                                       \
    X(bind_int64)                                                                                                      \
    X(step)                                                                                                            \
    X(reset)                                                                                                           \
    X(column_count)                                                                                                    \
    X(column_name)                                                                                                     \
    X(column_type)                                                                                                     \
    X(column_text)                                                                                                     \
    X(column_bytes)                                                                                                    \
    X(column_int64)                                                                                                    \
    X(stricmp)                                                                                                         \
    X(db_release_memory)

// One function pointer per listed engine call, named after the call without its "sqlite3_" prefix.
// SqlCipherDatabase reaches each of them through SqlCipherLibrary::calls() as, for example,
// calls().open_v2(...). To add a call, add X(name) to SHOWBELL_SQLCIPHER_CALLS; the new member
// appears here with no further change.
struct SqlCipherCalls
{
// X(open_v2) expands to "decltype(&sqlite3_open_v2) open_v2;". The decltype operand is never
// evaluated, so the member takes the exact signature declared in sqlite3.h without the program
// itself referring to the engine's symbol. Calls through the pointer are therefore checked against
// the header's parameter and return types. Names such as free or close do not clash with the
// global functions, because they are only reached through the struct.
#define SHOWBELL_SQLCIPHER_MEMBER(name) decltype(&sqlite3_##name) name;
    // The members are declared in the order of the list. The #undef after this line keeps the
    // helper macro from reaching any file that includes this header.
    SHOWBELL_SQLCIPHER_CALLS(SHOWBELL_SQLCIPHER_MEMBER)
#undef SHOWBELL_SQLCIPHER_MEMBER
};
