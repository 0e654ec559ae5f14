// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

// Times of day as the user's locale writes them, to the minute: reminders start on the minute, so
// the locale's short form loses any seconds ("20:15" in en_GB and C, "8:15 PM" in en_US).
namespace ShortTime {

QString format(const QLocale &locale = QLocale());
// Empty for a time that could not be read.
QString text(const QTime &time, const QLocale &locale = QLocale());

} // namespace ShortTime
