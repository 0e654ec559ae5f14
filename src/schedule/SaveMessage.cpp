// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/SaveMessage.h"

#include "store/ShortTime.h"

#include <QCoreApplication>

namespace {

QString dayAndDate(const QDate &date, const QLocale &locale)
{
    // Short weekday, day number and short month, in the locale's own names.
    return locale.toString(date, QStringLiteral("ddd d MMM"));
}

// Today's list holds the shows of today whose start is at least one minute boundary ahead.
bool inTodaysList(const QDateTime &start, const QDateTime &now)
{
    // An invalid start, or one on another date, is never in today's list.
    if (!start.isValid() || start.date() != now.date())
        return false;
    const QTime nowMinute(now.time().hour(), now.time().minute());
    // Compared in whole minutes. At 20:14:30, a start of 20:15 is in the list, but a start of
    // 20:14 is not.
    return QTime(start.time().hour(), start.time().minute()) > nowMinute;
}

QString alertPart(const Reminder &reminder, const QDateTime &start, const QDateTime &now, const QLocale &locale)
{
    // A remind of 0 or less means the reminder gives no alert.
    if (reminder.remind <= 0)
        return QCoreApplication::translate("SaveMessage", "no alert");
    // For a start of 20:15 and a remind of 5, the alert is at 20:10.
    const QDateTime alert = start.addSecs(-60 * static_cast<qint64>(reminder.remind));
    // The alert's minute has come, the show has not: the next check alerts at once.
    if (alert <= now)
        return QCoreApplication::translate("SaveMessage", "alert now");
    const QString time = ShortTime::text(alert.time(), locale);
    // An alert that falls on the day before the show gets its weekday. For example, a show on
    // Tuesday at 00:05 with a remind of 10 gives "alert at Mon 23:55".
    if (alert.date() != start.date())
        return QCoreApplication::translate("SaveMessage", "alert at %1 %2")
            .arg(locale.toString(alert.date(), QStringLiteral("ddd")), time);
    return QCoreApplication::translate("SaveMessage", "alert at %1").arg(time);
}

// The start of the message; %1 stays in it for the show's name, which the caller puts in.
QString savedName()
{
    //: Followed by the show's day, date and time
    return QCoreApplication::translate("SaveMessage", "Saved %1: ");
}

// "Mon 14 Dec 20:15, alert at 20:10"
QString showingPart(const Reminder &reminder, const QDateTime &start, const QDateTime &now, const QLocale &locale)
{
    return dayAndDate(start.date(), locale) + QLatin1Char(' ') + ShortTime::text(start.time(), locale) + QStringLiteral(", ")
         + alertPart(reminder, start, now, locale);
}

} // namespace

QDateTime SaveMessage::nextStart(const Reminder &reminder, const QDateTime &now)
{
    // Without a valid time there is no showing to come.
    if (!reminder.startTime.isValid())
        return {};
    // Seconds are dropped, so the start falls on a whole minute.
    const QTime start(reminder.startTime.hour(), reminder.startTime.minute());
    if (reminder.table == ReminderTable::JustOnce) {
        if (!reminder.startDate.isValid())
            return {};
        const QDateTime once(reminder.startDate, start);
        // A one-off whose start is not after now has no showing to come and gives an invalid time.
        return once > now ? once : QDateTime();
    }
    // Today's weekday comes round again after seven days, when today's start has passed.
    for (int ahead = 0; ahead <= 7; ++ahead) {
        const QDate date = now.date().addDays(ahead);
        const QDateTime showing(date, start);
        // days is indexed from Monday at 0. Going up to seven days ahead reaches today's weekday
        // again next week when today's start has passed.
        if (reminder.days.at(static_cast<std::size_t>(date.dayOfWeek() - 1)) && showing > now)
            return showing;
    }
    // Reached only when no day is set.
    return {};
}

QString SaveMessage::pattern(const Reminder &reminder, const QDateTime &now, const QLocale &locale)
{
    const QDateTime start = nextStart(reminder, now);
    QString message;
    if (start.isValid()) {
        message = savedName() + showingPart(reminder, start, now, locale);
    } else if (reminder.table == ReminderTable::JustOnce && reminder.startDate.isValid() && reminder.startTime.isValid()) {
        message = savedName() + dayAndDate(reminder.startDate, locale) + QLatin1Char(' ')
                  + ShortTime::text(reminder.startTime, locale)
                  + QCoreApplication::translate("SaveMessage", ", already begun: no alert");
    } else {
        message = QCoreApplication::translate("SaveMessage", "Saved %1, no alert: it has no time or day to come");
    }
    // An invalid start is never in today's list, so every case without a showing to come also gets
    // the hint.
    if (!inTodaysList(start, now))
        message += QCoreApplication::translate("SaveMessage", " (Ctrl+L lists all reminders)");
    return message;
}

QString SaveMessage::text(const Reminder &reminder, const QDateTime &now, const QLocale &locale)
{
    // The name is put in last, into the only marker left, after the other parts are already in the
    // text.
    return pattern(reminder, now, locale).arg(reminder.showName);
}

QString SaveMessage::followPattern(int created, const std::optional<Reminder> &first, const QDateTime &now,
                                   const QLocale &locale)
{
    // Without a first reminder there is no start, and the message gives only the count.
    const QDateTime start = first ? nextStart(*first, now) : QDateTime();
    if (created <= 0)
        return QCoreApplication::translate("SaveMessage", "Following %1: no new reminders");
    if (!start.isValid()) {
        return created == 1 ? QCoreApplication::translate("SaveMessage", "Following %1: 1 reminder")
                            : QCoreApplication::translate("SaveMessage", "Following %1: %n reminders", nullptr, created);
    }
    // One pass puts the showing in and leaves "%1" for the title.
    const QString showing = showingPart(*first, start, now, locale);
    // In each branch %n is filled with created by translate, and %2 takes the showing.
    if (created == 1)
        return QCoreApplication::translate("SaveMessage", "Following %1: 1 reminder, %2").arg(QStringLiteral("%1"), showing);
    return QCoreApplication::translate("SaveMessage", "Following %1: %n reminders, first %2", nullptr, created)
        .arg(QStringLiteral("%1"), showing);
}
