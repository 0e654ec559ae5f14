// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class QProcess;

// A helper program (a listing grabber) that starts programs of its own runs in a process group of
// its own, so that ending it ends them too and nothing is left running behind it.
namespace ProcessGroup {

// Call before QProcess::start: the child leads a new process group.
void leadOwnGroup(QProcess &process);

// Asks the whole group that process pid leads to end (SIGTERM), or ends it at once (SIGKILL);
// also after the leader itself has ended, for what it left running.
void endGroup(qint64 pid, bool force);

} // namespace ProcessGroup
