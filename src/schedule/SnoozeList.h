// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Reminder.h"

#include <QDateTime>
#include <QList>
#include <optional>

class KeptAlerts;

// Alerts the user put off. The minute check asks for the ones whose time has come, so a clock
// jump or a sleep over that time brings them back at the next tick. None comes back later than
// its show's start. Kept in the alert memory when one is given, so a restart keeps them: one
// whose time passed while the program was not running comes back at once, unless its show ended.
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

    // Starts with the snoozes memory holds and writes every change back to it; none: kept
    // for the process only.
    explicit SnoozeList(KeptAlerts *memory = nullptr);

    // The start of the show an alert given at now is for: the first time the reminder's start
    // comes after now's minute (alerts come before their show, at most a day before).
    // Invalid when the reminder's date or time cannot be read.
    static QDateTime showStart(const Reminder &reminder, const QDateTime &now);

    // Puts the alert off by minutes (or until the start); false, and nothing kept, when start
    // is invalid. Snoozing the same show again replaces its earlier entry.
    bool add(const Reminder &reminder, const QDateTime &start, const QDateTime &now, int minutes);
    // The entries whose time has come by now, earliest first; they leave the list, and so do
    // those whose show has ended by now.
    QList<Entry> takeDue(const QDateTime &now);
    // When the first entry comes back; none while the list is empty.
    std::optional<QDateTime> nextBack() const;

    int size() const { return static_cast<int>(m_entries.size()); }

private:
    void keep();

    KeptAlerts *m_memory;
    QList<Entry> m_entries;
};
