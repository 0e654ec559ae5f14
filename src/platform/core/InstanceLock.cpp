// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/InstanceLock.h"

#include <QDir>
#include <QStandardPaths>

InstanceLock::InstanceLock()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    m_lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("Showbell.lock")));
    m_lock->setStaleLockTime(0);
}

bool InstanceLock::tryLock()
{
    return m_lock->tryLock(0);
}
