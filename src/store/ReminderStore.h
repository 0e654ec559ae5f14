// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Reminder.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

class Clock;
class SqlCipherDatabase;

// The reminder database and every statement the program sends to it. Each method is one
// statement; every value is a bound parameter. Methods throw StoreError when the engine
// rejects a statement; a rejected write changes nothing. A statement waits up to lockWait for a
// lock another program holds on the file, then fails with a message that says so.
class ReminderStore
{
public:
    static constexpr std::chrono::milliseconds lockWait{5000};

    // While one lives, the store's statements together wait at most budget for other programs'
    // locks, instead of lockWait each: for reads on the window's thread that must not hang it.
    class WaitBudget
    {
    public:
        WaitBudget(ReminderStore &store, std::chrono::milliseconds budget);
        ~WaitBudget();
        WaitBudget(const WaitBudget &) = delete;
        WaitBudget &operator=(const WaitBudget &) = delete;

    private:
        ReminderStore &m_store;
    };

    // While one lives, the store's reads share one read transaction: they see the file as it was
    // at the first of them and take its lock once, not once per statement (each take and release
    // is a round of system calls). For a run of reads such as the minute check; no writes while
    // it lives. Inside a transaction already open it changes nothing.
    class ReadTogether
    {
    public:
        explicit ReadTogether(ReminderStore &store);
        ~ReadTogether();
        ReadTogether(const ReadTogether &) = delete;
        ReadTogether &operator=(const ReadTogether &) = delete;

    private:
        ReminderStore &m_store;
        bool m_began = false;
    };

    // Opens (creating it with both tables when missing) the encrypted file at path. An existing
    // file is tried with each key in turn; a new one gets the first. Refused, with a StoreError
    // naming the file and the reason: a wrong key, a file that is not a reminder database or
    // lacks a column the program uses, a file or folder that does not let changes be saved. A
    // file that exists is never changed when it cannot be opened. "Now" in SQL comes from clock.
    static std::unique_ptr<ReminderStore> open(const QString &path, const QStringList &keys, const Clock &clock);
    static std::unique_ptr<ReminderStore> open(const QString &path, const QString &key, const Clock &clock);
    virtual ~ReminderStore();

    // Where Showbell.dat lives: next to the executable when one is there, else the XDG data folder.
    static QString defaultPath();

    // Today's one-off / weekly rows whose start today is at least one minute boundary ahead.
    QList<Reminder> todaysJustOnce();
    QList<Reminder> todaysWeekly();
    // Every row of each table, in row order.
    QList<Reminder> allJustOnce();
    QList<Reminder> allWeekly();
    // Rows with Remind > 0 whose alert minute (the minute of the day the show starts, less
    // Remind: negative for the day before) lies in [firstAlert, lastAlert], read through indexes
    // so the cost follows the rows found, not the rows stored. One-off: rows starting on date;
    // weekly: rows ticked for the weekday (0 = Monday .. 6 = Sunday).
    QList<Reminder> dueJustOnce(const QDate &date, qint64 firstAlert, qint64 lastAlert);
    QList<Reminder> dueWeekly(int weekday, qint64 firstAlert, qint64 lastAlert);
    // One-off rows warning more than a day ahead (only other programs write them), starting on
    // or after from.
    QList<Reminder> longLeadJustOnce(const QDate &from);
    // The show that starts first on date at a minute of the day in (afterMinute, untilMinute]:
    // one-off rows of that date, weekly rows of its weekday; at the same minute one-off rows
    // before weekly ones, each in row order. None when no show starts then.
    std::optional<Reminder> firstStarting(const QDate &date, int afterMinute, int untilMinute = 1439);
    // Every show that starts on date at minute (of the day): one-off rows of that date, then
    // weekly rows of its weekday, each in row order.
    QList<Reminder> startingAt(const QDate &date, int minute);
    // One row by table and key.
    std::optional<Reminder> reminder(ReminderTable table, qint64 id);
    // New rows; each returns the new key.
    qint64 insertJustOnce(const ReminderFields &fields, const QDate &date);
    qint64 insertDaily(const ReminderFields &fields, int weekday); // 0 = Monday .. 6 = Sunday
    qint64 insertWeekly(const ReminderFields &fields, const std::array<bool, 7> &days);
    // Write every value of one row: name, channel, duration, start, remind, sound and the date
    // (one-off) or the days (weekly). A weekly row needs a day, a one-off row a valid date.
    void updateJustOnce(qint64 id, const ReminderFields &fields, const QDate &date);
    void updateWeekly(qint64 id, const ReminderFields &fields, const std::array<bool, 7> &days);
    void remove(ReminderTable table, qint64 id);
    // Puts a removed row back under its old key with every value it held (undo of a removal).
    // Throws StoreError, changing nothing, when a row with that key exists.
    void restore(const Reminder &row);

    // Counts the rows added, changed or put back through this store, whatever the route (a
    // panel, undo, the guide, a follow rule): the due check looks again at the alerts it passed
    // when this moves, so a reminder saved after its alert minute still alerts.
    quint64 changes() const { return m_changes.load(); }
    // Whether another program (another connection) has committed changes to the file since the
    // last look; when it has, they count in changes() too. One cheap statement, for a look once a
    // minute: the first look only sets where later ones start. Throws StoreError.
    bool noteOtherWriters();

    // Lets go of the file's pages kept from earlier reads; they are read again when next needed.
    // For once a run of reads is over and none is near (the start's, once it has settled).
    void releaseMemory();

    // The open file, for subsystems that keep tables of their own in it (TV listing follow
    // rules). They use the same connection, so their transactions can hold the store's writes.
    SqlCipherDatabase &connection();

private:
    class Impl;
    explicit ReminderStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
    std::atomic<quint64> m_changes{0};
    std::optional<qint64> m_dataVersion;
};
