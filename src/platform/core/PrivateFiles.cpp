// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/PrivateFiles.h"

#include "platform/core/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Mask 077 applies to the whole process, including threads and child processes started afterwards.
void PrivateFiles::restrictNewFiles()
{
    ::umask(S_IRWXG | S_IRWXO);
}

bool PrivateFiles::makeFolder(const QString &path)
{
    // The path is made absolute and clean, so the recursion on parents ends at "/", where
    // info.path() equals the folder.
    const QString folder = QDir::cleanPath(QDir(path).absolutePath());
    const QFileInfo info(folder);
    if (info.isDir())
        return true;
    const QString parent = info.path();
    // Missing parents are made first, each with mode 0700, outermost first as the recursion
    // returns.
    if (parent != folder && !makeFolder(parent))
        return false;
    // Made with its final mode, so it is never open to others for a moment.
    return QDir().mkdir(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
        || QFileInfo(folder).isDir();
}

namespace {

// Logs the step and the errno text, then returns false so callers can return its result directly.
bool failed(const QString &path, const char *step, int error)
{
    qCWarning(lcPlatform).nospace() << "The file " << path << " was not rewritten (" << step
                                    << " failed: " << std::strerror(error) << "); it is as it was";
    return false;
}

// write() may write fewer bytes than asked, so the loop continues from where it stopped. EINTR
// simply retries.
bool writeAll(int fd, const QByteArray &contents)
{
    const char *at = contents.constData();
    qsizetype left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A zero-byte write has no errno of its own, so it is reported as a full disk.
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        at += written;
        left -= written;
    }
    return true;
}

} // namespace

bool PrivateFiles::writeFile(const QString &path, const QByteArray &contents, Access access)
{
    const QFileInfo info(path);
    if (!makeFolder(info.absolutePath())) {
        qCWarning(lcPlatform) << "The folder of" << path << "cannot be made; the file was not written";
        return false;
    }
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    // Defaults to 0600. KeepMode copies the existing file's permission bits, including setuid,
    // setgid and sticky, via 07777. OwnerOnly never stats and stays 0600.
    mode_t mode = S_IRUSR | S_IWUSR;
    struct stat old{};
    if (access == Access::KeepMode && ::stat(target.constData(), &old) == 0)
        mode = old.st_mode & 07777;

    // Hidden, beside the file: the rename that puts it in place stays within one file system.
    QByteArray temporary = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName())
                           + ".XXXXXX";
    // mkostemp replaces XXXXXX with a unique suffix and creates the file exclusively, e.g.
    // .Registry.ini.AbC123 beside Registry.ini.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC); // made 0600
    if (fd < 0)
        return failed(path, "creating a new copy", errno);
    // errno is saved before close() and unlink() can change it, so the log names the step's real
    // error.
    const auto discard = [&](const char *step) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.constData());
        return failed(path, step, error);
    };
    // fchmod runs only when the wanted mode differs from the 0600 the temporary already has.
    if (mode != (S_IRUSR | S_IWUSR) && ::fchmod(fd, mode) != 0)
        return discard("setting its mode");
    if (!writeAll(fd, contents))
        return discard("writing");
    // Written blocks may still fail to reach a full disk: only fsync tells.
    if (::fsync(fd) != 0)
        return discard("flushing to the disk");
    // close() can still report a delayed write error, so it counts as a failure. The descriptor is
    // gone either way, so discard() is not used.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return failed(path, "closing", error);
    }
    // rename() swaps the file in one step: a reader sees either the old contents or the new, never
    // a mix.
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return failed(path, "putting it in place", error);
    }
    // The rename itself is on the disk once the folder is.
    const int folder = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure to open or sync the folder is ignored, since the new file is already in place.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}
