// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/DataPaths.h"

#include "platform/core/PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

QString DataPaths::databaseFile()
{
    // Only existence is checked, so anything named Showbell.dat beside the executable, even a
    // folder, selects portable use.
    const QString fileName = QStringLiteral("Showbell.dat");
    const QString portable = QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
    if (QFileInfo::exists(portable))
        return portable;
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Only the path is built; no folder is made here.
    return QDir(dataHome).filePath(QStringLiteral("Showbell/") + fileName);
}

QString DataPaths::listingCacheFile()
{
    const QString cacheHome = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // The listing cache lies inside the same folder that cacheFolder() returns.
    return QDir(cacheHome).filePath(QStringLiteral("Showbell/listing.db"));
}

QString DataPaths::cacheFolder()
{
    const QString cacheHome = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return QDir(cacheHome).filePath(QStringLiteral("Showbell"));
}

QString DataPaths::grabberConfigFile(const QString &grabberName)
{
    const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // grabberName is joined without checks, e.g. "tv_grab_x" gives $XDG_CACHE_HOME-independent
    // .../Showbell/grabbers/tv_grab_x.conf under the config location.
    return QDir(configHome).filePath(QStringLiteral("Showbell/grabbers/") + grabberName + QStringLiteral(".conf"));
}

QString DataPaths::channelChoiceFile()
{
    const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(configHome).filePath(QStringLiteral("Showbell/channels.json"));
}

QString DataPaths::alertMemoryFile()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(dataHome).filePath(QStringLiteral("Showbell/alerts.json"));
}

void DataPaths::provideRuntimeFolder()
{
    // Any non-empty value already in the environment wins, and it is not inspected.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    // The home folder may be shared by several machines: one folder for each.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                           + QStringLiteral("/Showbell/runtime-") + QSysInfo::machineHostName();
    // The variable is set only when makeFolder reports the folder exists. Otherwise Qt's own
    // fallback stays in play.
    if (PrivateFiles::makeFolder(folder))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
}
