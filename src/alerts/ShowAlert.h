// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Reminder.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class PopUpMessage;
class PopUpMessages;

// Turns a due reminder into a popup at the corner of the desktop, with its sound, after ending a
// running screen saver when the user asked for that.
class ShowAlert : public QObject
{
    Q_OBJECT

public:
    // closeScreenSaver reads the "Close ScreenSaver on events?" box at each alert.
    explicit ShowAlert(std::function<bool()> closeScreenSaver, QObject *parent = nullptr);
    ~ShowAlert() override;

    void showPopup(const QString &Title, const QString &Channel, const QString &Starts, const QString &Duration,
                   const QString &Sound);
    // The same for a stored row: its name, channel, start, duration and sound. With a valid start
    // the popup offers Snooze; note follows the start time ("starting now").
    void showPopup(const Reminder &reminder, const QDateTime &start = QDateTime(), const QString &note = QString());

    // One popup for the shows that started and ended while the machine slept or the program was
    // not running: each show's name, channel and start, with the first show's sound.
    void showMissed(const QList<Reminder> &shows, const QList<QDateTime> &starts);

    // Snoozes every snoozable popup on screen or waiting; false when there was none.
    bool snoozeAll(int minutes);
    bool hasSnoozable() const;
    // The names of alerts waiting for room in the stack, oldest first.
    QStringList waitingAlerts() const;

    // The one popup manager, made at the first alert and kept for the process so that popups
    // stack instead of covering each other; null before the first alert.
    PopUpMessages *mobjPopups() const { return m_popups.get(); }
    // Closes every popup on screen or waiting at once (the program is ending).
    void closePopups();

signals:
    // After each popup has been handed over; today's list is due for a refresh.
    void alerted();
    // The user put an alert off: minutes, or frmPopUpMessage::whenItStarts.
    void snoozed(const Reminder &reminder, const QDateTime &start, int minutes);

private:
    struct Snoozable
    {
        std::weak_ptr<PopUpMessage> popup;
        Reminder reminder;
        QDateTime start;
    };

    std::shared_ptr<PopUpMessage> present(const QString &Title, const QString &Message, const QString &Sound,
                                          bool snoozable);
    static QString showText(const QString &Channel, const QString &Starts, const QString &Duration);
    void forgetClosed();

    std::function<bool()> m_closeScreenSaver;
    QList<Snoozable> m_snoozable;
    std::unique_ptr<PopUpMessages> m_popups;
};
