// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/DataPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString DataPaths::databaseFile()
{
    const QString fileName = QStringLiteral("Showbell.dat");
    const QString portable = QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
    if (QFileInfo::exists(portable))
        return portable;
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(dataHome).filePath(QStringLiteral("Showbell/") + fileName);
}

QString DataPaths::listingCacheFile()
{
    const QString cacheHome = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return QDir(cacheHome).filePath(QStringLiteral("Showbell/listing.db"));
}

QString DataPaths::alertMemoryFile()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(dataHome).filePath(QStringLiteral("Showbell/alerts.json"));
}
