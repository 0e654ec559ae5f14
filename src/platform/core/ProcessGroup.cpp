// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/ProcessGroup.h"

#include <QProcess>
#include <csignal>
#include <unistd.h>

void ProcessGroup::leadOwnGroup(QProcess &process)
{
    // The modifier runs in the child after fork and before exec. setpgid(0, 0) makes the child's
    // pid its group id, so endGroup() can signal -pid.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
}

void ProcessGroup::endGroup(qint64 pid, bool force)
{
    // Without this check, pid 0 would signal the caller's own group.
    if (pid <= 0)
        return;
    ::kill(-static_cast<pid_t>(pid), force ? SIGKILL : SIGTERM);
}
