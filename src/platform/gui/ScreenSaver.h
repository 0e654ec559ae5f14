// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A desktop's screen saver: whether it is on, and a request to switch it on or off. Every
// question returns within about a second; anything that cannot be asked counts as "not running".
class ScreenSaver
{
public:
    virtual ~ScreenSaver() = default;

    virtual bool isRunning() = 0;
    // Asks the screen saver to start or to end; true when some screen saver took the request.
    virtual bool setRunning(bool running) = 0;

    // The desktop's screen savers: the session bus's, then the X screen saver daemon (tests give
    // theirs through Desktop).
    static ScreenSaver &current();
};
