// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/DueCheck.h"
#include "schedule/SnoozeList.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <optional>

class AlertSink;
class KeptAlerts;
class Clock;
class LastCheckedPlace;
class ReminderStore;

// The program's minute loop: the due check, the alerts put off, the next show and the last
// minute checked. Whoever runs it calls tick() (every second or just past each minute) and sets
// its timer by what tick() returns; the loop itself never waits on a clock. Every alert, due,
// caught up or snoozed, goes to the sink it is given, with its text.
class MinuteLoop : public QObject
{
    Q_OBJECT

public:
    // The span since lastChecked's minute is caught up at the first tick. The store, clock, sink
    // and place must outlive the loop.
    MinuteLoop(ReminderStore &store, const Clock &clock, AlertSink &sink, LastCheckedPlace &lastChecked,
               QObject *parent = nullptr);

    // Checks every minute not yet checked up to now and brings back the alerts put off whose time
    // has come. Returns how long a timer started at now waits for the next tick that is needed:
    // just past the next minute, or just past a snoozed alert's time when that comes first.
    int tick(const QDateTime &now);
    // The same wait, without a check (after a snooze moved it).
    int msToWake(const QDateTime &now) const;

    // The user put an alert off by minutes, or until its start (SnoozeList::whenItStarts).
    void snooze(const Reminder &reminder, const QDateTime &start, int minutes);
    int snoozedCount() const { return m_snoozes.size(); }

    // Keeps the last minute checked where the next run finds it (also done after each alert).
    void saveLastChecked();
    // The alerts given and the snoozes are kept in kept from now on, and the snoozes it holds
    // (of an earlier run) come back at their time, at once when that has passed.
    void keepIn(KeptAlerts *kept);

    // Set while the reminders cannot be read (see DueCheck::paused()).
    const std::optional<DueCheck::ReadFailure> &paused() const { return m_dueCheck.paused(); }
    // The tip's line while paused, empty otherwise.
    QString pausedLine() const;
    // The bar's words for the next show today ("Next show in 5 minutes").
    QString nextShowText() const { return m_nextShowText; }
    // The tip's next-show line: the named show within a day, else the bar's words.
    QString nextShowLine() const { return m_nextShowTip.isEmpty() ? m_nextShowText : m_nextShowTip; }
    int progress() const { return m_dueCheck.progress(); }

    // The words of the next-show bar for whole minutes to the next show (0: none left today).
    static QString nextShowWords(int minutes);

signals:
    // After every check: the next-show bar's value (0 to 100) and its words.
    void progressChanged(int value);
    void nextShowChanged(const QString &words);
    // paused() was set or cleared.
    void pausedChanged();
    // pausedLine() or nextShowLine() may read differently.
    void tipChanged();
    // An alert was put off: the next wake may come sooner (msToWake()).
    void wakeChanged();

private:
    void showNextShow(int minutes);
    void bringBackSnoozed(const QDateTime &now);

    ReminderStore &m_store;
    const Clock &m_clock;
    AlertSink &m_sink;
    LastCheckedPlace &m_lastChecked;
    DueCheck m_dueCheck;
    SnoozeList m_snoozes;
    QDateTime m_now; // the time of the tick under way
    QString m_nextShowText;
    QString m_nextShowTip;         // empty when no show starts within a day
    bool m_nextShowUnread = false; // the last read for the tip failed
};
