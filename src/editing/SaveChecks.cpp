// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/SaveChecks.h"

#include "editing/modTime.h"

#include <algorithm>

namespace {

QString tooManyMinutes()
{
    return QStringLiteral("You can be reminded at most %1 minutes (one day) before the show!")
        .arg(SaveChecks::maxRemindMinutes);
}

} // namespace

std::optional<int> SaveChecks::minutes(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString SaveChecks::newReminderProblem(const NewReminderEntries &entries, const QDate &today)
{
    if (entries.name.isEmpty())
        return QStringLiteral("Please enter a name of the show first!");
    if (entries.channel.isEmpty())
        return QStringLiteral("Please enter what channel its playing on!");

    const QString day = today.toString(QStringLiteral("dd/MM/yyyy"));
    if (modTime::timeDiff(QStringLiteral("00:00:00"), day, entries.duration.toString(QStringLiteral("HH:mm:ss")), day)
        == QLatin1String("0:0:0"))
        return QStringLiteral("The show must have Some duration!");

    if (entries.remind) {
        // An empty or unreadable text has no minutes in it, which is below 1.
        const std::optional<int> value = minutes(entries.minutesText);
        if (!value || *value < 1)
            return QStringLiteral("Since you wish to be reminded, please select when!");
        if (*value > maxRemindMinutes)
            return tooManyMinutes();
    }
    if (entries.playSound && entries.sound.isEmpty())
        return QStringLiteral("Select the sound you wish to play as reminder!");
    if (entries.tab == NewReminderEntries::Tab::Weekly
        && std::none_of(entries.weeklyDays.begin(), entries.weeklyDays.end(), [](bool ticked) { return ticked; }))
        return QStringLiteral("Please tick at least one day the show is on!");
    return {};
}

QString SaveChecks::editMinutesProblem(bool remind, const QString &minutesText)
{
    if (!remind)
        return {};
    const std::optional<int> value = minutes(minutesText);
    if (!value)
        return QStringLiteral("Since you wish to be reminded, please enter how many minutes before!");
    if (*value > maxRemindMinutes)
        return tooManyMinutes();
    return {};
}
