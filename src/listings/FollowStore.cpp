// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/FollowStore.h"

#include "listings/ListingError.h"
#include "listings/Log.h"
#include "listings/TextMatch.h"
#include "platform/core/SqlCipherDatabase.h"
#include "platform/core/SqlCipherError.h"

namespace {

const QString followedColumns = QStringLiteral(
    "ChannelId, StartUtc, TitleKey, RuleID, ReminderID, ShowName, Channel, Duration, StartDate, StartTime, Remind, Sound");

template<typename Fn>
auto guarded(Fn fn)
{
    try {
        return fn();
    } catch (const SqlCipherError &error) {
        throw ListingError(QStringLiteral("The reminder database rejected a statement about followed series: %1")
                               .arg(error.message()));
    }
}

FollowedProgramme readFollowed(const SqlCipherStatement &s)
{
    FollowedProgramme f;
    f.channelId = s.text(0);
    f.startUtc = s.integer(1);
    f.titleKey = s.text(2);
    f.ruleId = s.integer(3);
    f.reminderId = s.integer(4);
    f.written.showName = s.text(5);
    f.written.channel = s.text(6);
    f.written.duration = storedTime(s.text(7));
    f.writtenDate = storedDate(s.text(8));
    f.written.startTime = storedTime(s.text(9));
    f.written.remind = static_cast<int>(s.integer(10));
    f.written.sound = s.text(11);
    return f;
}

} // namespace

FollowStore::FollowStore(SqlCipherDatabase &db)
    : m_db(db)
{
    // Another program holding the file at start must not stop the program: the tables are made
    // at the first use instead, where a failure is reported like any other.
    try {
        ensureTables();
    } catch (const ListingError &error) {
        qCWarning(lcListings) << error.message();
    }
}

void FollowStore::ensureTables()
{
    if (m_tablesReady)
        return;
    guarded([&] {
        m_db.execute(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS tblFollowRule(ID INTEGER PRIMARY KEY AUTOINCREMENT, Title TEXT NOT NULL, "
            "ChannelId TEXT NOT NULL DEFAULT '', ChannelName TEXT NOT NULL DEFAULT '', Remind INTEGER NOT NULL, "
            "Sound TEXT NOT NULL DEFAULT '');"
            "CREATE TABLE IF NOT EXISTS tblFollowed(ChannelId TEXT NOT NULL, StartUtc INTEGER NOT NULL, "
            "TitleKey TEXT NOT NULL, RuleID INTEGER, ReminderID INTEGER, ShowName TEXT, Channel TEXT, "
            "Duration TEXT, StartDate TEXT, StartTime TEXT, Remind INTEGER, Sound TEXT, "
            "PRIMARY KEY(ChannelId, StartUtc, TitleKey));"));
    });
    m_tablesReady = true;
}

QList<FollowRule> FollowStore::rules()
{
    ensureTables();
    return guarded([&] {
        SqlCipherStatement s = m_db.prepare(QStringLiteral(
            "SELECT ID, Title, ChannelId, ChannelName, Remind, Sound FROM tblFollowRule ORDER BY ID"));
        QList<FollowRule> result;
        while (s.step())
            result << FollowRule{s.integer(0), s.text(1), s.text(2), s.text(3), static_cast<int>(s.integer(4)), s.text(5)};
        return result;
    });
}

qint64 FollowStore::addRule(const FollowRule &rule)
{
    ensureTables();
    const QString title = rule.title.simplified();
    if (title.isEmpty())
        throw ListingError(QStringLiteral("Please enter the title of the show to follow!"));
    for (const FollowRule &existing : rules()) {
        if (TextMatch::titleKey(existing.title) == TextMatch::titleKey(title) && existing.channelId == rule.channelId)
            throw ListingError(QStringLiteral("\"%1\" is already followed.").arg(title));
    }
    return guarded([&] {
        SqlCipherStatement s = m_db.prepare(QStringLiteral(
            "INSERT INTO tblFollowRule(Title, ChannelId, ChannelName, Remind, Sound) VALUES(?1, ?2, ?3, ?4, ?5)"));
        s.bind(1, title);
        s.bind(2, rule.channelId.isNull() ? QStringLiteral("") : rule.channelId);
        s.bind(3, rule.channelName.isNull() ? QStringLiteral("") : rule.channelName);
        s.bind(4, static_cast<qint64>(rule.remind));
        s.bind(5, rule.sound.isNull() ? QStringLiteral("") : rule.sound);
        s.run();
        return m_db.lastInsertId();
    });
}

void FollowStore::removeRule(qint64 id)
{
    ensureTables();
    guarded([&] {
        SqlCipherStatement s = m_db.prepare(QStringLiteral("DELETE FROM tblFollowRule WHERE ID=?1"));
        s.bind(1, id);
        s.run();
    });
}

QList<FollowedProgramme> FollowStore::followed()
{
    ensureTables();
    return guarded([&] {
        SqlCipherStatement s = m_db.prepare(QStringLiteral("SELECT ") + followedColumns
                                            + QStringLiteral(" FROM tblFollowed ORDER BY StartUtc"));
        QList<FollowedProgramme> result;
        while (s.step())
            result << readFollowed(s);
        return result;
    });
}

std::optional<FollowedProgramme> FollowStore::followed(const QString &channelId, qint64 startUtc, const QString &titleKey)
{
    ensureTables();
    return guarded([&]() -> std::optional<FollowedProgramme> {
        SqlCipherStatement s = m_db.prepare(QStringLiteral("SELECT ") + followedColumns
                                            + QStringLiteral(" FROM tblFollowed WHERE ChannelId=?1 AND StartUtc=?2 AND TitleKey=?3"));
        s.bind(1, channelId);
        s.bind(2, startUtc);
        s.bind(3, titleKey);
        if (!s.step())
            return std::nullopt;
        return readFollowed(s);
    });
}

void FollowStore::record(const FollowedProgramme &f)
{
    ensureTables();
    guarded([&] {
        SqlCipherStatement s = m_db.prepare(QStringLiteral("INSERT OR REPLACE INTO tblFollowed(") + followedColumns
                                            + QStringLiteral(") VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)"));
        s.bind(1, f.channelId);
        s.bind(2, f.startUtc);
        s.bind(3, f.titleKey);
        s.bind(4, f.ruleId);
        s.bind(5, f.reminderId);
        s.bind(6, f.written.showName);
        s.bind(7, f.written.channel);
        s.bind(8, storedText(f.written.duration));
        s.bind(9, storedText(f.writtenDate));
        s.bind(10, storedText(f.written.startTime));
        s.bind(11, static_cast<qint64>(f.written.remind));
        s.bind(12, f.written.sound);
        s.run();
    });
}

void FollowStore::forget(const QString &channelId, qint64 startUtc, const QString &titleKey)
{
    ensureTables();
    guarded([&] {
        SqlCipherStatement s = m_db.prepare(
            QStringLiteral("DELETE FROM tblFollowed WHERE ChannelId=?1 AND StartUtc=?2 AND TitleKey=?3"));
        s.bind(1, channelId);
        s.bind(2, startUtc);
        s.bind(3, titleKey);
        s.run();
    });
}

void FollowStore::forgetBefore(qint64 startUtc)
{
    ensureTables();
    guarded([&] {
        SqlCipherStatement s = m_db.prepare(QStringLiteral("DELETE FROM tblFollowed WHERE StartUtc<?1"));
        s.bind(1, startUtc);
        s.run();
    });
}

void FollowStore::begin()
{
    ensureTables();
    guarded([&] { m_db.execute(QStringLiteral("BEGIN IMMEDIATE")); });
}

void FollowStore::commit()
{
    guarded([&] { m_db.execute(QStringLiteral("COMMIT")); });
}

void FollowStore::rollback()
{
    try {
        m_db.execute(QStringLiteral("ROLLBACK"));
    } catch (const SqlCipherError &error) {
        // The engine rolls back by itself after some failures; nothing is left to undo then.
        qCDebug(lcListings) << "Rollback of the follow tables:" << error.what();
    }
}
