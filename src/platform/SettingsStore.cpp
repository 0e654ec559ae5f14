// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SettingsStore.h"

#include <QSettings>

namespace {
QSettings settings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Showbell"), QStringLiteral("Showbell"));
}
QString settingsKey(const QString &key)
{
    return QStringLiteral("Settings/") + key;
}
} // namespace

QString SettingsStore::value(const QString &key, const QString &fallback)
{
    return settings().value(settingsKey(key), fallback).toString();
}

void SettingsStore::setValue(const QString &key, const QString &text)
{
    QSettings store = settings();
    store.setValue(settingsKey(key), text);
    store.sync();
}
