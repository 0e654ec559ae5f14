// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString why(const char *step)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(step), QString::fromLocal8Bit(std::strerror(errno)));
}

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

// Writes to a temporary sibling file, flushes it, then renames it over the target and flushes the
// folder. On any failure the temporary file is removed and the target is left untouched.
bool AtomicFile::write(const QString &path, const QByteArray &contents, QString *error)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    // The temporary file sits in the same folder, so the rename stays within one file system and
    // replaces the target in one step.
    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return fail(error, why("cannot make a temporary file"));
    struct stat old = {};
    // Keeps the target's existing permission bits; a new file gets owner read and write only.
    const mode_t mode = ::stat(target.constData(), &old) == 0 ? (old.st_mode & 07777) : (S_IRUSR | S_IWUSR);
    bool written = ::fchmod(fd, mode) == 0;
    QString message = written ? QString() : why("cannot set the mode");
    for (qsizetype done = 0; written && done < contents.size();) {
        const ssize_t now = ::write(fd, contents.constData() + done, static_cast<size_t>(contents.size() - done));
        // An interrupted write is retried, and a short write continues from done until every byte
        // is written.
        if (now < 0 && errno == EINTR)
            continue;
        if (now <= 0) {
            written = false;
            message = why("cannot write");
            break;
        }
        done += now;
    }
    if (written && ::fsync(fd) != 0) {
        written = false;
        message = why("cannot flush to disk");
    }
    // A close error counts only if every earlier step succeeded, so the first failure's message is
    // the one kept.
    if (::close(fd) != 0 && written) {
        written = false;
        message = why("cannot close");
    }
    if (written && ::rename(temporary.constData(), target.constData()) != 0) {
        written = false;
        message = why("cannot replace the file");
    }
    if (!written) {
        ::unlink(temporary.constData());
        return fail(error, message);
    }
    // The rename itself reaches the disk with the folder's entry.
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened or flushed does not fail the write, because the rename has
    // already happened.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}
