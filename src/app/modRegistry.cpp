// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/modRegistry.h"

#include <QtEndian>

namespace {
constexpr qsizetype kReadBufferBytes = 255;
} // namespace

QString modRegistry::GetRegValue(quint32 root, const QString &keyPath, const QString &valueName)
{
    // Taken as signed, every handle above the last predefined root is refused, and only the
    // seven roots lie at or below it.
    if (static_cast<qint32>(root) > static_cast<qint32>(RegistryKey::DynData))
        return QString();
    const std::optional<RegistryKey> key = RegistryKey::open(root, keyPath);
    if (!key)
        return QString();
    const std::optional<RegistryValue> value = key->query(valueName);
    if (!value || value->data.size() > kReadBufferBytes)
        return QString();
    if (value->type == RegistryValue::Type::DWord) {
        if (value->data.size() != 4)
            return QString();
        return QString::number(qFromLittleEndian<qint32>(value->data.constData()));
    }
    // The data's last byte is its terminating NUL; a value with no data at all reads as empty.
    if (value->data.isEmpty())
        return QString();
    return QString::fromUtf8(value->data.first(value->data.size() - 1));
}

void modRegistry::SetRegString(quint32 root, const QString &keyPath, const QString &valueName, const QString &data)
{
    std::optional<RegistryKey> key = RegistryKey::create(root, keyPath);
    if (!key)
        return;
    key->setString(valueName, data.isEmpty() ? QStringLiteral(" ") : data);
}

bool modRegistry::DeleteRegValue(quint32 root, const QString &keyPath, const QString &valueName)
{
    std::optional<RegistryKey> key = RegistryKey::open(root, keyPath);
    return key && key->deleteValue(valueName);
}
