// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QMetaType>

class FollowStore;
class Listing;
class ReminderStore;

struct FollowReport
{
    int created = 0; // new one-off reminders
    int moved = 0;   // reminders moved with their programme
};
Q_DECLARE_METATYPE(FollowReport)

// Applies the follow rules to the listing: every coming programme a rule matches gets one
// one-off reminder, once for good (its identity is recorded, so an import of the same or an
// overlapping guide adds nothing, and a reminder the user removed does not come back). A
// reminded programme that a newer guide shows at another time within a day on the same channel
// takes its reminder along, unless the user changed or removed that reminder.
class SeriesFollower
{
public:
    SeriesFollower(FollowStore &follows, ReminderStore &store);

    // All in one transaction on the reminder file. Throws ListingError or StoreError, having
    // written nothing.
    FollowReport apply(const Listing &listing, const QDateTime &now);

private:
    FollowStore &m_follows;
    ReminderStore &m_store;
};
