// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Reminder.h"

#include <QDateTime>
#include <QList>
#include <optional>

// Alerts the user put off. The minute check asks for the ones whose time has come, so a clock
// jump or a sleep over that time brings them back at the next tick. None comes back later than
// its show's start.
class SnoozeList
{
public:
    struct Entry
    {
        Reminder reminder;
        QDateTime start; // the show's start
        QDateTime back;  // when the alert comes again
    };

    // "When it starts" in place of a number of minutes.
    static constexpr int whenItStarts = -1;

    // The start of the show an alert given at now is for: the first time the reminder's start
    // comes after now's minute (alerts come before their show, at most a day before).
    // Invalid when the reminder's date or time cannot be read.
    static QDateTime showStart(const Reminder &reminder, const QDateTime &now);

    // Puts the alert off by minutes (or until the start); false, and nothing kept, when start
    // is invalid. Snoozing the same show again replaces its earlier entry.
    bool add(const Reminder &reminder, const QDateTime &start, const QDateTime &now, int minutes);
    // The entries whose time has come by now, earliest first; they leave the list.
    QList<Entry> takeDue(const QDateTime &now);
    // When the first entry comes back; none while the list is empty.
    std::optional<QDateTime> nextBack() const;

    int size() const { return static_cast<int>(m_entries.size()); }

private:
    QList<Entry> m_entries;
};
