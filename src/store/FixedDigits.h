// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

// The number written by count ASCII digits at from in text; -1 when any of them is not a digit.
// For the fixed-width dates and times of the reminder file and of guide files, read per row.
inline int fixedDigits(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}
