// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/MediaFolder.h"

#include <QCollator>
#include <QDir>
#include <algorithm>

QString MediaFolder::path()
{
    const QString configured = qEnvironmentVariable("SHOWBELL_MEDIA_DIR");
    // Any non-empty value is used as it is, with no check that the folder exists.
    return configured.isEmpty() ? QStringLiteral("/usr/share/sounds/freedesktop/stereo") : configured;
}

QStringList MediaFolder::fileNames()
{
    // Hidden files are included and subfolders are not. A missing folder gives an empty list.
    QStringList names = QDir(path()).entryList(QDir::Files | QDir::Hidden);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Locale-aware, case-insensitive order. stable_sort keeps the directory's order for names the
    // collator calls equal.
    std::stable_sort(names.begin(), names.end(), [&collator](const QString &a, const QString &b) {
        return collator.compare(a, b) < 0;
    });
    return names;
}

QString MediaFolder::filePath(const QString &name)
{
    return path() + QLatin1Char('/') + name;
}
