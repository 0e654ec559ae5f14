// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Reminder.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

class ReminderStore;

// Which showings the user's reminders cover: a reminder covers a showing when it alerts (a lead
// above 0) and names the same showing (see Showing.h); a weekly one on each ticked weekday.
// Read once from the store and looked up per cell, so marking a screen of cells reads nothing.
class ReminderMarks
{
public:
    // Reads every reminder; throws StoreError and keeps the marks it had.
    void load(ReminderStore &store);

    // The reminders covering the showing of title on channel (its name, as reminders hold it)
    // starting at start; reminders are made to the minute, so seconds are dropped.
    QList<Reminder> covering(const QString &title, const QString &channel, const QDateTime &start) const;
    bool covers(const QString &title, const QString &channel, const QDateTime &start) const
    {
        return !covering(title, channel, start).isEmpty();
    }

private:
    QHash<QString, QList<Reminder>> m_byShowing; // by name key and channel
};
