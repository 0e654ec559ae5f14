// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/FrequencyLine.h"

#include <array>

QString frequencyLine(const Reminder &reminder, const QLocale &locale)
{
    const QString at = QStringLiteral(" @ ") + storedText(reminder.startTime);
    if (reminder.table == ReminderTable::JustOnce) {
        const QString dateText = reminder.startDate.isValid() ? locale.toString(reminder.startDate, QLocale::ShortFormat)
                                                              : QStringLiteral("(no date)");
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
