// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The C library keeps memory that was freed for later use. After a burst of work that will not
// come again soon (the start, a list let go when the window hides) the program gives it back,
// so that a program hidden all day holds no more than it needs.
namespace FreedMemory {

void giveBack();

} // namespace FreedMemory
