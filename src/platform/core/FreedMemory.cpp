// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/FreedMemory.h"

#include <malloc.h>

void FreedMemory::giveBack()
{
    // Padding 0 asks glibc to release as much of the heap as it can.
    malloc_trim(0);
}
