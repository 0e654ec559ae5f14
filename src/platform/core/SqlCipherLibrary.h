// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct SqlCipherCalls;

// The engine's shared library, loaded at the first call and kept for the life of the process.
// Throws SqlCipherError when it cannot be loaded (then the next call tries again).
namespace SqlCipherLibrary {
const SqlCipherCalls &calls();
}
