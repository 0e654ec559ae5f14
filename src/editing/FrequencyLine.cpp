// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/FrequencyLine.h"

#include <QCoreApplication>

QString frequencyLine(const Reminder &reminder, const QLocale &locale)
{
    // Both forms end with the same " @ " and start time, so it is built once up front.
    const QString at = QStringLiteral(" @ ") + storedText(reminder.startTime);
    if (reminder.table == ReminderTable::JustOnce) {
        const QString dateText = reminder.startDate.isValid()
                                     ? locale.toString(reminder.startDate, QLocale::ShortFormat)
                                     : QCoreApplication::translate("FrequencyLine", "(no date)");
        return QCoreApplication::translate("FrequencyLine", "Just Once on %1").arg(dateText) + at;
    }

    // Ticking Monday and Wednesday builds ", Mon, Wed", which the return turns into " Mon, Wed";
    // with no day ticked the line is only " @ " and the time.
    QString days;
    for (std::size_t i = 0; i < reminder.days.size(); ++i) {
        if (reminder.days[i])
            days += QStringLiteral(", ") + locale.dayName(static_cast<int>(i) + 1, QLocale::ShortFormat);
    }
    // Only the comma goes: the line keeps its leading blank.
    return days.mid(1) + at;
}
