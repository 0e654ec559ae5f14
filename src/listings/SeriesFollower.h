// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Reminder.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

class FollowStore;
class Listing;
class ReminderStore;

// A reminder the user had changed whose programme a later guide moved: it kept the user's
// values and took the new time.
struct MovedEdit
{
    QString showName; // as the user's reminder names it
    QDateTime from;
    QDateTime to;
};

struct FollowReport
{
    int created = 0; // new one-off reminders
    int moved = 0;   // reminders moved with their programme, the edited ones included
    int covered = 0; // showings left alone because a reminder already covers them
    QList<MovedEdit> movedEdits;
    // Of the new one-off reminders, the one whose show starts first.
    std::optional<Reminder> firstCreated;
};
Q_DECLARE_METATYPE(FollowReport)

// Applies the follow rules to the listing: every coming programme a rule matches gets one
// one-off reminder, once for good (its record is kept, so an import of the same or an
// overlapping guide adds nothing, and a reminder the user removed does not come back). A
// showing another reminder already covers gets none.
//
// The listing of the latest import is the truth, whatever the guides' own dates: a reminded
// programme that is no longer where its record says, although the listing covers that time on
// its channel, is looked for within moveWindow of its old start by its title and its episode
// number or episode title, on any channel (without either, on its own channel only). Found, its
// reminder moves along: an untouched one is written anew, one the user changed keeps the user's
// values and takes the new time (reported in movedEdits), and a removed one stays removed.
class SeriesFollower
{
public:
    static constexpr qint64 moveWindow = 12 * 3600;

    SeriesFollower(FollowStore &follows, ReminderStore &store);

    // All in one transaction on the reminder file. Throws ListingError or StoreError, having
    // written nothing.
    FollowReport apply(const Listing &listing, const QDateTime &now);
    // The same within a transaction the caller holds (FollowStore::inTransaction).
    FollowReport applyWithin(const Listing &listing, const QDateTime &now);

private:
    FollowStore &m_follows;
    ReminderStore &m_store;
};
