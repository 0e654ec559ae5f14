// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QFontMetrics>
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
// A notice with a name put into its %1, the name shortened with an ellipsis when the whole would
// be wider than the strip, so that the words around it (what to press) stay readable. When even
// those do not fit, the whole notice is shortened at its end.
QString fitted(const QFontMetrics &metrics, int width, const QString &pattern, const QString &name);

} // namespace StatusLine
