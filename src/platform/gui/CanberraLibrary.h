// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <canberra.h>

// libcanberra, loaded at the first sound rather than at start: most runs play none, and the
// library brings its sound-file and cache libraries with it. Only the calls the player makes.
struct CanberraLibrary
{
    decltype(&ca_context_create) context_create;
    decltype(&ca_context_destroy) context_destroy;
    decltype(&ca_context_change_props) context_change_props;
    decltype(&ca_context_open) context_open;
    decltype(&ca_context_cancel) context_cancel;
    decltype(&ca_context_play_full) context_play_full;
    decltype(&ca_proplist_create) proplist_create;
    decltype(&ca_proplist_destroy) proplist_destroy;
    decltype(&ca_proplist_sets) proplist_sets;
    decltype(&ca_strerror) strerror;

    // The library, loaded on the first call and kept; null when it cannot be loaded, with the
    // reason in error (then every call tries again, so a library installed later is found).
    static const CanberraLibrary *load(QString *error);
};
