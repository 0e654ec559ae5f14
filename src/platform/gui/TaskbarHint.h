// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Keeps a top-level window out of the taskbar and pager (or lets it back in). Window managers
// drop the hint when a window is hidden, so call it each time before showing the window.
void setSkipTaskbar(QWidget *window, bool skip);
