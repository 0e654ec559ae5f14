// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/RegistryValue.h"

#include <QString>
#include <QStringList>
#include <optional>

// An open registry key: a root handle and a backslash-separated path. The current user's Run
// key is the log-on start folder (each value one desktop entry, its data the command); every
// other key lives in RegistryIniFile. Opening or creating is the only step that can fail for
// a missing key; closing is the end of the object's life.
class RegistryKey
{
public:
    static constexpr quint32 ClassesRoot = 0x80000000;
    static constexpr quint32 CurrentUser = 0x80000001;
    static constexpr quint32 LocalMachine = 0x80000002;
    static constexpr quint32 Users = 0x80000003;
    static constexpr quint32 PerformanceData = 0x80000004;
    static constexpr quint32 CurrentConfig = 0x80000005;
    static constexpr quint32 DynData = 0x80000006;

    static constexpr const char *RunKeyPath = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

    // nullopt for an unknown root or a key that does not exist.
    static std::optional<RegistryKey> open(quint32 root, const QString &path);
    // Opens the key, creating it and every missing key above it; nullopt when that fails.
    static std::optional<RegistryKey> create(quint32 root, const QString &path);

    // nullopt when the value is missing or cannot be read.
    std::optional<RegistryValue> query(const QString &name) const;
    // Each returns false when nothing was written (a Run key value holds text only).
    bool setString(const QString &name, const QString &text);
    bool setDword(const QString &name, qint32 number);
    // True only when a value was there and is now gone.
    bool deleteValue(const QString &name);

private:
    RegistryKey(QString section, bool isRunKey);

    QString m_section; // "HKEY_CURRENT_USER\Software\..."
    bool m_isRunKey;
};
