// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QIODevice>
#include <atomic>
#include <vector>
#include <zlib.h>

// The text of a guide file, plain or gzip-compressed (told apart by the gzip magic bytes), as a
// sequential read-only device: a parser reads it as it is inflated, so a large guide is never
// held in memory. Compressed data that stops early or is damaged ends the stream with an error
// (read() returns -1, errorString() says why). A cancel flag, when given, ends reading too.
class GuideStream : public QIODevice
{
    Q_OBJECT

public:
    explicit GuideStream(const QString &path, const std::atomic_bool *cancelled = nullptr);
    ~GuideStream() override;

    // Opens the file; false with errorString() set when it cannot be read.
    bool openFile();
    bool isSequential() const override { return true; }
    bool isCompressed() const { return m_compressed; }
    bool failed() const { return m_failed; }
    // Bytes of the file consumed so far, and the file's size: the progress of a read.
    qint64 fileBytesRead() const { return m_fileBytesRead; }
    qint64 fileSize() const { return m_fileSize; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 fail(const QString &reason);
    bool fillInput();

    QFile m_file;
    const std::atomic_bool *m_cancelled;
    z_stream m_zip{};
    bool m_compressed = false;
    bool m_zipReady = false;
    bool m_streamEnded = false; // the last gzip member ended exactly
    bool m_failed = false;
    std::vector<char> m_input;
    qint64 m_fileBytesRead = 0;
    qint64 m_fileSize = 0;
};
