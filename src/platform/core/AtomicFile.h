// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Small files written whole: the new contents go to a temporary file beside the old one, and only
// when every write, the flush to disk and the close succeeded does it take the old one's place.
// Any failure (a full disk above all) leaves the old file as it was and removes the temporary.
namespace AtomicFile {

// True when path now holds contents. A new file gets mode 0600; an existing one keeps its mode.
// error, when given, says what failed.
bool write(const QString &path, const QByteArray &contents, QString *error = nullptr);

} // namespace AtomicFile
