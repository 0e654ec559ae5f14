// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/SnoozeList.h"

#include <QList>
#include <QString>
#include <functional>
#include <map>
#include <tuple>

// What the program must not forget over a restart: the alerts given, by showing, and the alerts
// the user snoozed. Kept in one small file in the user's data, rewritten whole at each change;
// with no file (an empty path) it lives as long as the process.
class AlertMemory
{
public:
    // One showing as the memory knows it: Showing::nameKey of its name, its channel and its
    // start in UTC seconds (true time, so a DST change never repeats an alert).
    struct Key
    {
        QString name;
        QString channel;
        qint64 startUtc = 0;
        bool operator<(const Key &other) const
        {
            return std::tie(startUtc, channel, name) < std::tie(other.startUtc, other.channel, other.name);
        }
    };

    explicit AlertMemory(QString path = QString());

    // Reads the file. A missing file is an empty memory; one that cannot be read is logged, and
    // the memory starts empty (the next change writes a good file in its place).
    void load();

    // Notes that the showing was alerted at givenUtc; false, changing nothing, when it was already.
    bool note(const Key &showing, qint64 givenUtc);
    bool alerted(const Key &showing) const { return m_alerted.contains(showing); }
    // Forgets the alerts drop(showing, givenUtc) picks.
    void forget(const std::function<bool(const Key &, qint64 givenUtc)> &drop);

    const QList<SnoozeList::Entry> &snoozes() const { return m_snoozes; }
    void setSnoozes(const QList<SnoozeList::Entry> &snoozes);

    QString path() const { return m_path; }

private:
    void save();

    QString m_path;
    std::map<Key, qint64> m_alerted;
    QList<SnoozeList::Entry> m_snoozes;
    // The last write failed (logged once until one succeeds again).
    bool m_saveFailing = false;
};
