// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/ProgrammeReminders.h"

#include "listings/ListingError.h"
#include "store/ReminderStore.h"

ReminderFields ProgrammeReminders::fields(const ListingEntry &entry, const ReminderChoice &choice)
{
    if (entry.title.trimmed().isEmpty())
        throw ListingError(QStringLiteral("This programme has no title to remind you of."));
    if (!entry.stop.isValid())
        throw ListingError(QStringLiteral("The guide does not say when \"%1\" ends, so its length is unknown.").arg(entry.title));
    const qint64 minutes = (entry.start.secsTo(entry.stop) + 59) / 60;
    if (minutes < 1)
        throw ListingError(QStringLiteral("\"%1\" has no length in the guide.").arg(entry.title));
    if (minutes >= 24 * 60)
        throw ListingError(QStringLiteral("\"%1\" lasts a day or more, which a reminder cannot hold.").arg(entry.title));
    if (choice.remind < 0 || choice.remind > maxRemindMinutes)
        throw ListingError(QStringLiteral("You can be reminded at most %1 minutes (one day) before the show!").arg(maxRemindMinutes));

    ReminderFields f;
    f.showName = entry.title;
    f.channel = entry.channelName.isEmpty() ? entry.channelId : entry.channelName;
    f.duration = QTime(int(minutes / 60), int(minutes % 60));
    // To the minute, as the reminder tables hold it.
    f.startTime = QTime(entry.start.time().hour(), entry.start.time().minute());
    f.remind = choice.remind;
    f.sound = choice.sound;
    return f;
}

qint64 ProgrammeReminders::remindOnce(ReminderStore &store, const ListingEntry &entry, const ReminderChoice &choice,
                                      const QDateTime &now)
{
    const ReminderFields f = fields(entry, choice);
    if (entry.start <= now)
        throw ListingError(QStringLiteral("\"%1\" has already started.").arg(entry.title));
    return store.insertJustOnce(f, entry.start.date());
}

qint64 ProgrammeReminders::remindWeekly(ReminderStore &store, const ListingEntry &entry, const ReminderChoice &choice)
{
    std::array<bool, 7> days{};
    days[static_cast<std::size_t>(entry.start.date().dayOfWeek() - 1)] = true;
    return store.insertWeekly(fields(entry, choice), days);
}
