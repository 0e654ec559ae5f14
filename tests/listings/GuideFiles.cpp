// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuideFiles.h"

#include <QFile>
#include <zlib.h>

QString GuideFiles::fixture(const QString &name)
{
    return qEnvironmentVariable("SHOWBELL_SOURCE_DIR") + QStringLiteral("/tests/listings/fixtures/") + name;
}

QByteArray GuideFiles::read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray GuideFiles::gzip(const QByteArray &data)
{
    z_stream zip{};
    // 15 + 16: gzip wrapping.
    deflateInit2(&zip, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(static_cast<qsizetype>(deflateBound(&zip, static_cast<uLong>(data.size()))), Qt::Uninitialized);
    zip.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    zip.avail_in = static_cast<uInt>(data.size());
    zip.next_out = reinterpret_cast<Bytef *>(out.data());
    zip.avail_out = static_cast<uInt>(out.size());
    deflate(&zip, Z_FINISH);
    out.resize(static_cast<qsizetype>(zip.total_out));
    deflateEnd(&zip);
    return out;
}

bool GuideFiles::write(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

bool GuideFiles::writeBomb(const QString &path, const QByteArray &head, const QByteArray &piece, qint64 fillBytes,
                           const QByteArray &tail)
{
    gzFile file = gzopen(QFile::encodeName(path).constData(), "wb1");
    if (!file)
        return false;
    bool ok = gzwrite(file, head.constData(), static_cast<unsigned>(head.size())) == head.size();
    QByteArray block;
    while (block.size() < 1024 * 1024)
        block += piece;
    for (qint64 written = 0; ok && written < fillBytes; written += block.size())
        ok = gzwrite(file, block.constData(), static_cast<unsigned>(block.size())) == block.size();
    ok = ok && gzwrite(file, tail.constData(), static_cast<unsigned>(tail.size())) == tail.size();
    return gzclose(file) == Z_OK && ok;
}
