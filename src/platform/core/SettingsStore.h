// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The per-user settings: $XDG_CONFIG_HOME/Showbell/Showbell.conf, section [Settings], one
// "name=text" line per setting. The file is the user's to edit: storing a setting rewrites only
// that setting's line and leaves every other byte as it was.
namespace SettingsStore {

// Resolved at each call, so a changed XDG_CONFIG_HOME is honoured at once.
QString filePath();

// The text after "name=" exactly as written (any characters, blanks included); nullopt when the
// file has no such line.
std::optional<QString> literalValue(const QString &key);
// The literal text without surrounding blanks, or fallback when there is none.
QString value(const QString &key, const QString &fallback = QString());
// What the line may mean, most likely first: the literal text (fallback when the line is
// missing), then the value as earlier versions read it (an INI reading that ends the text at
// ';', drops backslashes and quotes, and reads "a,b" as a list, i.e. as empty) when it differs.
QStringList readings(const QString &key, const QString &fallback);

// Stores text (one line, no line breaks) as the setting's value; false when it cannot be stored.
bool setValue(const QString &key, const QString &text);

} // namespace SettingsStore
