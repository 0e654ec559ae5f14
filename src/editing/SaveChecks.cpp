// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/SaveChecks.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

using Problem = SaveChecks::Problem;
using Entry = Problem::Entry;

// Shared by both panels, so an empty name gives the same message and sends the keyboard to the
// name entry in each.
Problem noName()
{
    return {QCoreApplication::translate("SaveChecks", "Please enter a name of the show first!"), Entry::Name};
}

// The limit in the message is filled in from maxRemindMinutes, so the text follows that constant.
Problem tooManyMinutes()
{
    return {
        QCoreApplication::translate("SaveChecks", "You can be reminded at most %1 minutes (one day) before the show!")
            .arg(SaveChecks::maxRemindMinutes),
        Entry::Minutes};
}

} // namespace

std::optional<int> SaveChecks::minutes(const QString &text)
{
    bool ok = false;
    // Surrounding spaces are dropped before reading, so " 15 " reads as 15; toInt leaves ok false
    // for empty text or anything but a whole number.
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

Problem SaveChecks::newReminderProblem(const NewReminderEntries &entries)
{
    // Checks run in a fixed order and return at the first failure, so the user is sent to the
    // topmost wrong entry first.
    if (entries.name.isEmpty())
        return noName();
    if (entries.channel.isEmpty())
        return {QCoreApplication::translate("SaveChecks", "Please enter what channel its playing on!"), Entry::Channel};

    // An unreadable duration counts as none.
    if (QTime(0, 0).secsTo(entries.duration) <= 0)
        return {QCoreApplication::translate("SaveChecks", "The show must have Some duration!"), Entry::Duration};

    if (entries.remind) {
        // An empty or unreadable text has no minutes in it, which is below 1.
        const std::optional<int> value = minutes(entries.minutesText);
        // Zero or negative minutes fail here as well, as in "0" or "-5".
        if (!value || *value < 1)
            return {QCoreApplication::translate("SaveChecks", "Since you wish to be reminded, please select when!"),
                    Entry::Minutes};
        // 1440 passes and 1441 fails.
        if (*value > maxRemindMinutes)
            return tooManyMinutes();
    }
    // A sound is only required when playing one is ticked.
    if (entries.playSound && entries.sound.isEmpty())
        return {QCoreApplication::translate("SaveChecks", "Select the sound you wish to play as reminder!"),
                Entry::Sound};
    // Only the weekly tab looks at the day ticks; with all seven unticked none_of is true and the
    // save is refused.
    if (entries.tab == NewReminderEntries::Tab::Weekly
        && std::none_of(entries.weeklyDays.begin(), entries.weeklyDays.end(), [](bool ticked) { return ticked; }))
        return noWeekdayProblem();
    return {};
}

Problem SaveChecks::noWeekdayProblem()
{
    return {QCoreApplication::translate("SaveChecks", "Please tick at least one day the show is on!"),
            Entry::WeeklyDays};
}

// Unlike the new-reminder check, this one accepts zero or negative minutes; while remind is set,
// only unreadable text or more than maxRemindMinutes fails.
Problem SaveChecks::editProblem(const QString &name, bool remind, const QString &minutesText)
{
    if (name.isEmpty())
        return noName();
    // With "Remind me" unticked the minutes text is not looked at, even when it cannot be read.
    if (!remind)
        return {};
    const std::optional<int> value = minutes(minutesText);
    if (!value)
        return {QCoreApplication::translate("SaveChecks",
                                            "Since you wish to be reminded, please enter how many minutes before!"),
                Entry::Minutes};
    if (*value > maxRemindMinutes)
        return tooManyMinutes();
    return {};
}
