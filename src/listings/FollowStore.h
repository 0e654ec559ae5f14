// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Reminder.h"

#include <QList>
#include <QString>
#include <optional>
#include <type_traits>

class SqlCipherDatabase;

// A followed series: every coming programme with this title (on this channel, when one is
// given) gets a one-off reminder with this lead and sound.
struct FollowRule
{
    qint64 id = 0;
    QString title;
    QString channelId;   // empty: any channel
    QString channelName; // for showing the rule
    int remind = 5;      // minutes of warning
    QString sound;       // empty: the theme's default
    // "New episodes only": no programme the guide marks as shown before, and no episode (by its
    // number or its title) this rule has reminded before.
    bool newOnly = false;
    // "Around this time": only programmes starting within an hour of timeOfDay.
    bool aroundOnly = false;
    int timeOfDay = -1; // local minute of the day of the followed programme; -1 when unknown
};

// One programme a rule has given a reminder for, and the row as it was written, which tells
// whether the user has changed it since. Where it is now is its channel, its start instant and
// its title key; which episode it is, its episode number and episode title keys (empty when the
// guide gave none), which find it again when a later guide moves it.
struct FollowedProgramme
{
    QString channelId;
    qint64 startUtc = 0;
    QString titleKey;
    qint64 ruleId = 0;
    qint64 reminderId = 0; // the one-off row written for it
    ReminderFields written;
    QDate writtenDate;
    QString episodeKey;
    QString subTitleKey;
};

// The follow rules and the record of programmes reminded, as two tables in the reminder file
// (tblFollowRule, tblFollowed). The reminder tables are not changed, so older versions read
// the file as before; columns added later have defaults, so older versions write these tables
// as before too. Methods throw ListingError naming the file's statement failure.
class FollowStore
{
public:
    // Creates the tables when they are missing. db must outlive this.
    explicit FollowStore(SqlCipherDatabase &db);

    QList<FollowRule> rules();
    // Adds a rule (title trimmed; refused when empty or when the same title and channel are
    // already followed); returns its id.
    qint64 addRule(const FollowRule &rule);
    // Removes the rule and its record of programmes; the reminders it made stay.
    void removeRule(qint64 id);
    // Changes "New episodes only" and "Around this time" of a rule; from the next apply on.
    void setRuleOptions(qint64 id, bool newOnly, bool aroundOnly);

    QList<FollowedProgramme> followed();
    std::optional<FollowedProgramme> followed(const QString &channelId, qint64 startUtc, const QString &titleKey);
    void record(const FollowedProgramme &programme);
    void forget(const QString &channelId, qint64 startUtc, const QString &titleKey);
    // Drops records of programmes that started before the instant. Records of past programmes
    // are kept a while after their start: they tell which episodes a rule has reminded.
    void forgetBefore(qint64 startUtc);

    // Runs fn in one transaction on the reminder file: all of its writes, the store's included,
    // or none of them.
    template<typename Fn>
    auto inTransaction(Fn fn)
    {
        begin();
        try {
            if constexpr (std::is_void_v<decltype(fn())>) {
                fn();
                commit();
            } else {
                auto result = fn();
                commit();
                return result;
            }
        } catch (...) {
            rollback();
            throw;
        }
    }

private:
    void ensureTables();
    void begin();
    void commit();
    void rollback();

    SqlCipherDatabase &m_db;
    bool m_tablesReady = false;
};
