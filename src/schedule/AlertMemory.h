// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Reminder.h"

#include <QtGlobal>
#include <map>
#include <tuple>

// The showings alerted already, so that doubled ticks, sleep and clocks set back never repeat
// an alert. A showing is a row and its start in true (UTC) time, so DST never repeats one, and
// one alerted "in the future" of a clock set back can be told apart and forgotten.
class AlertMemory
{
public:
    struct Showing
    {
        ReminderTable table;
        qint64 id;
        qint64 startUtc; // seconds

        auto key() const { return std::tuple(table == ReminderTable::JustOnce ? 0 : 1, id, startUtc); }
        bool operator<(const Showing &other) const { return key() < other.key(); }
    };

    virtual ~AlertMemory() = default;

    // False when the showing was alerted already; otherwise notes that it is, at nowUtc.
    virtual bool remember(const Showing &showing, qint64 nowUtc) = 0;
    // Forgets the alerts given after nowUtc (a clock set back: they come again when their
    // minute comes round) and those of shows started over a day ago (they cannot come round).
    virtual void forget(qint64 nowUtc) = 0;
};

// The alerts of this run, held in memory.
class RunAlertMemory : public AlertMemory
{
public:
    bool remember(const Showing &showing, qint64 nowUtc) override;
    void forget(qint64 nowUtc) override;

private:
    // Each showing to the UTC second its alert was given.
    std::map<Showing, qint64> m_alerted;
};
