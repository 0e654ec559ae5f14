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
