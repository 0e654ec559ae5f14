// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SettingsStore.h"

#include <QSettings>
#include <QStandardPaths>

namespace {
// The file is looked up at each use, so a changed XDG_CONFIG_HOME is honoured at once.
QString settingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Showbell/Showbell.conf");
}
QString settingsKey(const QString &key)
{
    return QStringLiteral("Settings/") + key;
}
} // namespace

QString SettingsStore::value(const QString &key, const QString &fallback)
{
    return QSettings(settingsFile(), QSettings::IniFormat).value(settingsKey(key), fallback).toString();
}

void SettingsStore::setValue(const QString &key, const QString &text)
{
    QSettings store(settingsFile(), QSettings::IniFormat);
    store.setValue(settingsKey(key), text);
    store.sync();
}
