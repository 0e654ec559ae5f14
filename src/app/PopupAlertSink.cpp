// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PopupAlertSink.h"

#include "alerts/ShowAlert.h"

void PopupAlertSink::alert(const Reminder &reminder, const QDateTime &start)
{
    // Passed straight to ShowAlert, with no filtering here.
    m_alerts.showPopup(reminder, start);
}

void PopupAlertSink::missed(const QList<CatchUp::Show> &shows)
{
    // Splits the shows into two parallel lists of equal length, so reminders[i] starts at
    // starts[i].
    QList<Reminder> reminders;
    QList<QDateTime> starts;
    for (const CatchUp::Show &show : shows) {
        reminders << show.reminder;
        starts << show.start;
    }
    m_alerts.showMissed(reminders, starts);
}
