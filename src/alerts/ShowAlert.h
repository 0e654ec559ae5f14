// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Reminder.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class Notifier;
class PopUpMessage;
class PopUpMessages;

// Turns a due reminder into a popup at the corner of the desktop, or a notice of the desktop's
// notification server, with its sound, after ending a running screen saver when the user asked
// for that.
class ShowAlert : public QObject
{
    Q_OBJECT

public:
    using SoundPlayer = std::function<void(const QString &sound)>;

    // closeScreenSaver reads the "Close ScreenSaver on events?" box at each alert.
    explicit ShowAlert(std::function<bool()> closeScreenSaver, QObject *parent = nullptr);
    ~ShowAlert() override;

    // Asked at each alert: true sends it to the notification server (Desktop::current().notifier()),
    // without waiting for it: the alert becomes a popup when no server takes it in time, or when
    // the server leaves before the notice was closed.
    void setNotificationsWanted(std::function<bool()> wanted) { m_notificationsWanted = std::move(wanted); }
    // Plays each alert's sound, popup or notice; modSound::PlayWavFile unless a test sets another.
    void setSoundPlayer(SoundPlayer player);

    void showPopup(const QString &Title, const QString &Channel, const QString &Starts, const QString &Duration,
                   const QString &Sound);
    // The same for a stored row: its name, channel, start, duration and sound. With a valid start
    // the Starts line tells how far off it is ("in 5 minutes", "starting now", "started 3 minutes
    // ago") and keeps telling it while the alert is up (followClock), and Snooze is offered while
    // the show has not started.
    void showPopup(const Reminder &reminder, const QDateTime &start = QDateTime());
    // The time words for a show starting at start, seen at now, by wall-clock minutes.
    static QString timeWords(const QDateTime &start, const QDateTime &now);
    // Brings the time words of every alert still up (popups on screen or waiting, and notices
    // where the server replaces them) to now; the main window calls it at each tick of its clock.
    void followClock(const QDateTime &now);

    // One popup for the shows that started and ended while the machine slept or the program was
    // not running: each show's name, channel and start, with the first show's sound.
    void showMissed(const QList<Reminder> &shows, const QList<QDateTime> &starts);

    // Snoozes every snoozable popup on screen or waiting, and every snoozable notice; false when
    // there was none.
    bool snoozeAll(int minutes);
    bool hasSnoozable() const;
    // The names of alerts waiting for room in the stack, oldest first.
    QStringList waitingAlerts() const;

    // The one popup manager, made at the first alert and kept for the process so that popups
    // stack instead of covering each other; null before the first alert.
    PopUpMessages *mobjPopups() const { return m_popups.get(); }
    // Closes every popup on screen or waiting and every notice at once (the program is ending).
    void closePopups();

signals:
    // After each popup has been handed over; today's list is due for a refresh.
    void alerted();
    // Alerts began or stopped waiting for room on screen (waitingAlerts()).
    void waitingChanged();
    // The user put an alert off: minutes, or frmPopUpMessage::whenItStarts.
    void snoozed(const Reminder &reminder, const QDateTime &start, int minutes);

private:
    struct Snoozable
    {
        std::weak_ptr<PopUpMessage> popup;
        Reminder reminder;
        QDateTime start;
    };

    // An alert as handed over: what a popup made in its place shows.
    struct Alert
    {
        QString title;
        QString message;
        QString sound;
        Reminder reminder;
        QDateTime start;
        bool snoozable = false;
    };

    struct Notice
    {
        Alert alert;
        QDateTime start; // valid: the notice offers Snooze
    };

    // A popup whose Starts line follows the clock.
    struct Timed
    {
        std::weak_ptr<PopUpMessage> popup;
        Reminder reminder;
        QDateTime start;
    };

    // A popup, or a notice when notifications are wanted and a server takes it. With a valid
    // start the alert offers Snooze.
    void present(const QString &Title, const QString &Message, const QString &Sound,
                 const Reminder &reminder = Reminder(), const QDateTime &start = QDateTime(), bool snoozable = false);
    void popUp(const Alert &alert);
    void notify(const Alert &alert);
    void followNotices(const QDateTime &now);
    void noticeTaken(quint64 request, uint id);
    void noticeRefused(quint64 request);
    void noticeLost(uint id);
    void follow(Notifier &notifier);
    void noticeAction(uint id, const QString &key);
    static QString showText(const QString &Channel, const QString &Starts, const QString &Duration);
    static QString reminderText(const Reminder &reminder, const QDateTime &start, const QDateTime &now);
    void forgetClosed();

    std::function<bool()> m_closeScreenSaver;
    std::function<bool()> m_notificationsWanted;
    SoundPlayer m_soundPlayer;
    QList<Snoozable> m_snoozable;
    QList<Timed> m_timed;
    std::unique_ptr<PopUpMessages> m_popups;
    // The notifier whose signals are followed, and the notices on the desktop by id.
    QPointer<Notifier> m_notifier;
    QHash<uint, Notice> m_notices;
    // Alerts sent to the server and not yet answered, by request.
    QHash<quint64, Alert> m_pending;
};
