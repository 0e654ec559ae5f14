// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/modTrayIcon.h"

#include "app/Log.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>
#include <memory>

namespace {
// Null until AddTrayIcon creates the icon and again after RemoveTrayIcon destroys it; every other
// call here tests it first, and HasTrayIcon reports just this.
std::unique_ptr<QSystemTrayIcon> trayIcon;

// Used only to name the reason in the debug log; the toggle decision is made on the enum itself.
const char *reasonName(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        return "click";
    case QSystemTrayIcon::DoubleClick:
        return "double-click";
    case QSystemTrayIcon::Context:
        return "menu";
    case QSystemTrayIcon::MiddleClick:
        return "middle click";
    case QSystemTrayIcon::Unknown:
        break;
    }
    return "unknown";
}
} // namespace

void modTrayIcon::AddTrayIcon(QWidget *window, const QString &tip, QMenu *menu, TrayHost::Kind host,
                              std::function<void()> toggle)
{
    if (trayIcon)
        return;
    trayIcon = std::make_unique<QSystemTrayIcon>(window->windowIcon());
    trayIcon->setToolTip(tip);
    trayIcon->setContextMenu(menu);
    // A StatusNotifierItem host delivers a plain activation as Trigger, so there a single click
    // toggles; any other host toggles only on DoubleClick.
    const auto toggleReason = host == TrayHost::Kind::StatusNotifier ? QSystemTrayIcon::Trigger
                                                                    : QSystemTrayIcon::DoubleClick;
    QObject::connect(trayIcon.get(), &QSystemTrayIcon::activated,
                     [toggleReason, toggle = std::move(toggle)](QSystemTrayIcon::ActivationReason reason) {
                         // Every activation is logged, but only the reason chosen above calls
                         // toggle.
                         if (reason == toggleReason)
                             toggle();
                         qCDebug(lcApp) << "Tray icon handled:" << reasonName(reason);
                     });
    trayIcon->show();
}

void modTrayIcon::SetTrayTip(const QString &tip)
{
    // Set only when it changes: it is asked for at every clock tick.
    if (trayIcon && trayIcon->toolTip() != tip)
        trayIcon->setToolTip(tip);
}

void modTrayIcon::RemoveTrayIcon()
{
    if (!trayIcon)
        return;
    trayIcon->hide();
    // Resetting to null lets a later AddTrayIcon build a fresh icon instead of returning early.
    trayIcon.reset();
}

bool modTrayIcon::HasTrayIcon()
{
    return trayIcon != nullptr;
}
