// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The status line's text: the locale's long date, ", ", and its long time without the time zone,
// which would not fit the strip.
namespace StatusLine {

QString text(const QLocale &locale, const QDateTime &now);
// While the reminders are paused the date gives way to that and why: "Reminders paused (why), "
// and the time.
QString pausedText(const QLocale &locale, const QDateTime &now, const QString &why);
// A date-time format with the time zone, and what only framed or separated it, taken out.
QString withoutTimeZone(const QString &format);

} // namespace StatusLine
