// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Reminder.h"

QString tableName(ReminderTable table)
{
    return table == ReminderTable::JustOnce ? QStringLiteral("tblJustOnce") : QStringLiteral("tblWeekly");
}

std::optional<ReminderTable> tableFromName(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed == QLatin1String("tblJustOnce"))
        return ReminderTable::JustOnce;
    if (trimmed == QLatin1String("tblWeekly"))
        return ReminderTable::Weekly;
    return std::nullopt;
}
