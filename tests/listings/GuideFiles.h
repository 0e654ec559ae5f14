// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Guide files for the listing tests: the fixtures beside this file, and gzip copies of any text.
namespace GuideFiles {

QString fixture(const QString &name);
QByteArray read(const QString &path);
QByteArray gzip(const QByteArray &data);
// Writes data to path; false when it cannot.
bool write(const QString &path, const QByteArray &data);

} // namespace GuideFiles
