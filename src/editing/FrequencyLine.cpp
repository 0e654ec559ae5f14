// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/FrequencyLine.h"

#include <QDate>

#include <array>

QString frequencyLine(const Reminder &reminder, const QLocale &locale)
{
    const QString at = QStringLiteral(" @ ") + reminder.startTime;
    if (reminder.table == ReminderTable::JustOnce) {
        const QDate date = QDate::fromString(reminder.startDate, Qt::ISODate);
        // A date the program did not write is shown as it is stored.
        const QString dateText = date.isValid() ? locale.toString(date, QLocale::ShortFormat) : reminder.startDate;
        return QStringLiteral("Just Once on ") + dateText + at;
    }

    static constexpr std::array<const char *, 7> shortDays = {", Mon", ", Tue", ", Wed", ", Thu",
                                                              ", Fri", ", Sat", ", Sun"};
    QString days;
    for (std::size_t i = 0; i < shortDays.size(); ++i) {
        if (reminder.days[i])
            days += QLatin1String(shortDays[i]);
    }
    // Only the comma goes: the line keeps its leading blank.
    return days.mid(1) + at;
}
