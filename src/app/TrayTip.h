// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The tray icon's tip, one line each, in this order: the program's title, a notice that the
// reminders are paused (when they are), a listing fetch that failed, the alerts waiting for room on screen, the next show.
// Empty parts leave no line.
namespace TrayTip {

struct Lines
{
    QString title;
    QString paused;
    QString listing; // a failed listing fetch, after paused
    QString nextShow;
    QString waiting; // shown before nextShow
};

QString text(const Lines &lines);

} // namespace TrayTip
