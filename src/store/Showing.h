// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

// One showing of a programme. Reminders (from either table, or made from the guide) describe the
// same showing when their show names match without case and surrounding blanks, and their channel
// and start are the same; a reminder covers the showing when it also alerts (a lead above 0).
namespace Showing {

inline QString nameKey(const QString &showName)
{
    return showName.trimmed().toCaseFolded();
}

inline bool same(const QString &nameA, const QString &channelA, const QDateTime &startA,
                 const QString &nameB, const QString &channelB, const QDateTime &startB)
{
    return startA == startB && channelA == channelB && nameKey(nameA) == nameKey(nameB);
}

} // namespace Showing
