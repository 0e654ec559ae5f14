// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/LastCheckedPlace.h"

#include "platform/core/SettingsStore.h"
#include "schedule/Log.h"

namespace {
const QString key = QStringLiteral("LastCheckedUtc");
}

QDateTime SettingsLastChecked::read() const
{
    // Text that is empty or cannot be read gives an invalid QDateTime, which callers take as
    // nothing kept.
    return QDateTime::fromString(SettingsStore::value(key), Qt::ISODate);
}

void SettingsLastChecked::write(const QDateTime &minute)
{
    // Kept in UTC, so a change of time zone between runs does not move the minute read back.
    const QString text = minute.toUTC().toString(Qt::ISODate);
    if (!SettingsStore::setValue(key, text))
        qCWarning(lcSchedule) << "Could not store the last minute checked" << text << "in" << SettingsStore::filePath();
}
