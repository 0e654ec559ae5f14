// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace modLoader {

// The program's entry: ends at once (status 0) when another instance runs, else builds the
// main window and runs until the exit.
int Main(int argc, char *argv[]);

} // namespace modLoader
