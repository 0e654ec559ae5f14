// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/AlertMemory.h"

bool AlertMemory::forgetIn(std::map<Showing, qint64> &alerted, qint64 nowUtc)
{
    // Entries given after nowUtc and those for shows started over keptSeconds before nowUtc are
    // erased; erase_if returns the count removed.
    return std::erase_if(alerted, [nowUtc](const auto &entry) {
               return entry.second > nowUtc || entry.first.startUtc < nowUtc - keptSeconds;
           })
         > 0;
}

bool RunAlertMemory::remember(const Showing &showing, qint64 nowUtc)
{
    // try_emplace leaves an existing entry and its time untouched and then returns false.
    return m_alerted.try_emplace(showing, nowUtc).second;
}

void RunAlertMemory::forget(qint64 nowUtc)
{
    forgetIn(m_alerted, nowUtc);
}
