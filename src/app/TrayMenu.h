// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>
#include <functional>

class QAction;

// The notification-area icon's menu: its commands, their texts and shortcuts, and the snooze
// command shown only while there are alerts to snooze. Each command only asks for its work
// through a signal; the main window does it.
class TrayMenu : public QMenu
{
    Q_OBJECT

public:
    // Whether open alerts can be snoozed, asked each time the menu opens.
    using SnoozableCheck = std::function<bool()>;

    TrayMenu(SnoozableCheck snoozable, QWidget *parent);

signals:
    void aboutRequested();
    void todaysRequested();
    void allRemindersRequested();
    void newReminderRequested();
    void settingsRequested();
    void importListingRequested();
    void guideRequested();
    void listingSourceRequested();
    void exitRequested();
    void snoozeAllRequested();

private:
    QAction *item(const char *name, const QString &caption, const QKeySequence &keys, void (TrayMenu::*request)());
    void separator(const char *name);

    SnoozableCheck m_snoozable;
};
