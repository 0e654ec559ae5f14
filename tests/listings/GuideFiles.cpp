// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuideFiles.h"

#include <QDateTime>
#include <QFile>
#include <zlib.h>

QString GuideFiles::fixture(const QString &name)
{
    // When SHOWBELL_SOURCE_DIR is unset or empty, the result starts at "/tests", counted from the
    // root of the filesystem.
    return qEnvironmentVariable("SHOWBELL_SOURCE_DIR") + QStringLiteral("/tests/listings/fixtures/") + name;
}

QByteArray GuideFiles::read(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray GuideFiles::gzip(const QByteArray &data)
{
    z_stream zip{};
    // 15 + 16: gzip wrapping.
    deflateInit2(&zip, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the largest size the compressed data can reach, so a single deflate call
    // with Z_FINISH fits all of it; the array is then cut down to total_out.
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

// Each line is split on '|'. value() returns an empty string for a missing field, so the optional
// trailing fields simply drop out.
QByteArray GuideFiles::guide(const QStringList &programmes)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n"
                                  "<channel id=\"one.example.org\"><display-name>One</display-name></channel>\n"
                                  "<channel id=\"two.example.org\"><display-name>Two</display-name></channel>\n");
    for (const QString &line : programmes) {
        const QStringList f = line.split(QLatin1Char('|'));
        // The start is read as a plain local time. "+0100" is appended as text, not converted, and
        // the seconds are always a literal 00.
        const QDateTime start = QDateTime::fromString(f.value(1), QStringLiteral("yyyy-MM-dd HH:mm"));
        const QString format = QStringLiteral("yyyyMMddHHmm00 +0100");
        // Example: "One|2026-12-16 20:15|90|Krimi" gives start "20261216201500 +0100", stop 90 ×
        // 60 seconds later at "20261216214500 +0100", and channel "one.example.org".
        text += QStringLiteral("<programme start=\"%1\" stop=\"%2\" channel=\"%3.example.org\"><title>%4</title>")
                    .arg(start.toString(format), start.addSecs(f.value(2).toLongLong() * 60).toString(format),
                         f.value(0).toLower(), f.value(3));
        if (!f.value(4).isEmpty())
            text += QStringLiteral("<sub-title>%1</sub-title>").arg(f.value(4));
        if (!f.value(5).isEmpty())
            text += QStringLiteral("<episode-num system=\"xmltv_ns\">%1</episode-num>").arg(f.value(5));
        // Any other mark, or none, adds neither element.
        if (f.value(6) == QLatin1String("repeat"))
            text += QStringLiteral("<previously-shown/>");
        else if (f.value(6) == QLatin1String("new"))
            text += QStringLiteral("<new/>");
        text += QStringLiteral("</programme>\n");
    }
    return (text + QStringLiteral("</tv>\n")).toUtf8();
}

bool GuideFiles::writeBomb(const QString &path, const QByteArray &head, const QByteArray &piece, qint64 fillBytes,
                           const QByteArray &tail)
{
    // Mode "wb1" writes with compression level 1, the fastest.
    gzFile file = gzopen(QFile::encodeName(path).constData(), "wb1");
    if (!file)
        return false;
    bool ok = gzwrite(file, head.constData(), static_cast<unsigned>(head.size())) == head.size();
    QByteArray block;
    // The piece is repeated into a block of at least 1 MiB, so the fill needs few writes.
    while (block.size() < 1024 * 1024)
        block += piece;
    // Only whole blocks are written, so the fill can pass fillBytes by up to one block: a
    // fillBytes of 3 MiB with a 1 MiB block writes three blocks. Once ok is false, no further
    // block is written.
    for (qint64 written = 0; ok && written < fillBytes; written += block.size())
        ok = gzwrite(file, block.constData(), static_cast<unsigned>(block.size())) == block.size();
    ok = ok && gzwrite(file, tail.constData(), static_cast<unsigned>(tail.size())) == tail.size();
    // The file is closed whether or not the writes worked, and the result is true only if both the
    // writes and the close did.
    return gzclose(file) == Z_OK && ok;
}
