// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/CanberraLibrary.h"

#include <QLibrary>
#include <mutex>

namespace {

template<typename Function>
bool resolve(QLibrary &library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

} // namespace

const CanberraLibrary *CanberraLibrary::load(QString *error)
{
    static std::mutex mutex;
    static CanberraLibrary calls;
    // Set only after every call has been resolved, so a failed load leaves it false and the next
    // call tries again.
    static bool loaded = false;
    const std::lock_guard lock(mutex);
    if (loaded)
        return &calls;
    // The soname's major version: the one the headers we built against describe.
    QLibrary library(QStringLiteral("canberra"), 0);
    // The && chain stops at the first name that cannot be found; the entries filled before it stay
    // in calls but are never handed out, because null is returned.
    const bool complete = library.load() && resolve(library, "ca_context_create", calls.context_create)
                          && resolve(library, "ca_context_destroy", calls.context_destroy)
                          && resolve(library, "ca_context_change_props", calls.context_change_props)
                          && resolve(library, "ca_context_open", calls.context_open)
                          && resolve(library, "ca_context_cancel", calls.context_cancel)
                          && resolve(library, "ca_context_play_full", calls.context_play_full)
                          && resolve(library, "ca_proplist_create", calls.proplist_create)
                          && resolve(library, "ca_proplist_destroy", calls.proplist_destroy)
                          && resolve(library, "ca_proplist_sets", calls.proplist_sets)
                          && resolve(library, "ca_strerror", calls.strerror);
    if (!complete) {
        // The reason is taken before unload(), so it describes the failed load or lookup.
        if (error)
            *error = library.errorString();
        library.unload();
        return nullptr;
    }
    // Kept for the life of the process: the player's thread may still be in it at exit.
    loaded = true;
    // QLibrary's destructor does not unload, so the library stays mapped after library goes out of
    // scope.
    return &calls;
}
