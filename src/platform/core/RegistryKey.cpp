// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/RegistryKey.h"

#include "platform/core/Autostart.h"
#include "platform/core/RegistryIniFile.h"

#include <QtEndian>
#include <array>

namespace {
// Kept in the order of the root constants ClassesRoot through DynData, 0x80000000 to 0x80000006,
// so that a root minus ClassesRoot is its index here.
constexpr std::array<const char *, 7> kRootNames = {
    "HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_USERS",
    "HKEY_PERFORMANCE_DATA", "HKEY_CURRENT_CONFIG", "HKEY_DYN_DATA",
};

QString rootName(quint32 root)
{
    // Any other handle, 0x7fffffff or 0x80000007 for instance, gives an empty name, which open()
    // and create() take as an unknown root. CurrentUser, 0x80000001, gives index 1,
    // "HKEY_CURRENT_USER".
    if (root < RegistryKey::ClassesRoot || root > RegistryKey::DynData)
        return QString();
    return QString::fromLatin1(kRootNames.at(root - RegistryKey::ClassesRoot));
}

QStringList segments(const QString &path)
{
    // Empty pieces are dropped, so "A\\\\B\\" and "A\\B" name the same key, and an empty path or a
    // lone backslash names the root itself.
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// True for the Run key and the keys above it, which always exist as on a fresh account there;
// *isRunKey tells the Run key itself.
bool isRunKeyOrAbove(quint32 root, const QStringList &parts, bool *isRunKey)
{
    const QStringList run = segments(QString::fromLatin1(RegistryKey::RunKeyPath));
    *isRunKey = false;
    // A path longer than the Run path lies below it, and lives in RegistryIniFile like any other
    // key.
    if (root != RegistryKey::CurrentUser || parts.size() > run.size())
        return false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // Compared without regard to case, so "software\\MICROSOFT" is still above the Run key.
        if (parts.at(i).compare(run.at(i), Qt::CaseInsensitive) != 0)
            return false;
    }
    *isRunKey = parts.size() == run.size();
    return true;
}

QString sectionName(const QString &root, const QStringList &parts)
{
    // For example, "HKEY_CURRENT_USER" with ("Software", "Demo") gives
    // "HKEY_CURRENT_USER\\Software\\Demo", and no parts give the root name alone.
    return (QStringList(root) + parts).join(QLatin1Char('\\'));
}
} // namespace

RegistryKey::RegistryKey(QString section, bool isRunKey)
    : m_section(std::move(section))
    , m_isRunKey(isRunKey)
{
}

std::optional<RegistryKey> RegistryKey::open(quint32 root, const QString &path)
{
    const QString name = rootName(root);
    if (name.isEmpty())
        return std::nullopt;
    const QStringList parts = segments(path);
    const QString section = sectionName(name, parts);
    bool isRunKey = false;
    // A root, the Run key and the keys above it count as present without reading the file. For
    // every other key, the file must load and hold its section.
    if (parts.isEmpty() || isRunKeyOrAbove(root, parts, &isRunKey))
        return RegistryKey(section, isRunKey);
    RegistryIniFile file;
    if (!file.load() || !file.hasSection(section))
        return std::nullopt;
    return RegistryKey(section, false);
}

std::optional<RegistryKey> RegistryKey::create(quint32 root, const QString &path)
{
    const QString name = rootName(root);
    if (name.isEmpty())
        return std::nullopt;
    const QStringList parts = segments(path);
    bool isRunKey = false;
    if (parts.isEmpty() || isRunKeyOrAbove(root, parts, &isRunKey))
        return RegistryKey(sectionName(name, parts), isRunKey);
    RegistryIniFile file;
    if (!file.load())
        return std::nullopt;
    bool added = false;
    // Each key above the target is added as well: "A\\B" adds "ROOT\\A" and then "ROOT\\A\\B",
    // skipping any that are already there.
    for (qsizetype depth = 1; depth <= parts.size(); ++depth) {
        const QString section = sectionName(name, parts.first(depth));
        if (!file.hasSection(section)) {
            file.addSection(section);
            added = true;
        }
    }
    // The file is saved only when a section was added, so creating a key that already exists
    // leaves the file untouched.
    if (added && !file.save())
        return std::nullopt;
    return RegistryKey(sectionName(name, parts), false);
}

std::optional<RegistryValue> RegistryKey::query(const QString &name) const
{
    if (m_isRunKey) {
        const std::optional<QString> command = Autostart::command(name);
        if (!command)
            return std::nullopt;
        // A Run key entry with an empty command comes back as a value of Type::None with no data,
        // not as a missing value.
        if (command->isEmpty())
            return RegistryValue{};
        // Stored in the same form setString() writes: UTF-8 followed by one terminating NUL.
        return RegistryValue{RegistryValue::Type::String, command->toUtf8() + '\0'};
    }
    RegistryIniFile file;
    if (!file.load())
        return std::nullopt;
    return file.value(m_section, name);
}

bool RegistryKey::setString(const QString &name, const QString &text)
{
    if (m_isRunKey)
        return Autostart::write(name, text);
    RegistryIniFile file;
    if (!file.load())
        return false;
    file.setValue(m_section, name, RegistryValue{RegistryValue::Type::String, text.toUtf8() + '\0'});
    return file.save();
}

bool RegistryKey::setDword(const QString &name, qint32 number)
{
    // Run key values map to start commands, which hold text only, so a number is refused.
    if (m_isRunKey)
        return false;
    RegistryIniFile file;
    if (!file.load())
        return false;
    QByteArray data(4, '\0');
    // For example, 1 becomes the bytes 01 00 00 00 on every host.
    qToLittleEndian(number, data.data());
    file.setValue(m_section, name, RegistryValue{RegistryValue::Type::DWord, data});
    return file.save();
}

bool RegistryKey::deleteValue(const QString &name)
{
    if (m_isRunKey)
        return Autostart::remove(name);
    RegistryIniFile file;
    // When the value is not there, nothing is saved and the call reports false.
    if (!file.load() || !file.removeValue(m_section, name))
        return false;
    return file.save();
}
