// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/AlertMemory.h"

bool RunAlertMemory::remember(const Showing &showing, qint64 nowUtc)
{
    return m_alerted.try_emplace(showing, nowUtc).second;
}

void RunAlertMemory::forget(qint64 nowUtc)
{
    constexpr qint64 daySeconds = 24 * 60 * 60;
    std::erase_if(m_alerted, [nowUtc](const auto &entry) {
        return entry.second > nowUtc || entry.first.startUtc < nowUtc - daySeconds;
    });
}
