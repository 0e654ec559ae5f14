// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/AlertMemory.h"
#include "schedule/SnoozeList.h"

#include <QList>
#include <QString>
#include <map>

// What the program must not forget over a restart: the alerts given, by showing, and the alerts
// the user snoozed. Kept in one small file in the user's data, rewritten whole at each change.
class KeptAlerts : public AlertMemory
{
public:
    explicit KeptAlerts(QString path);

    // Reads the file. A missing file is an empty memory; one that cannot be read is logged, and
    // the memory starts empty (the next change writes a good file in its place).
    void load();

    bool remember(const Showing &showing, qint64 nowUtc) override;
    bool alerted(const Showing &showing) const override { return m_alerted.contains(showing); }
    void forget(qint64 nowUtc) override;

    const QList<SnoozeList::Entry> &snoozes() const { return m_snoozes; }
    void setSnoozes(const QList<SnoozeList::Entry> &snoozes);

    QString path() const { return m_path; }

private:
    void save();

    QString m_path;
    std::map<Showing, qint64> m_alerted;
    QList<SnoozeList::Entry> m_snoozes;
    // The last write failed (logged once until one succeeds again).
    bool m_saveFailing = false;
};
