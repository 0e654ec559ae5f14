// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// A programme as the guide's views draw it: what a cell or a row shows. The rest of the
// programme is read when it is selected (Listing::programme).
struct GuideCell
{
    qint64 id = 0;    // the programme's key in the listing
    qint64 start = 0; // seconds since 1970 UTC
    qint64 stop = 0;  // the next programme's start when the guide gave none; start when last
    QString title;
    QString subTitle;
};
