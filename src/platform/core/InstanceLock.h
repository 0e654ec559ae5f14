// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <memory>

// One running Showbell per user: a lock file held for the life of the process and freed by the
// system if the process dies. It lives in the user's runtime folder; without one, in the user's
// own cache folder, named by the machine, so no other user can take it first.
class InstanceLock
{
public:
    InstanceLock();
    // False when another instance holds the lock (or the lock file cannot be made).
    bool tryLock();
    QString fileName() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
