// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/InstanceLock.h"

#include "platform/core/PrivateFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The runtime folder as the user's session set it: a folder of the user's own that nobody else
// can enter. Qt's fallback for a missing one is a fixed name under /tmp, which is not used here.
QString runtimeFolder()
{
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    struct stat info = {};
    if (folder.isEmpty() || lstat(QFile::encodeName(folder).constData(), &info) != 0)
        return QString();
    if (!S_ISDIR(info.st_mode) || info.st_uid != geteuid() || (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return QString();
    return folder;
}

QString lockPath()
{
    const QString runtime = runtimeFolder();
    if (!runtime.isEmpty())
        return QDir(runtime).filePath(QStringLiteral("Showbell.lock"));
    // The home folder may be shared by several machines: one lock for each.
    const QString cache = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
                              .filePath(QStringLiteral("Showbell"));
    PrivateFiles::makeFolder(cache);
    return QDir(cache).filePath(QStringLiteral("Showbell-%1.lock").arg(QSysInfo::machineHostName()));
}

} // namespace

InstanceLock::InstanceLock()
    : m_path(lockPath())
{
}

InstanceLock::~InstanceLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// flock() belongs to the open file, so a second opening conflicts even within one process, and
// the system lets go when the holder ends. The file itself stays; only the lock on it counts.
bool InstanceLock::tryLock()
{
    if (m_fd >= 0)
        return true;
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}
