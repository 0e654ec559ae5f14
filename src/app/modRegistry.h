// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/RegistryKey.h"

#include <QString>

// Single registry values by root, key path and value name. Never throws, never shows anything.
namespace modRegistry {

inline constexpr quint32 HKEY_CURRENT_USER = RegistryKey::CurrentUser;
inline constexpr const char *RunKeyPath = RegistryKey::RunKeyPath;

// The value as text, read through a 255-byte buffer: a string of up to 254 bytes (UTF-8) whole,
// a longer one as empty text; a REG_DWORD in signed decimal. Empty text for a root other than
// the seven predefined ones, a missing key or value, a value with no data at all, or any failure.
QString GetRegValue(quint32 root, const QString &keyPath, const QString &valueName);

// Stores the text as a string value, creating missing keys on the path; empty data is stored as
// " ". A key that cannot be created leaves everything as it was.
void SetRegString(quint32 root, const QString &keyPath, const QString &valueName, const QString &data);

// True only when a value was deleted.
bool DeleteRegValue(quint32 root, const QString &keyPath, const QString &valueName);

} // namespace modRegistry
