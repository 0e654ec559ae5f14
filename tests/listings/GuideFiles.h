// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Guide files for the listing tests: the fixtures beside this file, and gzip copies of any text.
namespace GuideFiles {

QString fixture(const QString &name);
QByteArray read(const QString &path);
QByteArray gzip(const QByteArray &data);
// A guide of channels One and Two (ids one.example.org, two.example.org) holding programmes,
// one a line: "channel|yyyy-MM-dd HH:mm|minutes|title|episode title|xmltv_ns episode number|mark",
// times at +0100, the last fields optional, mark "new" or "repeat"
// ("One|2026-12-16 20:15|90|Krimi|Part 3|0.2.|repeat").
QByteArray guide(const QStringList &programmes);
// Writes data to path; false when it cannot.
bool write(const QString &path, const QByteArray &data);
// A hostile guide, small on disk: head, then piece repeated until the text has grown by
// fillBytes, then tail, written gzip-compressed as it is made (never whole in memory).
bool writeBomb(const QString &path, const QByteArray &head, const QByteArray &piece, qint64 fillBytes,
               const QByteArray &tail);

} // namespace GuideFiles
