// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TrayTip.h"

#include <QStringList>

QString TrayTip::text(const Lines &lines)
{
    QStringList shown;
    // The order of this list, not the struct's field order, sets the line order: waiting comes
    // before nextShow.
    for (const QString *line : {&lines.title, &lines.paused, &lines.listing, &lines.waiting, &lines.nextShow}) {
        if (!line->isEmpty())
            shown << *line;
    }
    return shown.join(QLatin1Char('\n'));
}
