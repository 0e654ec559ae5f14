// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ShortTime.h"

#include <QRegularExpression>

QString ShortTime::format(const QLocale &locale)
{
    // Drops the seconds and any separator before them, so "HH:mm:ss" becomes "HH:mm". The pattern
    // is static, so it is compiled once.
    static const QRegularExpression seconds(QStringLiteral("[^A-Za-z]*s+"));
    return locale.timeFormat(QLocale::ShortFormat).remove(seconds);
}

QString ShortTime::text(const QTime &time, const QLocale &locale)
{
    return time.isValid() ? locale.toString(time, format(locale)) : QString();
}
