// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ReminderStore.h"

#include "platform/core/Clock.h"
#include "platform/core/DataPaths.h"
#include "platform/core/PrivateFiles.h"
#include "platform/core/SqlCipherDatabase.h"
#include "platform/core/SqlCipherError.h"
#include "store/Log.h"
#include "store/Statements.h"
#include "store/StoreError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTime>
#include <algorithm>
#include <ctime>
#include <functional>
#include <map>
#include <memory>

namespace {


// Qt's Monday = 1 to Sunday = 7 becomes 0 to 6, the index into weekdayColumns and the weekday
// range the store checks.
int weekdayIndex(const QDate &date)
{
    return date.dayOfWeek() - 1;
}

// The path is shown with the platform's separators in every open failure.
StoreError openError(const QString &path, const QString &reason)
{
    return StoreError(QCoreApplication::translate("ReminderStore", "The reminder database \"%1\" cannot be opened: %2")
                          .arg(QDir::toNativeSeparators(path), reason));
}

// The engine's reason, or for a lock that outlasted the wait, what the user can do about it.
QString reason(const SqlCipherError &error)
{
    if (error.isBusy())
        return QCoreApplication::translate(
            "ReminderStore", "another program is using the file and kept it locked while Showbell waited. "
                             "Nothing was changed; try again when that program has finished with it.");
    return error.message();
}

// Column positions of one result, looked up once per statement.
struct Columns
{
    // Columns are looked up by name, so the statement's column order does not matter; startDate is
    // -1 for weekly results, and days stays 0 for one-off results.
    Columns(const SqlCipherStatement &statement, ReminderTable table)
        : id(statement.column("ID"))
        , showName(statement.column("ShowName"))
        , channel(statement.column("Channel"))
        , duration(statement.column("Duration"))
        , startTime(statement.column("StartTime"))
        , remind(statement.column("Remind"))
        , sound(statement.column("Sound"))
        , startDate(table == ReminderTable::JustOnce ? statement.column("StartDate") : -1)
    {
        if (table == ReminderTable::Weekly) {
            for (std::size_t i = 0; i < days.size(); ++i)
                days[i] = statement.column(weekdayColumns[i]);
        }
    }

    // Stored texts go through storedTime and storedDate, so unreadable text becomes an invalid
    // value rather than an error. Any nonzero day column counts as ticked. The episode title is
    // left empty for attachEpisodeTitles to fill.
    Reminder read(const SqlCipherStatement &statement, ReminderTable table) const
    {
        Reminder r;
        r.table = table;
        r.id = statement.integer(id);
        r.showName = statement.text(showName);
        r.channel = statement.text(channel);
        r.duration = storedTime(statement.text(duration));
        r.startTime = storedTime(statement.text(startTime));
        r.remind = static_cast<int>(statement.integer(remind));
        r.sound = statement.text(sound);
        if (table == ReminderTable::JustOnce) {
            r.startDate = storedDate(statement.text(startDate));
        } else {
            for (std::size_t i = 0; i < days.size(); ++i)
                r.days[i] = statement.integer(days[i]) != 0;
        }
        return r;
    }

    int id, showName, channel, duration, startTime, remind, sound, startDate;
    std::array<int, 7> days{};
};

void checkTime(const QTime &time, const QString &what)
{
    if (!time.isValid())
        throw StoreError(QCoreApplication::translate("ReminderStore", "The %1 is not a valid time.").arg(what));
}

// Runs before any statement is prepared, so a refused field leaves the file untouched; a remind of
// 0 is allowed.
void checkFields(const ReminderFields &fields)
{
    checkTime(fields.startTime, QCoreApplication::translate("ReminderStore", "start time"));
    checkTime(fields.duration, QCoreApplication::translate("ReminderStore", "duration"));
    if (fields.remind < 0)
        throw StoreError(QCoreApplication::translate("ReminderStore", "The reminder minutes cannot be negative (%1).")
                             .arg(fields.remind));
}

// Parameters 1 to 6 are shared by inserts and updates; each statement binds its own from 7 on.
void bindFields(SqlCipherStatement &statement, const ReminderFields &fields)
{
    // Empty texts are stored as empty, never as NULL.
    auto text = [](const QString &value) { return value.isNull() ? QStringLiteral("") : value; };
    statement.bind(1, text(fields.showName));
    statement.bind(2, text(fields.channel));
    statement.bind(3, storedText(fields.duration));
    statement.bind(4, storedText(fields.startTime));
    statement.bind(5, static_cast<qint64>(fields.remind));
    statement.bind(6, text(fields.sound));
}

} // namespace

// Holds the connection, the path used only in messages, and a reference to the clock, which must
// outlive the store.
class ReminderStore::Impl
{
public:
    Impl(std::unique_ptr<SqlCipherDatabase> database, const QString &path, const Clock &clockSource)
        : m_db(std::move(database))
        , m_path(path)
        , m_clock(clockSource)
    {
    }

    // Busy failures keep Kind::Busy so callers can tell a held lock from a refused statement.
    StoreError rejected(const SqlCipherError &error) const
    {
        if (error.isBusy())
            return StoreError(QCoreApplication::translate("ReminderStore", "The reminder database \"%1\" is busy: %2")
                                  .arg(QDir::toNativeSeparators(m_path), reason(error)),
                              StoreError::Kind::Busy);
        return StoreError(
            QCoreApplication::translate("ReminderStore", "The reminder database \"%1\" rejected a statement: %2")
                .arg(QDir::toNativeSeparators(m_path), error.message()));
    }

    // Runs fn, turning an engine failure into a StoreError naming the file.
    template<typename Fn>
    auto guarded(Fn fn)
    {
        // Only engine errors are converted; a StoreError thrown inside fn passes through
        // unchanged.
        try {
            return fn();
        } catch (const SqlCipherError &error) {
            throw rejected(error);
        }
    }

    // A null param binds nothing; an empty but non-null one is still bound. The statement is
    // prepared on every call and ends with the lambda.
    QList<Reminder> rows(ReminderTable table, const QString &sql, const QString &param = QString())
    {
        return guarded([&] {
            SqlCipherStatement statement = m_db->prepare(sql);
            if (!param.isNull())
                statement.bind(1, param);
            const Columns columns(statement, table);
            QList<Reminder> result;
            while (statement.step())
                result.append(columns.read(statement, table));
            attachEpisodeTitles(result, table);
            return result;
        });
    }

    // The due check's and the next show's statements run every minute: each is prepared once
    // and kept, and made ready again after every use, so it never holds the file open for
    // reading between uses.
    struct Reused
    {
        // Resets in its destructor, so the kept statement is made ready again even when a step or
        // a bind throws.
        explicit Reused(SqlCipherStatement &kept)
            : statement(kept)
        {
        }
        ~Reused() { statement.reset(); }
        Reused(const Reused &) = delete;
        Reused &operator=(const Reused &) = delete;
        SqlCipherStatement &statement;
    };
    Reused reused(const QString &sql)
    {
        // Keyed by the SQL text: the first use prepares and stores the statement, later uses get
        // the same one. The unique_ptr keeps its address stable as the map grows.
        auto found = m_reused.find(sql);
        if (found == m_reused.end())
            found = m_reused.emplace(sql, std::make_unique<SqlCipherStatement>(m_db->prepare(sql))).first;
        return Reused(*found->second);
    }

    // Rows of a kept statement whose parameters bind() sets.
    template<typename Bind>
    QList<Reminder> boundRows(ReminderTable table, const QString &sql, Bind bind)
    {
        return guarded([&] {
            const Reused use = reused(sql);
            SqlCipherStatement &statement = use.statement;
            // Bindings are set afresh on every use, overwriting the previous use's values.
            bind(statement);
            const Columns columns(statement, table);
            QList<Reminder> result;
            while (statement.step())
                result.append(columns.read(statement, table));
            attachEpisodeTitles(result, table);
            return result;
        });
    }

    // The first row of a statement's results (ordered by start) whose start time reads as a
    // minute of the day in (afterMinute, untilMinute].
    std::optional<Reminder> firstStart(ReminderTable table, const QString &sql,
                                       const std::function<void(SqlCipherStatement &)> &bind, int afterMinute,
                                       int untilMinute)
    {
        // Stops at the first row that falls in the span, so the statement's own order decides
        // which row is first; only that row is fully read.
        return guarded([&]() -> std::optional<Reminder> {
            const Reused use = reused(sql);
            SqlCipherStatement &statement = use.statement;
            bind(statement);
            const Columns columns(statement, table);
            while (statement.step()) {
                const QTime start = storedTime(statement.text(columns.startTime));
                const int minute = start.hour() * 60 + start.minute();
                // The span is checked again on the parsed time, so a stored text the statement
                // matched but that does not read as a time is skipped. With 1200 and 1215, "20:15"
                // (1215) is taken and "20:00" (1200) is not.
                if (start.isValid() && minute > afterMinute && minute <= untilMinute)
                    return columns.read(statement, table);
            }
            return std::nullopt;
        });
    }

    qint64 insert(const QString &sql, ReminderTable table, const ReminderFields &fields, const QString &date = QString())
    {
        // Fields are checked before the guarded block, so a bad field throws its own StoreError,
        // not a statement error.
        checkFields(fields);
        return guarded([&] {
            const auto write = [&] {
                SqlCipherStatement statement = m_db->prepare(sql);
                bindFields(statement, fields);
                // Weekly and daily inserts pass no date, so nothing is bound at 7.
                if (!date.isNull())
                    statement.bind(7, date);
                statement.run();
                // Read before the title write, whose own insert would otherwise give the ID
                // returned.
                const qint64 id = m_db->lastInsertId();
                if (!fields.episodeTitle.isEmpty())
                    writeEpisodeTitle(table, id, fields.episodeTitle);
                return id;
            };
            // A savepoint only when two writes must stand or fall together; a lone insert needs
            // none.
            return fields.episodeTitle.isEmpty() ? write() : atomically(write);
        });
    }

    // One row's every value; bindWhen binds the date or the days from parameter 8 on.
    template<typename BindWhen>
    void update(ReminderTable table, qint64 id, const ReminderFields &fields, BindWhen bindWhen)
    {
        checkFields(fields);
        // The row count is checked below, after the statement has run inside the guard.
        guarded([&] {
            SqlCipherStatement statement = m_db->prepare(Statements::update(table));
            bindFields(statement, fields);
            // The ID is parameter 7, so the date or the days start at 8.
            statement.bind(7, id);
            bindWhen(statement);
            statement.run();
        });
        // An edit of a row removed meanwhile must not pass for a saved edit.
        if (m_db->changes() == 0)
            throw StoreError(QCoreApplication::translate("ReminderStore",
                                                         "The reminder %1 of %2 no longer exists; nothing was saved.")
                                 .arg(id)
                                 .arg(tableName(table)));
    }

    // Whether the file has the episode titles' table: asked once, and known once made here.
    bool hasEpisodeTitles()
    {
        // The answer is cached; a table with no columns is taken as absent.
        if (!m_episodeTitles)
            m_episodeTitles = !m_db->columns(QStringLiteral("tblEpisodeTitle")).isEmpty();
        return *m_episodeTitles;
    }

    // One read for the rows' span of IDs: reads of many rows cost one statement, not one a row.
    void attachEpisodeTitles(QList<Reminder> &rows, ReminderTable table)
    {
        // Without rows or without the table, every row keeps an empty title.
        if (rows.isEmpty() || !hasEpisodeTitles())
            return;
        // Binds only the lowest and highest ID: rows with IDs 3, 9 and 40 bind 3 and 40. A row
        // with no title returned gets an empty one from value().
        const auto [low, high] = std::minmax_element(rows.cbegin(), rows.cend(),
                                                     [](const Reminder &a, const Reminder &b) { return a.id < b.id; });
        QHash<qint64, QString> titles;
        {
            const Reused use = reused(Statements::episodeTitles());
            use.statement.bind(1, tableName(table));
            use.statement.bind(2, low->id);
            use.statement.bind(3, high->id);
            while (use.statement.step())
                titles.insert(use.statement.integer(0), use.statement.text(1));
        }
        for (Reminder &row : rows)
            row.episodeTitle = titles.value(row.id);
    }

    void writeEpisodeTitle(ReminderTable table, qint64 id, const QString &title)
    {
        // The table's creation statement runs before every title write, after which the table is
        // known to exist.
        m_db->execute(Statements::createEpisodeTitles());
        m_episodeTitles = true;
        SqlCipherStatement statement = m_db->prepare(Statements::setEpisodeTitle());
        statement.bind(1, tableName(table));
        statement.bind(2, id);
        statement.bind(3, title);
        statement.run();
    }

    // Runs fn's statements all or none. A savepoint, so it also holds inside a transaction of
    // the caller's (the follow rules write through the store in one).
    template<typename Fn>
    auto atomically(Fn fn) -> decltype(fn())
    {
        // The name is fixed, so a nested call inside fn would open a second savepoint of the same
        // name; RELEASE then ends the innermost one.
        m_db->execute(QStringLiteral("SAVEPOINT store_change"));
        try {
            auto result = fn();
            m_db->execute(QStringLiteral("RELEASE store_change"));
            return result;
        } catch (...) {
            // Rolls back to the savepoint and then releases it, so no savepoint is left open after
            // a failure.
            try {
                m_db->execute(QStringLiteral("ROLLBACK TO store_change"));
                m_db->execute(QStringLiteral("RELEASE store_change"));
            } catch (const SqlCipherError &error) {
                // The engine rolls back by itself after some failures; nothing is left to undo.
                qCDebug(lcStore) << "Rollback of a change:" << error.what();
            }
            // Rethrows fn's own exception, never the rollback's.
            throw;
        }
    }

    std::unique_ptr<SqlCipherDatabase> m_db;
    QString m_path;
    const Clock &m_clock;
    // After m_db, so the statements are finalized before the connection closes.
    std::map<QString, std::unique_ptr<SqlCipherStatement>> m_reused;
    // Unset until hasEpisodeTitles first asks the file.
    std::optional<bool> m_episodeTitles;
};

namespace {

// Every change needs a journal file created beside the database. A folder that does not allow
// it would let the file open and then fail every save, so it is refused here.
void checkChangesCanBeSaved(SqlCipherDatabase &db, const QString &path)
{
    // Open at once, not after the wait for a save: a lock held by another program leaves the
    // question open, and saves report their own failures.
    db.setLockDeadline(QDeadlineTimer(std::chrono::milliseconds(500)));
    try {
        // A busy result ends the check without a verdict and the open goes on; any other failure
        // refuses the file.
        db.tryChange();
    } catch (const SqlCipherError &error) {
        // The deadline is cleared on every exit, here and after success below, so later statements
        // wait the full lock wait.
        db.setLockDeadline(std::nullopt);
        if (error.isBusy())
            return;
        const QString folder = QFileInfo(path).absolutePath();
        // When the folder is writable, the engine's message is the only reason that can be given.
        const QString why = QFileInfo(folder).isWritable()
                                ? error.message()
                                : QCoreApplication::translate("ReminderStore", "you may not create files there");
        throw openError(path, QCoreApplication::translate(
                                  "ReminderStore", "the journal file that every change needs cannot be created in its "
                                                   "folder \"%1\" (%2), so no change could be saved.")
                                  .arg(QDir::toNativeSeparators(folder), why));
    }
    db.setLockDeadline(std::nullopt);
}

// The indexes the due check reads through. Without them every answer is the same, only slower,
// so a file another program holds locked, or one the indexes cannot be added to, still opens;
// the next start tries again.
void addIndexes(SqlCipherDatabase &db)
{
    // One failing index statement skips the ones after it; the open still succeeds.
    db.setLockDeadline(QDeadlineTimer(std::chrono::milliseconds(500)));
    try {
        for (const QString &sql : Statements::createIndexes())
            db.execute(sql);
    } catch (const SqlCipherError &error) {
        qCWarning(lcStore) << "The reminder indexes could not be added; the due check reads without them:"
                           << error.what();
    }
    db.setLockDeadline(std::nullopt);
}

// Checks, before anything is written, that the file holds both tables with every column the
// statements use, or nothing at all (a new or empty database, which then gets both tables); a
// database with other contents is not ours and is left alone. Then makes sure a change can be
// saved at all.
void prepareTables(SqlCipherDatabase &db, const QString &path)
{
    // A table that does not exist yields no columns.
    const QStringList justOnce = db.columns(tableName(ReminderTable::JustOnce));
    const QStringList weekly = db.columns(tableName(ReminderTable::Weekly));
    bool empty = false;
    // If either table is missing, the file must hold no objects at all. The message names
    // tblJustOnce when both are missing.
    if (justOnce.isEmpty() || weekly.isEmpty()) {
        SqlCipherStatement count = db.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        count.step();
        if (count.integer(0) != 0)
            throw openError(
                path,
                QCoreApplication::translate("ReminderStore", "it is not a Showbell database (the table %1 is missing).")
                    .arg(tableName(justOnce.isEmpty() ? ReminderTable::JustOnce : ReminderTable::Weekly)));
        // Creation waits until the save check below, so a folder that refuses the journal fails
        // before anything is written.
        empty = true;
    }
    // Column names match regardless of case, and extra columns are allowed.
    const auto checkColumns = [&path](ReminderTable table, const QStringList &present) {
        for (const QString &column : Statements::usedColumns(table)) {
            if (!present.contains(column, Qt::CaseInsensitive))
                throw openError(path, QCoreApplication::translate(
                                          "ReminderStore", "the table %1 has no column %2, which Showbell needs.")
                                          .arg(tableName(table), column));
        }
    };
    if (!empty) {
        checkColumns(ReminderTable::JustOnce, justOnce);
        checkColumns(ReminderTable::Weekly, weekly);
    }
    checkChangesCanBeSaved(db, path);
    if (empty) {
        // Both tables are made in one transaction: both or neither.
        db.execute(QStringLiteral("BEGIN"));
        try {
            db.execute(Statements::createJustOnce());
            db.execute(Statements::createWeekly());
            db.execute(QStringLiteral("COMMIT"));
        } catch (const SqlCipherError &) {
            db.execute(QStringLiteral("ROLLBACK"));
            throw;
        }
    }
    // Indexes come last, for new and existing files alike.
    addIndexes(db);
}

std::unique_ptr<SqlCipherDatabase> connect(const QString &path, const QString &key, SqlCipherDatabase::Mode mode)
{
    auto db = std::make_unique<SqlCipherDatabase>(path, key, mode);
    // Every connection, whatever its mode, gets the same lock wait.
    db->setLockWait(ReminderStore::lockWait);
    return db;
}

std::unique_ptr<SqlCipherDatabase> openExisting(const QString &path, const QStringList &keys)
{
    // Folders and unreadable files are refused before the engine touches them.
    const QFileInfo info(path);
    if (info.isDir())
        throw openError(path, QCoreApplication::translate("ReminderStore", "it is a folder, not a file."));
    if (!info.isReadable())
        throw openError(path,
                        QCoreApplication::translate("ReminderStore", "the file cannot be read (permission denied)."));
    try {
        // Keys are tried in order; the first one that verifies is used and later keys are not
        // tried.
        for (const QString &key : keys) {
            std::unique_ptr<SqlCipherDatabase> db = connect(path, key, SqlCipherDatabase::Mode::ExistingFile);
            // A read-only connection ends the attempt at once: no other key would make the file
            // writable.
            if (db->isReadOnly())
                throw openError(path, QCoreApplication::translate("ReminderStore",
                                                                  "the file cannot be written (permission denied)."));
            try {
                db->verifyKey();
            } catch (const SqlCipherError &error) {
                // Only a not-a-database result moves on to the next key; other engine errors end
                // the loop and become an open error below.
                if (error.isNotADatabase())
                    continue; // the next key, if any
                throw;
            }
            // StoreErrors from the table checks are not engine errors, so they pass out of the
            // catch below unchanged.
            prepareTables(*db, path);
            if (key != keys.first())
                qCInfo(lcStore) << "The reminder database opened with the password as earlier versions read it";
            return db;
        }
    } catch (const SqlCipherError &error) {
        throw openError(path, reason(error));
    }
    // Reached only when no key verified.
    throw openError(path, QCoreApplication::translate("ReminderStore",
                                                      "the password is wrong or the file is not a Showbell database."));
}

std::unique_ptr<SqlCipherDatabase> createNew(const QString &path, const QString &key)
{
    const QString folder = QFileInfo(path).absolutePath();
    // The folder is made before the engine creates the file in it.
    if (!PrivateFiles::makeFolder(folder))
        throw openError(path, QCoreApplication::translate("ReminderStore", "its folder \"%1\" cannot be created.")
                                  .arg(QDir::toNativeSeparators(folder)));
    try {
        auto db = connect(path, key, SqlCipherDatabase::Mode::CreateFile);
        db->verifyKey();
        prepareTables(*db, path);
        qCInfo(lcStore) << "A new reminder database was made at" << path;
        return db;
    } catch (const SqlCipherError &error) {
        // Leave no half-made file behind, so the next start tries afresh.
        QFile::remove(path);
        throw openError(
            path, QCoreApplication::translate("ReminderStore", "the file cannot be created: %1").arg(reason(error)));
    } catch (const StoreError &) {
        QFile::remove(path);
        throw;
    }
}

} // namespace

ReminderStore::ReminderStore(std::unique_ptr<Impl> impl)
    : m_impl(std::move(impl))
{
}

ReminderStore::~ReminderStore() = default;

std::unique_ptr<ReminderStore> ReminderStore::open(const QString &path, const QStringList &keys, const Clock &clock)
{
    QStringList usable;
    // Empty keys and repeats are dropped, keeping the first order, so the first usable key stays
    // preferred and is the one a new file gets.
    for (const QString &key : keys) {
        if (!key.isEmpty() && !usable.contains(key))
            usable << key;
    }
    if (usable.isEmpty())
        throw openError(path, QCoreApplication::translate(
                                  "ReminderStore", "no password is set, and the file is never kept unencrypted."));
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    // A folder that does not exist passes; createNew then makes it.
    if (folder.exists() && (!folder.isReadable() || !folder.isExecutable()))
        throw openError(path,
                        QCoreApplication::translate("ReminderStore", "its folder cannot be read (permission denied)."));
    // Opening is nearly all key derivation, the largest part of a start: its cost is logged so
    // that it can be told apart (QT_LOGGING_RULES="showbell.store.info=true").
    const auto cpuMs = [] {
        timespec now{};
        // CPU time of this thread, in milliseconds as a double, so waiting does not count.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    };
    // The engine's library is loaded first, apart: that is start-up work, not key derivation.
    try {
        SqlCipherDatabase::loadEngine();
    } catch (const SqlCipherError &error) {
        throw openError(path, error.message());
    }
    const double cpuBefore = cpuMs();
    // Only an existing file tries every key; a new one is made with the first.
    std::unique_ptr<SqlCipherDatabase> db = info.exists() ? openExisting(path, usable) : createNew(path, usable.first());
    qCInfo(lcStore, "Reminders opened (key derivation and tables) in %.2f ms of CPU time", cpuMs() - cpuBefore);
    try {
        // Registered only after the tables are ready; a failure still refuses the store.
        db->registerClockFunctions(clock);
    } catch (const SqlCipherError &error) {
        throw openError(path, error.message());
    }
    return std::unique_ptr<ReminderStore>(new ReminderStore(std::make_unique<Impl>(std::move(db), path, clock)));
}

std::unique_ptr<ReminderStore> ReminderStore::open(const QString &path, const QString &key, const Clock &clock)
{
    // One key is the same as a list of one.
    return open(path, QStringList{key}, clock);
}

ReminderStore::WaitBudget::WaitBudget(ReminderStore &store, std::chrono::milliseconds budget)
    : m_store(store)
{
    // Lock waits during the budget's life end at this deadline.
    m_store.m_impl->m_db->setLockDeadline(QDeadlineTimer(budget));
}

ReminderStore::WaitBudget::~WaitBudget()
{
    // Clears any deadline, not only this one: an outer budget still alive loses its deadline too.
    m_store.m_impl->m_db->setLockDeadline(std::nullopt);
}

ReminderStore::ReadTogether::ReadTogether(ReminderStore &store)
    : m_store(store)
{
    SqlCipherDatabase &db = *m_store.m_impl->m_db;
    // Inside a transaction already, nothing is begun and the destructor will not end it.
    if (db.inTransaction())
        return;
    try {
        // Deferred: the lock is taken by the first read, within that read's wait.
        db.execute(QStringLiteral("BEGIN"));
        m_began = true;
    } catch (const SqlCipherError &error) {
        // The reads still run, each on its own.
        qCWarning(lcStore) << "The reads could not share a transaction:" << error.what();
    }
}

ReminderStore::ReadTogether::~ReadTogether()
{
    SqlCipherDatabase &db = *m_store.m_impl->m_db;
    // Ends only a transaction begun here, and only while it is still open.
    if (!m_began || !db.inTransaction())
        return;
    try {
        // Ends it as autocommit would have ended each read; only the file's lock is let go.
        db.execute(QStringLiteral("COMMIT"));
    } catch (const SqlCipherError &error) {
        qCWarning(lcStore) << "A read transaction could not be ended:" << error.what();
        // Never throws from the destructor; a failed COMMIT falls back to ROLLBACK, and a failure
        // there is ignored.
        try {
            db.execute(QStringLiteral("ROLLBACK"));
        } catch (const SqlCipherError &) {
            // Ended by the engine already.
        }
    }
}

void ReminderStore::releaseMemory()
{
    m_impl->m_db->releaseMemory();
}

QString ReminderStore::defaultPath()
{
    return DataPaths::databaseFile();
}

QList<Reminder> ReminderStore::todaysJustOnce()
{
    // Today comes from the injected clock, the same one the connection's clock functions use.
    const QDate today = m_impl->m_clock.now().date();
    return m_impl->rows(ReminderTable::JustOnce, Statements::todaysJustOnce(), storedText(today));
}

QList<Reminder> ReminderStore::todaysWeekly()
{
    const QDate today = m_impl->m_clock.now().date();
    // The weekday picks the statement, and the date is also bound as its parameter.
    return m_impl->rows(ReminderTable::Weekly, Statements::todaysWeekly(weekdayIndex(today)), storedText(today));
}

QList<Reminder> ReminderStore::allJustOnce()
{
    return m_impl->rows(ReminderTable::JustOnce, Statements::all(ReminderTable::JustOnce));
}

QList<Reminder> ReminderStore::allWeekly()
{
    return m_impl->rows(ReminderTable::Weekly, Statements::all(ReminderTable::Weekly));
}

QList<Reminder> ReminderStore::dueJustOnce(const QDate &date, qint64 firstAlert, qint64 lastAlert)
{
    return m_impl->boundRows(ReminderTable::JustOnce, Statements::dueJustOnce(), [&](SqlCipherStatement &statement) {
        // The date is bound in its stored text form; the two alert bounds go in as given.
        statement.bind(1, storedText(date));
        statement.bind(2, firstAlert);
        statement.bind(3, lastAlert);
    });
}

QList<Reminder> ReminderStore::dueWeekly(int weekday, qint64 firstAlert, qint64 lastAlert)
{
    // Checked before the weekday picks a statement; the same range as insertDaily.
    if (weekday < 0 || weekday > 6)
        throw StoreError(
            QCoreApplication::translate("ReminderStore", "The weekday %1 is not one of 0 (Monday) to 6 (Sunday).")
                .arg(weekday));
    return m_impl->boundRows(ReminderTable::Weekly, Statements::dueWeekly(weekday), [&](SqlCipherStatement &statement) {
        statement.bind(1, firstAlert);
        statement.bind(2, lastAlert);
    });
}

QList<Reminder> ReminderStore::longLeadJustOnce(const QDate &from)
{
    return m_impl->boundRows(ReminderTable::JustOnce, Statements::longLeadJustOnce(),
                             [&](SqlCipherStatement &statement) { statement.bind(1, storedText(from)); });
}

std::optional<Reminder> ReminderStore::firstStarting(const QDate &date, int afterMinute, int untilMinute)
{
    // The one-off statement has the date at 1, so its span starts at 2; the weekly one starts at
    // 1.
    const auto bindSpan = [&](SqlCipherStatement &statement, int first) {
        statement.bind(first, static_cast<qint64>(afterMinute));
        statement.bind(first + 1, static_cast<qint64>(untilMinute));
    };
    const std::optional<Reminder> once = m_impl->firstStart(
        ReminderTable::JustOnce, Statements::startsJustOnce(),
        [&](SqlCipherStatement &statement) {
            statement.bind(1, storedText(date));
            bindSpan(statement, 2);
        },
        afterMinute, untilMinute);
    const std::optional<Reminder> weekly = m_impl->firstStart(
        ReminderTable::Weekly, Statements::startsWeekly(weekdayIndex(date)),
        [&](SqlCipherStatement &statement) { bindSpan(statement, 1); }, afterMinute, untilMinute);
    if (once && weekly)
        return weekly->startTime < once->startTime ? weekly : once;
    return once ? once : weekly;
}

QList<Reminder> ReminderStore::startingAt(const QDate &date, int minute)
{
    // The starts statements take the span (minute - 1, minute]; a stored time that cannot be
    // read falls outside every span, as it does for the next show.
    const auto atMinute = [minute](const QList<Reminder> &rows) {
        QList<Reminder> kept;
        for (const Reminder &row : rows) {
            if (row.startTime.isValid() && row.startTime.hour() * 60 + row.startTime.minute() == minute)
                kept << row;
        }
        return kept;
    };
    QList<Reminder> result = atMinute(m_impl->boundRows(ReminderTable::JustOnce, Statements::startsJustOnce(),
                                                        [&](SqlCipherStatement &statement) {
                                                            statement.bind(1, storedText(date));
                                                            statement.bind(2, static_cast<qint64>(minute - 1));
                                                            // For minute 1215 the span is (1214, 1215]; atMinute
                                                            // then keeps only rows whose parsed time is exactly
                                                            // 20:15.
                                                            statement.bind(3, static_cast<qint64>(minute));
                                                        }));
    result += atMinute(m_impl->boundRows(ReminderTable::Weekly, Statements::startsWeekly(weekdayIndex(date)),
                                         [&](SqlCipherStatement &statement) {
                                             statement.bind(1, static_cast<qint64>(minute - 1));
                                             statement.bind(2, static_cast<qint64>(minute));
                                         }));
    return result;
}

std::optional<Reminder> ReminderStore::reminder(ReminderTable table, qint64 id)
{
    return m_impl->guarded([&]() -> std::optional<Reminder> {
        // Prepared on each call rather than kept, as single reads are rare.
        SqlCipherStatement statement = m_impl->m_db->prepare(Statements::selectOne(table));
        statement.bind(1, id);
        const Columns columns(statement, table);
        // An ID with no row gives nullopt, not an error.
        if (!statement.step())
            return std::nullopt;
        // Put in a list of one so that the same title lookup serves a single row.
        QList<Reminder> row{columns.read(statement, table)};
        m_impl->attachEpisodeTitles(row, table);
        return row.first();
    });
}

qint64 ReminderStore::insertJustOnce(const ReminderFields &fields, const QDate &date)
{
    // Checked here, since checkFields does not look at the date.
    if (!date.isValid())
        throw StoreError(QCoreApplication::translate("ReminderStore", "The show's date is not a valid date."));
    const qint64 id = m_impl->insert(Statements::insertJustOnce(), ReminderTable::JustOnce, fields, storedText(date));
    // Counted only after the insert succeeded; any throw skips the count.
    ++m_changes;
    return id;
}

qint64 ReminderStore::insertDaily(const ReminderFields &fields, int weekday)
{
    if (weekday < 0 || weekday > 6)
        throw StoreError(
            QCoreApplication::translate("ReminderStore", "The weekday %1 is not one of 0 (Monday) to 6 (Sunday).")
                .arg(weekday));
    const qint64 id = m_impl->insert(Statements::insertDaily(weekday), ReminderTable::Weekly, fields);
    ++m_changes;
    return id;
}

qint64 ReminderStore::insertWeekly(const ReminderFields &fields, const std::array<bool, 7> &days)
{
    // An all-false days array is refused before any statement is built from it.
    if (std::none_of(days.begin(), days.end(), [](bool day) { return day; }))
        throw StoreError(QCoreApplication::translate("ReminderStore", "A weekly reminder needs at least one weekday."));
    const qint64 id = m_impl->insert(Statements::insertWeekly(days), ReminderTable::Weekly, fields);
    ++m_changes;
    return id;
}

void ReminderStore::updateJustOnce(qint64 id, const ReminderFields &fields, const QDate &date)
{
    if (!date.isValid())
        throw StoreError(QCoreApplication::translate("ReminderStore", "The show's date is not a valid date."));
    // The date is bound at 8, after the ID at 7.
    m_impl->update(ReminderTable::JustOnce, id, fields,
                   [&](SqlCipherStatement &statement) { statement.bind(8, storedText(date)); });
    ++m_changes;
}

void ReminderStore::updateWeekly(qint64 id, const ReminderFields &fields, const std::array<bool, 7> &days)
{
    if (std::none_of(days.begin(), days.end(), [](bool day) { return day; }))
        throw StoreError(QCoreApplication::translate("ReminderStore", "A weekly reminder needs at least one weekday."));
    m_impl->update(ReminderTable::Weekly, id, fields, [&](SqlCipherStatement &statement) {
        for (std::size_t i = 0; i < days.size(); ++i)
            statement.bind(8 + static_cast<int>(i), static_cast<qint64>(days[i] ? 1 : 0));
    });
    ++m_changes;
}

void ReminderStore::remove(ReminderTable table, qint64 id)
{
    m_impl->guarded([&] {
        // The table's existence is looked up first, so a file without titles removes with a single
        // statement and no savepoint.
        const bool titles = m_impl->hasEpisodeTitles();
        const auto drop = [&] {
            SqlCipherStatement statement = m_impl->m_db->prepare(Statements::remove(table));
            statement.bind(1, id);
            statement.run();
            if (titles) {
                SqlCipherStatement title = m_impl->m_db->prepare(Statements::removeEpisodeTitle());
                title.bind(1, tableName(table));
                title.bind(2, id);
                title.run();
            }
            return true;
        };
        // A savepoint only when the reminder and its title are both deleted.
        return titles ? m_impl->atomically(drop) : drop();
    });
}

bool ReminderStore::noteOtherWriters()
{
    const qint64 version = m_impl->guarded([&] {
        SqlCipherStatement statement = m_impl->m_db->prepare(Statements::dataVersion());
        // No result row counts as version 0.
        return statement.step() ? statement.integer(0) : qint64(0);
    });
    // The first call only records the version and reports no change; after that, any difference
    // counts: 5 then 5 gives false, 5 then 6 gives true and one more change.
    const bool changed = m_dataVersion && *m_dataVersion != version;
    m_dataVersion = version;
    if (changed)
        ++m_changes;
    return changed;
}

// Gives callers the store's own connection, so what they run shares its transactions and locks.
SqlCipherDatabase &ReminderStore::connection()
{
    return *m_impl->m_db;
}

void ReminderStore::restore(const Reminder &row)
{
    m_impl->guarded([&] {
        const auto put = [&] {
            SqlCipherStatement statement = m_impl->m_db->prepare(Statements::restore(row.table));
            // The values go back as they were read, unreadable times included.
            statement.bind(1, row.showName);
            statement.bind(2, row.channel);
            statement.bind(3, storedText(row.duration));
            statement.bind(4, storedText(row.startTime));
            statement.bind(5, static_cast<qint64>(row.remind));
            statement.bind(6, row.sound);
            // The row goes back under its old ID at parameter 7, with the date or days from 8 on,
            // as in the updates.
            statement.bind(7, row.id);
            if (row.table == ReminderTable::JustOnce) {
                statement.bind(8, storedText(row.startDate));
            } else {
                for (std::size_t i = 0; i < row.days.size(); ++i)
                    statement.bind(8 + static_cast<int>(i), static_cast<qint64>(row.days[i] ? 1 : 0));
            }
            statement.run();
            if (!row.episodeTitle.isEmpty())
                m_impl->writeEpisodeTitle(row.table, row.id, row.episodeTitle);
            return true;
        };
        // A savepoint only when the row and its title are both written.
        return row.episodeTitle.isEmpty() ? put() : m_impl->atomically(put);
    });
    ++m_changes;
}
