// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/ScreenSaver.h"

#include "platform/gui/ScreenSaverBus.h"
#include "platform/gui/ScreenSaverCommand.h"

namespace {

// The session bus's screen savers first, then the X screen saver daemon.
class DesktopScreenSaver : public ScreenSaver
{
public:
    DesktopScreenSaver()
        : m_bus(QDBusConnection::sessionBus())
    {
    }

    // The bus is asked first; the daemon's command is run only when no bus service reports itself
    // active.
    bool isRunning() override { return m_bus.isRunning() || m_command.isRunning(); }

    bool setRunning(bool running) override
    {
        // Starting stops at the first backend that takes the request.
        if (running)
            return m_bus.setRunning(true) || m_command.setRunning(true);
        bool ended = m_bus.setRunning(false);
        // The daemon is asked to end only when it reports running. Its call comes first in the
        // "or", so it still runs when the bus already ended.
        if (m_command.isRunning())
            ended = m_command.setRunning(false) || ended;
        return ended;
    }

private:
    ScreenSaverBus m_bus;
    ScreenSaverCommand m_command;
};

} // namespace

ScreenSaver &ScreenSaver::current()
{
    // Constructed on the first call, with the session bus.
    static DesktopScreenSaver desktopScreenSaver;
    return desktopScreenSaver;
}
