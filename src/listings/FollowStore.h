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
};

// One programme a rule has given a reminder for, and the row as it was written, which tells
// whether the user has changed it since. The programme's identity is its channel, its start
// instant and its title key.
struct FollowedProgramme
{
    QString channelId;
    qint64 startUtc = 0;
    QString titleKey;
    qint64 ruleId = 0;
    qint64 reminderId = 0; // the one-off row written for it
    ReminderFields written;
    QDate writtenDate;
};

// The follow rules and the record of programmes reminded, as two tables in the reminder file
// (tblFollowRule, tblFollowed). The reminder tables are not changed, so older versions read
// the file as before. Methods throw ListingError naming the file's statement failure.
class FollowStore
{
public:
    // Creates the tables when they are missing. db must outlive this.
    explicit FollowStore(SqlCipherDatabase &db);

    QList<FollowRule> rules();
    // Adds a rule (title trimmed; refused when empty or when the same title and channel are
    // already followed); returns its id.
    qint64 addRule(const FollowRule &rule);
    void removeRule(qint64 id);

    QList<FollowedProgramme> followed();
    std::optional<FollowedProgramme> followed(const QString &channelId, qint64 startUtc, const QString &titleKey);
    void record(const FollowedProgramme &programme);
    void forget(const QString &channelId, qint64 startUtc, const QString &titleKey);
    // Drops records of programmes that started before the instant: only coming programmes are
    // ever reminded, so they can never be asked about again.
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
