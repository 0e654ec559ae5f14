// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/ProgrammeReminders.h"

#include "listings/ListingError.h"
#include "store/ReminderStore.h"
#include "store/Showing.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// Cuts seconds and milliseconds, keeping the date and clock time: 20:14:59 becomes 20:14.
QDateTime toMinute(const QDateTime &start)
{
    return QDateTime(start.date(), QTime(start.time().hour(), start.time().minute()));
}

// Throws the covered sentence when a reminder covers entry, so the callers insert nothing for that
// showing.
void refuseCovered(ReminderStore &store, const ListingEntry &entry)
{
    if (const std::optional<Reminder> cover = ProgrammeReminders::covering(store, entry))
        throw ListingError(ProgrammeReminders::coveredText(entry, *cover));
}

} // namespace

// Checks title, end, length and warning in that order; the first one that fails throws.
ReminderFields ProgrammeReminders::fields(const ListingEntry &entry, const ReminderChoice &choice)
{
    if (entry.title.trimmed().isEmpty())
        throw ListingError(
            QCoreApplication::translate("ProgrammeReminders", "This programme has no title to remind you of."));
    if (!entry.stop.isValid())
        throw ListingError(
            QCoreApplication::translate("ProgrammeReminders",
                                        "The guide does not say when \"%1\" ends, so its length is unknown.")
                .arg(entry.title));
    // Rounds up to whole minutes: 20:00:00 to 20:44:30 is 2670 s, and (2670 + 59) / 60 gives 45. A
    // stop at or up to a minute before the start gives 0.
    const qint64 minutes = (entry.start.secsTo(entry.stop) + 59) / 60;
    if (minutes < 1)
        throw ListingError(
            QCoreApplication::translate("ProgrammeReminders", "\"%1\" has no length in the guide.").arg(entry.title));
    // A QTime length cannot hold 24:00 or more.
    if (minutes >= 24 * 60)
        throw ListingError(QCoreApplication::translate("ProgrammeReminders",
                                                       "\"%1\" lasts a day or more, which a reminder cannot hold.")
                               .arg(entry.title));
    // Any warning from 0 to 1440 minutes passes here.
    if (choice.remind < 0 || choice.remind > maxRemindMinutes)
        throw ListingError(
            QCoreApplication::translate("ProgrammeReminders",
                                        "You can be reminded at most %1 minutes (one day) before the show!")
                .arg(maxRemindMinutes));

    ReminderFields f;
    f.showName = entry.title;
    // The guide's id stands in when the channel has no name; covering uses the same rule, so the
    // two compare alike.
    f.channel = entry.channelName.isEmpty() ? entry.channelId : entry.channelName;
    // Minutes as a clock time, e.g. 95 gives 01:35.
    f.duration = QTime(int(minutes / 60), int(minutes % 60));
    // To the minute, as the reminder tables hold it.
    f.startTime = toMinute(entry.start).time();
    f.remind = choice.remind;
    f.sound = choice.sound;
    f.episodeTitle = entry.subTitle.simplified();
    return f;
}

// Asks the store only for reminders at that date and minute, then lets Showing::same compare name,
// channel and start; rows with no warning are skipped.
std::optional<Reminder> ProgrammeReminders::covering(ReminderStore &store, const ListingEntry &entry)
{
    const QDateTime start = toMinute(entry.start);
    const QString channel = entry.channelName.isEmpty() ? entry.channelId : entry.channelName;
    // Minute of the day: 20:14 gives 20 * 60 + 14 = 1214.
    for (const Reminder &row : store.startingAt(start.date(), start.time().hour() * 60 + start.time().minute())) {
        // The row's own time on entry's date, so a weekly row is compared on this day.
        if (row.remind > 0 && Showing::same(row.showName, row.channel, QDateTime(start.date(), row.startTime), entry.title, channel, start))
            return row;
    }
    return std::nullopt;
}

QString ProgrammeReminders::coveredText(const ListingEntry &entry, const Reminder &cover)
{
    const QLocale locale;
    // The warning goes in through a second arg, after the first four.
    return QCoreApplication::translate(
               "ProgrammeReminders",
               "\"%1\" on %2 at %3 already has a %4 reminder, %5 minutes ahead; no second one was made.")
        .arg(entry.title, locale.toString(entry.start.date(), QStringLiteral("ddd d MMM")),
             locale.toString(entry.start.time(), QLocale::ShortFormat),
             cover.table == ReminderTable::Weekly ? QCoreApplication::translate("ProgrammeReminders", "weekly")
                                                  : QCoreApplication::translate("ProgrammeReminders", "one-off"))
        .arg(cover.remind);
}

Reminder ProgrammeReminders::remindOnce(ReminderStore &store, const ListingEntry &entry, const ReminderChoice &choice,
                                        const QDateTime &now)
{
    const ReminderFields f = fields(entry, choice);
    // A start equal to now already counts as started.
    if (entry.start <= now)
        throw ListingError(
            QCoreApplication::translate("ProgrammeReminders", "\"%1\" has already started.").arg(entry.title));
    refuseCovered(store, entry);
    // storedRow builds the returned Reminder from the new id and the fields written.
    return storedRow(store.insertJustOnce(f, entry.start.date()), f, entry.start.date());
}

Reminder ProgrammeReminders::remindWeekly(ReminderStore &store, const ListingEntry &entry, const ReminderChoice &choice)
{
    const ReminderFields f = fields(entry, choice);
    refuseCovered(store, entry);
    // dayOfWeek runs from 1 (Monday) to 7, so index 0 is Monday; only the programme's weekday is
    // set.
    std::array<bool, 7> days{};
    days[static_cast<std::size_t>(entry.start.date().dayOfWeek() - 1)] = true;
    return storedRow(store.insertWeekly(f, days), f, days);
}
