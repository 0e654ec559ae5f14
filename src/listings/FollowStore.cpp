// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/FollowStore.h"

#include "listings/ListingError.h"
#include "listings/Log.h"
#include "listings/TextMatch.h"
#include "platform/core/SqlCipherDatabase.h"
#include "platform/core/SqlCipherError.h"

#include <QCoreApplication>

namespace {

// Column order is the contract between readFollowed, which reads these by position 0 to 13, and
// record, which binds them as ?1 to ?14, so a column added here must be added at the same position
// in both.
const QString followedColumns = QStringLiteral("ChannelId, StartUtc, TitleKey, RuleID, ReminderID, ShowName, Channel, "
                                                "Duration, StartDate, StartTime, Remind, Sound, EpisodeKey, SubTitleKey");
// readRule reads these by position 0 to 8, so the order here and there must stay the same.
const QString ruleColumns = QStringLiteral("ID, Title, ChannelId, ChannelName, Remind, Sound, NewOnly, AroundOnly, TimeOfDay");

// Columns later versions added to the tables of earlier ones, with values that leave what
// earlier versions wrote as it was.
struct AddedColumn
{
    const char *table;
    const char *name;
    const char *definition;
};
// ensureTables adds each entry only when its table has no column of that name, compared without
// case. The CREATE statements leave all of these out, so new files and old files both get them by
// the same ALTER TABLE.
constexpr AddedColumn addedColumns[] = {
    {"tblFollowRule", "NewOnly", "INTEGER NOT NULL DEFAULT 0"},
    {"tblFollowRule", "AroundOnly", "INTEGER NOT NULL DEFAULT 0"},
    {"tblFollowRule", "TimeOfDay", "INTEGER NOT NULL DEFAULT -1"},
    {"tblFollowed", "EpisodeKey", "TEXT NOT NULL DEFAULT ''"},
    {"tblFollowed", "SubTitleKey", "TEXT NOT NULL DEFAULT ''"},
};

// Turns a SqlCipherError from fn into a translated ListingError and passes fn's own result
// through, whether it is a list, an id or nothing. Exceptions of other types pass unchanged.
template<typename Fn>
auto guarded(Fn fn)
{
    try {
        return fn();
    } catch (const SqlCipherError &error) {
        throw ListingError(QCoreApplication::translate(
                               "FollowStore", "The reminder database rejected a statement about followed series: %1")
                               .arg(error.message()));
    }
}

// Reads one row of a SELECT of followedColumns by position. Duration, date and start time come
// back through storedTime and storedDate, the readers of the text that storedText writes in
// record.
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
    f.episodeKey = s.text(12);
    f.subTitleKey = s.text(13);
    return f;
}

FollowRule readRule(const SqlCipherStatement &s)
{
    // The braces fill the first six fields in their declared order: id, title, channelId,
    // channelName, remind, sound. The three that follow are set below from columns 6 to 8.
    FollowRule rule{s.integer(0), s.text(1), s.text(2), s.text(3), static_cast<int>(s.integer(4)), s.text(5)};
    // addRule and setRuleOptions store these flags as 0 or 1.
    rule.newOnly = s.integer(6) != 0;
    rule.aroundOnly = s.integer(7) != 0;
    rule.timeOfDay = static_cast<int>(s.integer(8));
    return rule;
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
    // m_tablesReady is set only after every statement has succeeded. A failure, such as the file
    // being held at start, leaves it false, so the next method tries again.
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
        for (const AddedColumn &column : addedColumns) {
            const QString table = QLatin1String(column.table);
            if (!m_db.columns(table).contains(QLatin1String(column.name), Qt::CaseInsensitive))
                m_db.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                 .arg(table, QLatin1String(column.name), QLatin1String(column.definition)));
        }
    });
    m_tablesReady = true;
}

// Ordered by ID, which is the order in which the rules were added.
QList<FollowRule> FollowStore::rules()
{
    ensureTables();
    return guarded([&] {
        SqlCipherStatement s = m_db.prepare(QStringLiteral("SELECT ") + ruleColumns
                                            + QStringLiteral(" FROM tblFollowRule ORDER BY ID"));
        QList<FollowRule> result;
        while (s.step())
            result << readRule(s);
        return result;
    });
}

qint64 FollowStore::addRule(const FollowRule &rule)
{
    ensureTables();
    // simplified() trims and collapses inner whitespace, so "  Doctor   Who " is stored as "Doctor
    // Who".
    const QString title = rule.title.simplified();
    if (title.isEmpty())
        throw ListingError(QCoreApplication::translate("FollowStore", "Please enter the title of the show to follow!"));
    // Two rules are the same when their titles have the same titleKey and their channel ids are
    // equal. A title followed on one channel and on any channel (empty id) counts as two rules.
    for (const FollowRule &existing : rules()) {
        if (TextMatch::titleKey(existing.title) == TextMatch::titleKey(title) && existing.channelId == rule.channelId)
            throw ListingError(QCoreApplication::translate("FollowStore", "\"%1\" is already followed.").arg(title));
    }
    return guarded([&] {
        SqlCipherStatement s = m_db.prepare(QStringLiteral(
            "INSERT INTO tblFollowRule(Title, ChannelId, ChannelName, Remind, Sound, NewOnly, AroundOnly, TimeOfDay) "
            "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"));
        s.bind(1, title);
        // These columns are NOT NULL, so a null string is replaced by an empty one before it is
        // bound.
        s.bind(2, rule.channelId.isNull() ? QStringLiteral("") : rule.channelId);
        s.bind(3, rule.channelName.isNull() ? QStringLiteral("") : rule.channelName);
        s.bind(4, static_cast<qint64>(rule.remind));
        s.bind(5, rule.sound.isNull() ? QStringLiteral("") : rule.sound);
        s.bind(6, qint64(rule.newOnly ? 1 : 0));
        s.bind(7, qint64(rule.aroundOnly ? 1 : 0));
        // Minutes of the day run from 0 to 1439. A value of 1200 (20:00) is kept, while 1440 or -5
        // is stored as -1, unknown.
        s.bind(8, qint64(rule.timeOfDay >= 0 && rule.timeOfDay < 1440 ? rule.timeOfDay : -1));
        s.run();
        // The ID that AUTOINCREMENT gave the row just inserted.
        return m_db.lastInsertId();
    });
}

void FollowStore::removeRule(qint64 id)
{
    // Both deletes run in one transaction, so either the rule and its records go together or
    // neither does. begin() makes the tables first, and the reminder rows are not touched.
    inTransaction([&] {
        guarded([&] {
            SqlCipherStatement s = m_db.prepare(QStringLiteral("DELETE FROM tblFollowRule WHERE ID=?1"));
            s.bind(1, id);
            s.run();
            SqlCipherStatement records = m_db.prepare(QStringLiteral("DELETE FROM tblFollowed WHERE RuleID=?1"));
            records.bind(1, id);
            records.run();
        });
    });
}

void FollowStore::setRuleOptions(qint64 id, bool newOnly, bool aroundOnly)
{
    ensureTables();
    guarded([&] {
        SqlCipherStatement s = m_db.prepare(QStringLiteral("UPDATE tblFollowRule SET NewOnly=?2, AroundOnly=?3 WHERE ID=?1"));
        s.bind(1, id);
        s.bind(2, qint64(newOnly ? 1 : 0));
        s.bind(3, qint64(aroundOnly ? 1 : 0));
        s.run();
    });
    // changes() counts the rows the UPDATE matched. Zero means no rule has this id, for example
    // when it was removed in the meantime.
    if (m_db.changes() == 0)
        throw ListingError(
            QCoreApplication::translate("FollowStore", "That series is no longer followed; nothing was changed."));
}

QList<FollowedProgramme> FollowStore::followed()
{
    ensureTables();
    // Ordered by StartUtc, the earliest programme first.
    return guarded([&] {
        SqlCipherStatement s = m_db.prepare(QStringLiteral("SELECT ") + followedColumns
                                            + QStringLiteral(" FROM tblFollowed ORDER BY StartUtc"));
        QList<FollowedProgramme> result;
        while (s.step())
            result << readFollowed(s);
        return result;
    });
}

// The three values together are the table's primary key, so at most one row matches.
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
        // INSERT OR REPLACE swaps a row with the same channel, start and title key for the new one
        // as a whole. Recording a programme again therefore updates its reminder id and written
        // fields instead of failing.
        SqlCipherStatement s = m_db.prepare(QStringLiteral("INSERT OR REPLACE INTO tblFollowed(") + followedColumns
                                            + QStringLiteral(") VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)"));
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
        // Empty when the guide gave no episode number or episode title; the columns are NOT NULL.
        s.bind(13, f.episodeKey.isNull() ? QStringLiteral("") : f.episodeKey);
        s.bind(14, f.subTitleKey.isNull() ? QStringLiteral("") : f.subTitleKey);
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

// Strictly before: a record that starts exactly at the instant is kept.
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
    // BEGIN IMMEDIATE takes the write lock at once, so a busy file fails here rather than partway
    // through fn. ensureTables runs before it, so tables made on first use do not depend on this
    // transaction committing.
    guarded([&] { m_db.execute(QStringLiteral("BEGIN IMMEDIATE")); });
}

void FollowStore::commit()
{
    // No ensureTables here: commit runs only after begin, which has already made the tables.
    guarded([&] { m_db.execute(QStringLiteral("COMMIT")); });
}

void FollowStore::rollback()
{
    // Errors are logged rather than passed through guarded. inTransaction calls this from its
    // catch and then rethrows, and a throw from here would replace the error that caused the
    // rollback.
    try {
        m_db.execute(QStringLiteral("ROLLBACK"));
    } catch (const SqlCipherError &error) {
        // The engine rolls back by itself after some failures; nothing is left to undo then.
        qCDebug(lcListings) << "Rollback of the follow tables:" << error.what();
    }
}
