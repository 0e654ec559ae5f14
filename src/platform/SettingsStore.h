// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The per-user settings: $XDG_CONFIG_HOME/Showbell/Showbell.conf, section [Settings].
namespace SettingsStore {

QString value(const QString &key, const QString &fallback = QString());
void setValue(const QString &key, const QString &text);

} // namespace SettingsStore
