// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace modLoader {

// The program's entry: answers --help, --version and a wrong command line (see CommandLine);
// when another instance runs, asks it to show its window and ends (status 0); else builds the
// main window and runs until the exit.
int Main(int argc, char *argv[]);

} // namespace modLoader
