// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/GuideStream.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Size of the buffer of compressed bytes that each file read fills. Plain files are read straight
// into the caller's buffer instead.
constexpr qsizetype inputChunk = 256 * 1024;
}

GuideStream::GuideStream(const QString &path, const std::atomic_bool *cancelled)
    : m_file(path)
    , m_cancelled(cancelled)
{
}

GuideStream::~GuideStream()
{
    // inflateEnd only after inflateInit2 succeeded, which m_zipReady records.
    if (m_zipReady)
        inflateEnd(&m_zip);
}

bool GuideStream::openFile()
{
    // Opened without blocking, so that a FIFO or device never waits for a writer, and refused
    // unless it is a regular file: only a file has an end that reading is sure to reach.
    const int fd = ::open(QFile::encodeName(m_file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        setErrorString(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat info{};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        setErrorString(QCoreApplication::translate("GuideStream", "it is not a regular file"));
        return false;
    }
    if (!m_file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        setErrorString(m_file.errorString());
        return false;
    }
    // Taken once at open, for progress against fileBytesRead. Both count bytes of the file,
    // compressed or not, never inflated text.
    m_fileSize = m_file.size();
    // peek does not consume, so the two bytes are still read later as text or as inflate input. A
    // file shorter than two bytes counts as plain.
    const QByteArray magic = m_file.peek(2);
    m_compressed = magic.size() == 2 && static_cast<unsigned char>(magic[0]) == 0x1f
                   && static_cast<unsigned char>(magic[1]) == 0x8b;
    if (m_compressed) {
        // 15 + 16: the largest window, gzip wrapping only.
        if (inflateInit2(&m_zip, 15 + 16) != Z_OK) {
            setErrorString(QCoreApplication::translate("GuideStream", "the decompressor could not be started"));
            return false;
        }
        m_zipReady = true;
        m_input.resize(inputChunk);
    }
    // Opens this device itself; read() fails until this has succeeded.
    return open(QIODevice::ReadOnly);
}

qint64 GuideStream::fail(const QString &reason)
{
    // Once set, every later readData returns -1 at once, so a damaged or cancelled stream never
    // resumes.
    m_failed = true;
    setErrorString(reason);
    return -1;
}

bool GuideStream::fillInput()
{
    // At the end of the file got is 0, which leaves avail_in at 0; readData takes that as the end
    // of input.
    const qint64 got = m_file.read(m_input.data(), static_cast<qint64>(m_input.size()));
    if (got < 0) {
        fail(m_file.errorString());
        return false;
    }
    m_fileBytesRead += got;
    m_zip.next_in = reinterpret_cast<Bytef *>(m_input.data());
    m_zip.avail_in = static_cast<uInt>(got);
    return true;
}

qint64 GuideStream::readData(char *data, qint64 maxSize)
{
    if (m_failed)
        return -1;
    if (maxSize <= 0)
        return 0;
    if (m_cancelled && m_cancelled->load())
        return fail(QCoreApplication::translate("GuideStream", "reading was cancelled"));
    if (!m_compressed) {
        const qint64 got = m_file.read(data, maxSize);
        if (got < 0)
            return fail(m_file.errorString());
        m_fileBytesRead += got;
        return got;
    }

    m_zip.next_out = reinterpret_cast<Bytef *>(data);
    // avail_out is a zlib uInt, so a larger request is capped at 1 GiB and the caller gets at most
    // that much per call.
    m_zip.avail_out = static_cast<uInt>(std::min<qint64>(maxSize, 1 << 30));
    while (m_zip.avail_out > 0) {
        if (m_zip.avail_in == 0) {
            if (!fillInput())
                return -1;
            if (m_zip.avail_in == 0)
                break; // end of file
        }
        // Cleared before each inflate, so the flag is true only when the last inflate call
        // finished a member.
        m_streamEnded = false;
        const int rc = inflate(&m_zip, Z_NO_FLUSH);
        if (rc == Z_STREAM_END) {
            // Another gzip member may follow (files joined with cat are valid gzip).
            m_streamEnded = true;
            if (m_zip.avail_in == 0 && m_file.atEnd())
                break;
            // Input or file remains, so the next member is inflated from the leftover bytes after
            // a reset.
            inflateReset(&m_zip);
        } else if (rc == Z_DATA_ERROR || rc == Z_NEED_DICT) {
            return fail(QCoreApplication::translate("GuideStream", "the compressed data is damaged"));
        } else if (rc == Z_MEM_ERROR) {
            return fail(QCoreApplication::translate("GuideStream", "there is not enough memory to decompress it"));
        }
    }
    const qint64 produced = static_cast<qint64>(reinterpret_cast<char *>(m_zip.next_out) - data);
    // Trace of both endings. When a member ends exactly at the end of the file, that call returns
    // its text. The next call finds no input, breaks with 0 bytes while m_streamEnded is still
    // true, and so reports a clean end (0). When the file stops partway through a member, the flag
    // is false and the same 0 bytes mean a truncated file.
    if (produced == 0 && !m_streamEnded)
        return fail(QCoreApplication::translate("GuideStream", "the compressed file ends early (it is truncated)"));
    return produced;
}
