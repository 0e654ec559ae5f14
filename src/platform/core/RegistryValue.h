// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// One stored registry value, as the bytes a query hands back.
struct RegistryValue
{
    enum class Type { None, String, DWord };

    Type type = Type::None;
    // String: UTF-8 text with its terminating NUL. DWord: 4 bytes, little-endian.
    // None: a value whose stored form carries no usable data (empty).
    QByteArray data;
};
