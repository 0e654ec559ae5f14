// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// One running Showbell per user: a lock on a file, held for the life of the process and freed by
// the system when the process ends, however it ends, so a file left behind never blocks a start.
// It lives in the user's runtime folder; without one, in the user's own cache folder, named by
// the machine, so no other user can take it first.
class InstanceLock
{
public:
    InstanceLock();
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;
    // False when another instance holds the lock (or the lock file cannot be made).
    bool tryLock();
    QString fileName() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
};
