// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTime>

struct ListingEntry;

// The details pane's text for a programme: title, episode title and number, channel, day,
// start to end and length, description, categories, and whether a reminder is set.
namespace DetailsText {

QString html(const ListingEntry &entry, bool reminderSet);
// A time of day in the locale's short form, without seconds: programmes start on the minute.
QString time(const QTime &time);
// "1 h 30 min", "45 min"
QString length(qint64 seconds);

} // namespace DetailsText
