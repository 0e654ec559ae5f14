// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/SqlCipherLibrary.h"

#include "platform/core/SqlCipherCalls.h"
#include "platform/core/SqlCipherError.h"

#include <QCoreApplication>
#include <atomic>
#include <dlfcn.h>
#include <mutex>

namespace {

// The soname's major version: the one the headers we built against describe.
constexpr const char *engineFile = "libsqlcipher.so.0";

// The engine is loaded to prefer its own symbols and those of the libraries it needs. It calls
// its own entry points through the system loader, so a plain SQLite library already in the
// process (a plugin may bring one) would otherwise be bound in their place; and the loader then
// finds most of libcrypto's thousands of symbols in libcrypto itself at once, instead of first
// asking every library the program has loaded (about a third of the engine's loading time). The
// sanitizers' runtime refuses that binding, so a sanitizer build loads plainly.
int loadFlags()
{
#ifdef __SANITIZE_ADDRESS__
    return RTLD_NOW | RTLD_LOCAL;
#else
    return RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND;
#endif
}

QString loadError()
{
    const char *reason = dlerror();
    return reason ? QString::fromLocal8Bit(reason) : QString();
}

} // namespace

const SqlCipherCalls &SqlCipherLibrary::calls()
{
    // Every call of the engine comes through here: once loaded, it is one read.
    static std::atomic<const SqlCipherCalls *> loaded = nullptr;
    if (const SqlCipherCalls *ready = loaded.load(std::memory_order_acquire))
        return *ready;
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    if (const SqlCipherCalls *ready = loaded.load(std::memory_order_acquire))
        return *ready;

    void *engine = dlopen(engineFile, loadFlags());
    if (!engine)
        throw SqlCipherError(SQLITE_CANTOPEN,
                             QCoreApplication::translate("SqlCipherLibrary", "The database engine cannot be loaded: %1")
                                 .arg(loadError()));
    // Kept for the life of the process, as is the table of its calls.
    static SqlCipherCalls table;
    QString missing;
#define SHOWBELL_SQLCIPHER_RESOLVE(name)                                                                               \
    table.name = reinterpret_cast<decltype(table.name)>(dlsym(engine, "sqlite3_" #name));                            \
    if (!table.name && missing.isEmpty())                                                                              \
        missing = QStringLiteral("sqlite3_" #name);
    SHOWBELL_SQLCIPHER_CALLS(SHOWBELL_SQLCIPHER_RESOLVE)
#undef SHOWBELL_SQLCIPHER_RESOLVE
    if (!missing.isEmpty()) {
        dlclose(engine);
        throw SqlCipherError(SQLITE_CANTOPEN, QCoreApplication::translate("SqlCipherLibrary",
                                                                          "The database engine %1 lacks %2.")
                                                  .arg(QString::fromLatin1(engineFile), missing));
    }
    loaded.store(&table, std::memory_order_release);
    return table;
}
