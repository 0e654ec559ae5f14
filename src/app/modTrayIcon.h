// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/gui/TrayHost.h"

#include <QString>
#include <functional>

class QMenu;
class QWidget;

// The program's one icon in the notification area.
namespace modTrayIcon {

// Adds the icon with the window's icon and the tip. On an XEmbed tray a left double-click calls
// toggle and a single click does nothing; a StatusNotifierItem host reports no double-clicks, so
// there its activation toggles. The right button opens menu. Adding twice keeps one icon.
void AddTrayIcon(QWidget *window, const QString &tip, QMenu *menu, TrayHost::Kind host,
                 std::function<void()> toggle);
// Changes the tip of the icon, when there is one.
void SetTrayTip(const QString &tip);
// Removes the icon; harmless when there is none.
void RemoveTrayIcon();
// Whether an icon is in the notification area now.
bool HasTrayIcon();

} // namespace modTrayIcon
