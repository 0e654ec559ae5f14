// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/RegistryValue.h"

#include <QList>
#include <QString>
#include <optional>

// The registry keys that have no desktop meaning, kept in one INI file: a section per key
// ("[HKEY_CURRENT_USER\Software\...]", present even when it holds no value) and a line per
// value: "name=sz:text" or "name=dword:-1". Names and texts are percent-encoded where they
// would break a line. Key and value names compare without regard to case.
class RegistryIniFile
{
public:
    // $XDG_CONFIG_HOME/Showbell/Registry.ini, resolved at each call.
    static QString defaultPath();

    explicit RegistryIniFile(QString path = defaultPath());

    // A missing file reads as empty; false when the file is there but cannot be read.
    bool load();
    // Writes the whole file atomically (a new file for its owner only); false when it cannot.
    bool save() const;

    bool hasSection(const QString &section) const;
    void addSection(const QString &section);

    std::optional<RegistryValue> value(const QString &section, const QString &name) const;
    // Adds the section when missing.
    void setValue(const QString &section, const QString &name, const RegistryValue &value);
    bool removeValue(const QString &section, const QString &name);

private:
    struct Entry
    {
        QString name;
        QString stored; // the text after '=', kept as read so unknown forms survive a save
    };
    struct Section
    {
        QString name;
        QList<Entry> entries;
    };

    Section *find(const QString &section);
    const Section *find(const QString &section) const;

    QString m_path;
    QList<Section> m_sections;
};
