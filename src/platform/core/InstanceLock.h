// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <memory>

// One running Showbell per user: a lock file in the user's runtime folder, held for the life
// of the process and freed by the system if the process dies.
class InstanceLock
{
public:
    InstanceLock();
    // False when another instance holds the lock.
    bool tryLock();

private:
    std::unique_ptr<QLockFile> m_lock;
};
