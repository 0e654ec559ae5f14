// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/SqlCipherDatabase.h"
#include "platform/core/SqlCipherError.h"
#include "store/ReminderStore.h"
#include "store/Statements.h"
#include "store/StoreError.h"
#include "support/FakeClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString key = QStringLiteral("qerdamp");
const QDate monday(2026, 12, 14);

// The defaults put the show at 21:30 with a 5-minute lead, so its alert minute is 21:25, minute
// 1285 of the day. That is the value the due tests and the tool test look for.
ReminderFields fields(const QString &name, const QTime &start = QTime(21, 30), int remind = 5)
{
    return {name, QStringLiteral("7"), QTime(0, 30), start, remind, QStringLiteral("ding.wav")};
}

// A path that can't be read, such as a folder or a write-only file, gives an empty array, so
// before-and-after comparisons still have a value to compare.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keeps the names in the order the store returned them, so comparisons check the order too.
QStringList names(const QList<Reminder> &rows)
{
    QStringList result;
    for (const Reminder &r : rows)
        result << r.showName;
    return result;
}

// Index 0 is Monday and 6 is Sunday, as the weekday loop in todaysWeekly shows. For example, {0,
// 2} ticks Monday and Wednesday.
std::array<bool, 7> days(std::initializer_list<int> ticked)
{
    std::array<bool, 7> result{};
    for (int day : ticked)
        result[static_cast<std::size_t>(day)] = true;
    return result;
}

// Keeps only the permission bits, such as 0600. A path that stat can't reach gives -1, which
// matches no expected mode.
int mode(const QString &path)
{
    struct stat info{};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

// The process umask while this lives.
class UmaskScope
{
public:
    // umask returns the mask it replaces. That mask is kept so the destructor puts it back, even
    // when a failed check leaves the test early.
    explicit UmaskScope(mode_t mask)
        : m_old(::umask(mask))
    {
    }
    ~UmaskScope() { ::umask(m_old); }

private:
    mode_t m_old;
};

// Waits until another connection holds a lock that keeps this one from reading.
bool lockedByAnother(const QString &path)
{
    // A connection of its own, separate from both the store under test and the process holding the
    // lock.
    SqlCipherDatabase probe(path, key, SqlCipherDatabase::Mode::ExistingFile);
    QElapsedTimer timer;
    timer.start();
    // Polls every 20 ms for up to ten seconds. Any SqlCipherError that isn't busy is passed over,
    // and the loop tries again.
    while (timer.elapsed() < 10000) {
        try {
            probe.verifyKey();
        } catch (const SqlCipherError &error) {
            // Busy means another connection holds the file right now, which is what the caller
            // waits for before its own save.
            if (error.isBusy())
                return true;
        }
        QTest::qWait(20);
    }
    // Returns false after ten seconds without seeing the lock, which fails the caller's QVERIFY.
    return false;
}

} // namespace

class tst_ReminderStore : public QObject
{
    Q_OBJECT

private:
    // Opens a new connection on each call, so a test can keep one store open while another writes
    // through a second.
    std::unique_ptr<ReminderStore> openStore() { return ReminderStore::open(m_path, key, m_clock); }

    // Replaced in init(), which deletes the previous test's folder along with everything the store
    // created in it.
    std::unique_ptr<QTemporaryDir> m_tempDir;
    QDir m_dir;
    QString m_path;
    // Shared by every store a test opens; tests set it to move today's date and time.
    FakeClock m_clock;

private slots:
    // Runs before each test function, so each one starts with an empty folder, no data file yet,
    // and the clock at Monday 21:24:50.
    void init()
    {
        m_tempDir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_tempDir->isValid());
        m_dir.setPath(m_tempDir->path());
        m_path = m_dir.filePath(QStringLiteral("Showbell.dat"));
        m_clock.set(QDateTime(monday, QTime(21, 24, 50)));
    }

    void todaysJustOnce_keepsShowsUntilTheirStartMinute_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QStringList>("expected");
        // A show stays in today's list until its start minute arrives. One second before 21:30 it
        // is kept; at 21:30:00 it is gone. Yesterday's and tomorrow's rows never appear.
        QTest::newRow("21:29:59") << QTime(21, 29, 59) << QStringList{"Today 21:30", "Today 23:00"};
        QTest::newRow("21:30:00") << QTime(21, 30, 0) << QStringList{"Today 23:00"};
        QTest::newRow("22:59:01") << QTime(22, 59, 1) << QStringList{"Today 23:00"};
        QTest::newRow("23:00:00") << QTime(23, 0, 0) << QStringList{};
    }
    void todaysJustOnce_keepsShowsUntilTheirStartMinute()
    {
        QFETCH(QTime, now);
        QFETCH(QStringList, expected);
        auto store = openStore();
        store->insertJustOnce(fields(QStringLiteral("Today 21:30")), monday);
        store->insertJustOnce(fields(QStringLiteral("Tomorrow")), monday.addDays(1));
        store->insertJustOnce(fields(QStringLiteral("Today 23:00"), QTime(23, 0)), monday);
        store->insertJustOnce(fields(QStringLiteral("Yesterday")), monday.addDays(-1));
        m_clock.set(QDateTime(monday, now));
        QCOMPARE(names(store->todaysJustOnce()), expected);
    }

    void todaysWeekly_listsOnlyTickedWeekdays()
    {
        auto store = openStore();
        store->insertWeekly(fields(QStringLiteral("Mon Wed")), days({0, 2}));
        // insertDaily ticks one weekday, so Tue is listed only at index 1 and Sun only at 6.
        store->insertDaily(fields(QStringLiteral("Tue")), 1);
        store->insertDaily(fields(QStringLiteral("Sun")), 6);
        const QStringList expected[7] = {{"Mon Wed"}, {"Tue"}, {"Mon Wed"}, {}, {}, {}, {"Sun"}};
        for (int day = 0; day < 7; ++day) {
            m_clock.set(QDateTime(monday.addDays(day), QTime(20, 0)));
            QCOMPARE(names(store->todaysWeekly()), expected[day]);
        }
        // At 21:30 on Monday every row has reached its start minute, so none is left. This is the
        // same rule as for one-offs.
        m_clock.set(QDateTime(monday, QTime(21, 30)));
        QCOMPARE(names(store->todaysWeekly()), QStringList{});
    }

    // Letting go of the cached pages changes nothing read or written afterwards, also when
    // another program wrote to the file meanwhile.
    void releaseMemory_keepsTheFileAsItIs()
    {
        auto store = openStore();
        store->insertJustOnce(fields(QStringLiteral("News")), monday);
        QCOMPARE(names(store->todaysJustOnce()), QStringList{"News"});
        store->releaseMemory();
        QCOMPARE(names(store->todaysJustOnce()), QStringList{"News"});
        // A second connection writes after the first has let go of its pages. The first must still
        // see that row on its next read.
        openStore()->insertJustOnce(fields(QStringLiteral("Late film"), QTime(23, 0)), monday);
        store->releaseMemory();
        store->insertJustOnce(fields(QStringLiteral("Night news"), QTime(23, 30)), monday);
        QCOMPARE(names(store->todaysJustOnce()), (QStringList{"News", "Late film", "Night news"}));
    }

    // News starts at 21:30 with a 5-minute lead: its alert minute is 21:25 (1285).
    void due_findsRowsByAlertMinute_data()
    {
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");
        QTest::addColumn<bool>("found");
        // first and last bound the alert minutes, and both ends count, so 1285 on its own finds
        // News.
        QTest::newRow("its minute") << qint64(1285) << qint64(1285) << true;
        QTest::newRow("the minute before") << qint64(1284) << qint64(1284) << false;
        QTest::newRow("the minute after") << qint64(1286) << qint64(1290) << false;
        // A span from a day back to the day's end still finds only News and Weekly news. The other
        // rows are kept out by their date, their day or a lead of 0, not by their minute.
        QTest::newRow("a wide span") << qint64(-1440) << qint64(1439) << true;
    }
    void due_findsRowsByAlertMinute()
    {
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        QFETCH(bool, found);
        auto store = openStore();
        // With no lead its alert minute is 21:25, which is also 1285, yet it is never found: rows
        // with a remind of 0 are not due.
        store->insertJustOnce(fields(QStringLiteral("Silent"), QTime(21, 25), 0), monday);
        store->insertJustOnce(fields(QStringLiteral("News")), monday);
        // It has the same alert minute but tomorrow's date, so the date alone keeps it out.
        store->insertJustOnce(fields(QStringLiteral("Tomorrow")), monday.addDays(1));
        store->insertWeekly(fields(QStringLiteral("Silent weekly"), QTime(21, 25), 0), days({0, 1, 2, 3, 4, 5, 6}));
        store->insertWeekly(fields(QStringLiteral("Weekly news")), days({0, 3}));
        store->insertWeekly(fields(QStringLiteral("Other day")), days({1}));

        const QStringList once = found ? QStringList{"News"} : QStringList{};
        QCOMPARE(names(store->dueJustOnce(monday, first, last)), once);
        const QStringList weekly = found ? QStringList{"Weekly news"} : QStringList{};
        // Day 0 is Monday and day 3 is Thursday, both ticked for Weekly news. Other day is ticked
        // on Tuesday only and never shows.
        QCOMPARE(names(store->dueWeekly(0, first, last)), weekly);
        QCOMPARE(names(store->dueWeekly(3, first, last)), weekly);
    }

    // A lead that reaches back over midnight has a negative alert minute on the show's date;
    // leads beyond a day (written by other programs) are read apart.
    void due_leadsBeforeTheShowsDate()
    {
        auto store = openStore();
        // 00:10 less 30 minutes gives alert minute -20, which is 23:50 on the day before, and the
        // row is still found under Monday's date.
        store->insertJustOnce(fields(QStringLiteral("Early"), QTime(0, 10), 30), monday);
        // 3000 minutes is 50 hours. Wednesday 20:00 less that is Monday 18:00, and Sunday 20:00
        // less it is Friday 18:00. Their alert minutes, such as -1800, lie outside the spans given
        // to dueJustOnce here.
        ReminderFields far = fields(QStringLiteral("Far ahead"), QTime(20, 0), 3000);
        store->insertJustOnce(far, monday.addDays(2));
        store->insertJustOnce(far, monday.addDays(-1));
        QCOMPARE(names(store->dueJustOnce(monday, -20, -20)), QStringList{"Early"});
        QCOMPARE(names(store->dueJustOnce(monday, 0, 1439)), QStringList{});
        QCOMPARE(names(store->longLeadJustOnce(monday)), QStringList{"Far ahead"});
    }

    // The first show in a span of the day: both tables, one-off rows first at the same minute,
    // rows whose time cannot be read passed over.
    void firstStarting_takesBothTablesAndSkipsUnreadableTimes_data()
    {
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("until");
        QTest::addColumn<QString>("first"); // empty: none
        // after is exclusive and until is inclusive. From 08:00, the 21:31 weekly row comes first
        // because it starts earliest.
        QTest::newRow("morning") << 8 * 60 << 1439 << "Weekly";
        // With after at 21:31 itself, that row is passed over, leaving the two 21:40 rows, and the
        // one-off wins between them.
        QTest::newRow("at the weekly start") << 21 * 60 + 31 << 1439 << "Once";
        QTest::newRow("same minute: one-off first") << 21 * 60 + 39 << 1439 << "Once";
        // After 21:40 nothing on Monday remains; the 09:00 rows belong to Tuesday.
        QTest::newRow("at the last start") << 21 * 60 + 40 << 1439 << "";
        // A span ending at 21:30 stops one minute before the earliest readable start, so nothing
        // is found.
        QTest::newRow("before the span's end") << 8 * 60 << 21 * 60 + 30 << "";
        // -1 lets the span take in minute 0, and an until of 21:31 includes that minute.
        QTest::newRow("from midnight") << -1 << 21 * 60 + 31 << "Weekly";
    }
    void firstStarting_takesBothTablesAndSkipsUnreadableTimes()
    {
        QFETCH(int, after);
        QFETCH(int, until);
        QFETCH(QString, first);
        auto store = openStore();
        store->insertWeekly(fields(QStringLiteral("Weekly late"), QTime(21, 40), 5), days({0}));
        // A remind of 0 doesn't stop a row from being the first to start.
        store->insertJustOnce(fields(QStringLiteral("Once"), QTime(21, 40), 0), monday);
        store->insertJustOnce(fields(QStringLiteral("Tomorrow"), QTime(9, 0), 0), monday.addDays(1));
        store->insertWeekly(fields(QStringLiteral("Weekly"), QTime(21, 31), 5), days({0}));
        store->insertWeekly(fields(QStringLiteral("Tuesday"), QTime(9, 0), 5), days({1}));
        // Written with raw SQL so it gets past the store's checks. Its time, 10:3x, would fall
        // inside the morning spans, but it is skipped without an exception.
        store->connection().execute(QStringLiteral("INSERT INTO tblWeekly(ShowName,StartTime,Remind,Monday) "
                                                   "VALUES('Bad','10:3x',0,1)"));
        const std::optional<Reminder> found = store->firstStarting(monday, after, until);
        QCOMPARE(found ? found->showName : QString(), first);
    }

    // The due check's and the next show's statements seek through their indexes: no step of a
    // plan reads a whole table or a whole day, or sorts what it found.
    void dueStatements_useTheirIndexes()
    {
        auto store = openStore();
        // The titles' table is only made when the first title is written, so it is created here so
        // that its statement can prepare.
        store->connection().execute(Statements::createEpisodeTitles());
        const QList<QPair<QString, QString>> plans{
            {Statements::dueJustOnce(), QStringLiteral("idxJustOnceDue")},
            {Statements::longLeadJustOnce(), QStringLiteral("idxJustOnceLongLead")},
            {Statements::startsJustOnce(), QStringLiteral("idxJustOnceStart")},
            {Statements::dueWeekly(2), QStringLiteral("idxWeeklyDueWednesday")},
            {Statements::startsWeekly(6), QStringLiteral("idxWeeklyStartSunday")},
            {Statements::episodeTitles(), QStringLiteral("sqlite_autoindex_tblEpisodeTitle_1")}};
        for (const auto &[sql, index] : plans) {
            // EXPLAIN QUERY PLAN returns one row per step, and column 3 holds SQLite's text for
            // that step.
            SqlCipherStatement plan = store->connection().prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
            QStringList steps;
            while (plan.step())
                steps << plan.text(3);
            const QString shown = sql + QStringLiteral(": ") + steps.join(QStringLiteral("; "));
            // The first step must seek through the named index. The statement and its steps go
            // into the failure message.
            QVERIFY2(!steps.isEmpty() && steps.first().contains(QStringLiteral("USING INDEX ") + index), qPrintable(shown));
            for (const QString &step : std::as_const(steps)) {
                // SCAN marks a step that walks a table or index from end to end, and TEMP B-TREE
                // marks an extra sort. Either one, on any step, fails the check.
                QVERIFY2(!step.startsWith(QStringLiteral("SCAN")) && !step.contains(QStringLiteral("TEMP B-TREE")),
                         qPrintable(shown));
            }
        }
    }

    void texts_areStoredExactlyAsGiven()
    {
        // Quotes, a semicolon followed by a statement, an SQL comment, the LIKE wildcards % and _,
        // and non-ASCII letters must all come back unchanged.
        const QString name = QStringLiteral("It's \"Late\"; DROP TABLE tblWeekly; -- 100% _x_ Ça, Ærø, 日本");
        const QString channel = QStringLiteral("O'Brien's % _ -- ;");
        const QString sound = QStringLiteral("bell's \"ding\".oga");
        auto store = openStore();
        ReminderFields f{name, channel, QTime(1, 5), QTime(7, 45), 15, sound};
        const qint64 once = store->insertJustOnce(f, monday);
        // The same fields go into both tables, and each read below names its table and its key.
        const qint64 weekly = store->insertWeekly(f, days({4}));

        const auto a = store->reminder(ReminderTable::JustOnce, once);
        const auto b = store->reminder(ReminderTable::Weekly, weekly);
        QVERIFY(a && b);
        for (const Reminder &r : {*a, *b}) {
            QCOMPARE(r.showName, name);
            QCOMPARE(r.channel, channel);
            QCOMPARE(r.sound, sound);
            QCOMPARE(r.duration, QTime(1, 5));
            QCOMPARE(r.startTime, QTime(7, 45));
            QCOMPARE(r.remind, 15);
        }
        QCOMPARE(a->startDate, QDate(2026, 12, 14));
        QCOMPARE(b->days, days({4}));
        QCOMPARE(store->allWeekly().size(), 1);
        // A key that matches no one-off row gives an empty optional rather than an exception.
        QVERIFY(!store->reminder(ReminderTable::JustOnce, weekly + 100));
    }

    void update_writesEveryValueWithTheDateOrDays()
    {
        auto store = openStore();
        const qint64 once = store->insertJustOnce(fields(QStringLiteral("Old")), monday);
        const qint64 weekly = store->insertWeekly(fields(QStringLiteral("Old")), days({0, 6}));
        const qint64 other = store->insertWeekly(fields(QStringLiteral("Other")), days({2}));
        // Values that would break a statement built from text are bound, so stored as typed.
        const ReminderFields changed{QStringLiteral("New'; DROP TABLE tblWeekly; --"), QStringLiteral("ZDF \"2\""),
                                     QTime(2, 0), QTime(8, 15), 0, QString()};
        // The date and days are passed apart from the fields, and the update writes them along
        // with every field.
        store->updateJustOnce(once, changed, QDate(2026, 12, 24));
        store->updateWeekly(weekly, changed, days({1, 4}));

        const Reminder a = *store->reminder(ReminderTable::JustOnce, once);
        const Reminder b = *store->reminder(ReminderTable::Weekly, weekly);
        QCOMPARE(a.startDate, QDate(2026, 12, 24));
        QCOMPARE(b.days, days({1, 4}));
        for (const Reminder &r : {a, b}) {
            QCOMPARE(r.showName, changed.showName);
            QCOMPARE(r.channel, changed.channel);
            QCOMPARE(r.startTime, QTime(8, 15));
            QCOMPARE(r.duration, QTime(2, 0));
            QCOMPARE(r.remind, 0);
            QCOMPARE(r.sound, QStringLiteral(""));
        }
        // Only the row named by its key changes.
        const Reminder untouched = *store->reminder(ReminderTable::Weekly, other);
        QCOMPARE(untouched.showName, QStringLiteral("Other"));
        QCOMPARE(untouched.days, days({2}));
    }

    void insertAndRemove_useTheirOwnKeys()
    {
        auto store = openStore();
        const qint64 first = store->insertJustOnce(fields(QStringLiteral("A")), monday);
        const qint64 second = store->insertJustOnce(fields(QStringLiteral("B")), monday);
        const qint64 weekly = store->insertDaily(fields(QStringLiteral("C")), 3);
        // Keys rise with each insert into a table.
        QVERIFY(second > first);
        QCOMPARE(store->reminder(ReminderTable::Weekly, weekly)->days, days({3}));
        // remove names the table, so the weekly row stays even if it carries the same number as
        // first.
        store->remove(ReminderTable::JustOnce, first);
        QCOMPARE(names(store->allJustOnce()), QStringList{"B"});
        QCOMPARE(names(store->allWeekly()), QStringList{"C"});
    }

    void badInput_isRefusedAndChangesNothing_data()
    {
        QTest::addColumn<int>("action");
        QTest::newRow("start time not HH:mm") << 0;
        QTest::newRow("duration not a time") << 1;
        QTest::newRow("negative remind") << 2;
        QTest::newRow("invalid date") << 3;
        QTest::newRow("weekday out of range") << 4;
        QTest::newRow("weekly without a day") << 5;
        QTest::newRow("update of a removed row") << 6;
        QTest::newRow("engine rejects the insert") << 7;
        QTest::newRow("update to no weekday") << 8;
        QTest::newRow("update to an invalid date") << 9;
    }
    void badInput_isRefusedAndChangesNothing()
    {
        QFETCH(int, action);
        auto store = openStore();
        // The one row every case must leave in place; the one-off table stays empty throughout.
        const qint64 id = store->insertWeekly(fields(QStringLiteral("Kept")), days({1}));
        if (action == 7) {
            // The row is written before the trigger refuses it: the whole statement must roll back.
            SqlCipherDatabase side(m_path, key, SqlCipherDatabase::Mode::ExistingFile);
            side.execute(QStringLiteral("CREATE TRIGGER refuse AFTER INSERT ON tblWeekly "
                                        "BEGIN SELECT RAISE(ABORT, 'refused by test'); END"));
        }
        // Taken after the trigger exists, so only the bad call could change these bytes.
        const QByteArray before = fileBytes(m_path);
        ReminderFields f = fields(QStringLiteral("Bad"));
        try {
            switch (action) {
            // A negative millisecond part makes the time invalid, so it has no HH:mm form.
            case 0: f.startTime = QTime(21, 30, 0, -1); store->insertJustOnce(f, monday); break;
            case 1: f.duration = QTime(); store->updateWeekly(id, f, days({1})); break;
            case 2: f.remind = -1; store->insertDaily(f, 0); break;
            case 3: store->insertJustOnce(f, QDate()); break;
            // Weekdays run from 0 to 6, so 7 is one past Sunday.
            case 4: store->insertDaily(f, 7); break;
            case 5: store->insertWeekly(f, {}); break;
            // id + 50 names no row, and the one-off table is empty anyway.
            case 6: store->updateJustOnce(id + 50, f, monday); break;
            case 7: store->insertDaily(f, 2); break;
            case 8: store->updateWeekly(id, f, {}); break;
            case 9: store->updateJustOnce(id, f, QDate()); break;
            }
            // Reached only if the call returned normally; every case must throw a StoreError with
            // a message.
            QFAIL("no StoreError");
        } catch (const StoreError &error) {
            QVERIFY(!error.message().isEmpty());
        }
        // The file is equal byte for byte, and the rows are unchanged: a refused call leaves
        // nothing behind on disk.
        QCOMPARE(fileBytes(m_path), before);
        QCOMPARE(names(store->allWeekly()), QStringList{"Kept"});
        QCOMPARE(store->allJustOnce().size(), 0);
    }

    void file_isCreatedEncryptedAndReadableByTheTool()
    {
        // Neither folder exists yet; opening the store makes them along with the file.
        const QString path = m_dir.filePath(QStringLiteral("new/folder/Showbell.dat"));
        ReminderStore::open(path, key, m_clock)->insertDaily(fields(QStringLiteral("Tool")), 0);

        const QByteArray bytes = fileBytes(path);
        QVERIFY(bytes.size() >= 16);
        // A plain SQLite file starts with this 16-byte header. An encrypted one must not, and the
        // show name must not appear in clear either.
        QVERIFY(!bytes.startsWith(QByteArray("SQLite format 3\0", 16)));
        QVERIFY(!bytes.contains("Tool"));

        QCOMPARE(names(ReminderStore::open(path, key, m_clock)->allWeekly()), QStringList{"Tool"});

        const QString tool = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
        if (tool.isEmpty())
            QSKIP("the sqlcipher tool is not installed (scripts/install-deps.sh installs it)");
        QProcess process;
        // With -batch, the tool reads the commands written below from stdin and prints only their
        // results.
        process.start(tool, {QStringLiteral("-batch"), path});
        // The tool writes through the due check's indexes too, and finds them sound.
        process.write("PRAGMA key='qerdamp';\nSELECT count(*) FROM tblWeekly;\n"
                      "INSERT INTO tblJustOnce(ShowName,StartDate,StartTime,Remind) VALUES('By tool','2026-12-14','21:30',5);\n"
                      "PRAGMA integrity_check;\n");
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(10000));
        // Only the count, 1, and the integrity check's ok are expected on stdout.
        QCOMPARE(process.readAllStandardOutput().trimmed(), QByteArray("1\nok"));
        // The tool's row starts at 21:30 with a 5-minute lead, giving alert minute 1285. It is
        // found even though only four of its columns were written.
        QCOMPARE(names(ReminderStore::open(path, key, m_clock)->dueJustOnce(monday, 1285, 1285)), QStringList{"By tool"});
    }

    void file_thatCannotBeOpenedStaysUntouched_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("wrong key") << "wrong key";
        QTest::newRow("text file") << "text file";
        QTest::newRow("other database") << "other database";
        QTest::newRow("folder") << "folder";
        QTest::newRow("unreadable") << "unreadable";
    }
    void file_thatCannotBeOpenedStaysUntouched()
    {
        QFETCH(QString, kind);
        QString openKey = key;
        if (kind == QLatin1String("wrong key")) {
            // The file is made with the right key first, so only the key is wrong when it is
            // opened.
            openStore()->insertDaily(fields(QStringLiteral("Mine")), 0);
            openKey = QStringLiteral("not-the-key");
        } else if (kind == QLatin1String("text file") || kind == QLatin1String("unreadable")) {
            QFile file(m_path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Readable text, but not a database.
            file.write(QByteArray("These are my notes, not a database.\n").repeated(100));
        } else if (kind == QLatin1String("other database")) {
            // Encrypted with the right key, but the only table made here, tblJustOnce, has a
            // single column x.
            SqlCipherDatabase(m_path, key, SqlCipherDatabase::Mode::CreateFile)
                .execute(QStringLiteral("CREATE TABLE tblJustOnce(x)"));
        } else {
            // A folder sits where the file should be.
            QVERIFY(QDir().mkpath(m_path));
        }
        if (kind == QLatin1String("unreadable")) {
            if (geteuid() == 0)
                QSKIP("root reads every file");
            // Write permission only, so the owner can't read the file; root still could, hence the
            // skip.
            QVERIFY(QFile::setPermissions(m_path, QFileDevice::WriteOwner));
        }
        const QByteArray before = fileBytes(m_path);
        // The folder listing catches a journal or any other file that a failed open might leave
        // behind.
        const QStringList filesBefore = m_dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        try {
            ReminderStore::open(m_path, openKey, m_clock);
            QFAIL("opened");
        } catch (const StoreError &error) {
            QVERIFY2(error.message().contains(m_path), qPrintable(error.message()));
            // The message names the file but never the key it was opened with.
            QVERIFY(!error.message().contains(openKey));
        }
        QCOMPARE(fileBytes(m_path), before);
        QCOMPARE(m_dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);
        // The file made with the right key still opens and still holds its row.
        if (kind == QLatin1String("wrong key"))
            QCOMPARE(names(openStore()->allWeekly()), QStringList{"Mine"});
    }

    // A save while another program holds the file waits for it a few seconds; one that waits in
    // vain says why and changes nothing.
    void saveUnderALock_waitsThenReportsClearly()
    {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
        if (tool.isEmpty())
            QSKIP("the sqlcipher tool is not installed (scripts/install-deps.sh installs it)");
        auto store = openStore();

        // The tool holds a transaction for two seconds, as a user at its prompt would (and waits
        // for the probe's brief reads before it takes its lock).
        QProcess holder;
        // In the shell script, $0 and $1 are the tool and the path passed after it. .timeout 5000
        // lets the tool wait out the probe's reads. BEGIN EXCLUSIVE takes the lock, and COMMIT is
        // sent only after sleep 2.
        holder.start(QStringLiteral("bash"),
                     {QStringLiteral("-c"),
                      QStringLiteral("{ printf \".timeout 5000\\nPRAGMA key='qerdamp';\\nBEGIN EXCLUSIVE;\\nSELECT count(*) FROM tblWeekly;\\n\"; "
                                     "sleep 2; printf 'COMMIT;\\n'; } | \"$0\" -batch \"$1\""),
                      tool, m_path});
        // The insert must start only once the lock is held; otherwise it would never have to wait.
        QVERIFY(lockedByAnother(m_path));
        QElapsedTimer waited;
        waited.start();
        store->insertJustOnce(fields(QStringLiteral("Waited")), monday);
        // More than 200 ms shows that the insert waited for the lock rather than being written
        // before the tool took it.
        QVERIFY2(waited.elapsed() > 200, qPrintable(QString::number(waited.elapsed())));
        QVERIFY(holder.waitForFinished(10000));
        QCOMPARE(names(store->allJustOnce()), QStringList{"Waited"});

        // A second connection that keeps its lock: the save gives up after the wait.
        SqlCipherDatabase other(m_path, key, SqlCipherDatabase::Mode::ExistingFile);
        // This lock is kept until after the save has given up.
        other.execute(QStringLiteral("BEGIN EXCLUSIVE"));
        waited.restart();
        try {
            store->insertJustOnce(fields(QStringLiteral("Refused")), monday);
            QFAIL("saved under a lock");
        } catch (const StoreError &error) {
            QVERIFY2(error.message().contains(m_path) && error.message().contains(QStringLiteral("another program"))
                         && error.message().contains(QStringLiteral("Nothing was changed")),
                     qPrintable(error.message()));
        }
        // The save gives up only after about the full lockWait, with 100 ms allowed for timing.
        QVERIFY(waited.elapsed() >= ReminderStore::lockWait.count() - 100);
        other.execute(QStringLiteral("COMMIT"));
        // Once the lock is gone, only the first row is there; the refused save left nothing
        // behind.
        QCOMPARE(names(store->allJustOnce()), QStringList{"Waited"});
    }

    void tableLackingAColumn_isRefusedUntouched_data()
    {
        QTest::addColumn<bool>("weekly");
        QTest::addColumn<QString>("column");
        QTest::newRow("one-off without StartDate") << false << "StartDate";
        QTest::newRow("one-off without Remind") << false << "Remind";
        QTest::newRow("weekly without Sunday") << true << "Sunday";
        QTest::newRow("weekly without Sound") << true << "Sound";
    }
    void tableLackingAColumn_isRefusedUntouched()
    {
        QFETCH(bool, weekly);
        QFETCH(QString, column);
        const ReminderTable table = weekly ? ReminderTable::Weekly : ReminderTable::JustOnce;
        {
            SqlCipherDatabase db(m_path, key, SqlCipherDatabase::Mode::CreateFile);
            // Matches a column definition written as a comma, the name, a blank, and its type up
            // to the next comma or closing bracket. Removing that match builds the table without
            // the column.
            const QRegularExpression definition(QStringLiteral(", %1 [^,)]*").arg(column));
            QString justOnce = Statements::createJustOnce();
            QString weeklySql = Statements::createWeekly();
            (weekly ? weeklySql : justOnce).remove(definition);
            db.execute(justOnce);
            db.execute(weeklySql);
            // Adds a row, so the table holds data that the refused open must keep.
            db.execute(QStringLiteral("INSERT INTO %1(ShowName) VALUES('kept')").arg(tableName(table)));
            // Confirms the removal worked, so the test can't pass on a table that still has the
            // column.
            QVERIFY(!db.columns(tableName(table)).contains(column));
        }
        const QByteArray before = fileBytes(m_path);
        const QStringList filesBefore = m_dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        try {
            // Opening must fail with a message that names the file, the table and the missing
            // column.
            openStore();
            QFAIL("opened");
        } catch (const StoreError &error) {
            QVERIFY2(error.message().contains(m_path) && error.message().contains(tableName(table))
                         && error.message().contains(QStringLiteral("column ") + column),
                     qPrintable(error.message()));
        }
        QCOMPARE(fileBytes(m_path), before);
        QCOMPARE(m_dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);
    }

    // Every change needs a journal file beside the database: a file whose changes could never
    // be saved is refused at open, not at the first save.
    void journalThatCannotBeCreated_isRefusedAtOpen_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("journal's place leads nowhere") << false;
        QTest::newRow("folder not writable") << true;
    }
    void journalThatCannotBeCreated_isRefusedAtOpen()
    {
        QFETCH(bool, readOnlyFolder);
        // Makes a working file with one row first, so the later open meets an existing database.
        openStore()->insertDaily(fields(QStringLiteral("Mine")), 0);
        if (readOnlyFolder) {
            if (geteuid() == 0)
                QSKIP("root writes in every folder");
            // Read and search only, so no file can be created in the folder.
            QVERIFY(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        } else {
            // Even root cannot create a file in a folder that is not there.
            QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("missing/journal")), m_path + QStringLiteral("-journal")));
        }
        const QByteArray before = fileBytes(m_path);
        QString message;
        try {
            openStore();
        } catch (const StoreError &error) {
            message = error.message();
        }
        // Write access is put back before the checks, since a failed QVERIFY returns at once. The
        // folder has to stay usable for cleanup and for the reopen below.
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY2(message.contains(m_path) && message.contains(QStringLiteral("journal"))
                     && message.contains(QStringLiteral("folder \"%1\"").arg(m_dir.path())),
                 qPrintable(message));
        QCOMPARE(fileBytes(m_path), before);
        // Removes the link so the last open meets a normal folder; in the read-only case there is
        // nothing to remove.
        QFile::remove(m_path + QStringLiteral("-journal"));
        // The file's row survived the refused open.
        QCOMPARE(names(openStore()->allWeekly()), QStringList{"Mine"});
    }

    // Keys are tried in turn (the key as written, then as an earlier version read it); the file
    // keeps the key it has.
    void keys_areTriedInTurnAndTheFileIsNeverRekeyed()
    {
        // The keys are tried from first to last.
        const QStringList keys{QStringLiteral("abc;def"), QStringLiteral("abc")};
        // An existing file made with the second key only.
        ReminderStore::open(m_path, QStringLiteral("abc"), m_clock)->insertDaily(fields(QStringLiteral("Old")), 0);

        // The first key fails on this file and the second opens it. The new row is saved under
        // that same key.
        ReminderStore::open(m_path, keys, m_clock)->insertDaily(fields(QStringLiteral("New")), 1);

        // The file still opens with its own key and holds both rows, so it was not rekeyed to the
        // first key.
        QCOMPARE(names(ReminderStore::open(m_path, QStringLiteral("abc"), m_clock)->allWeekly()),
                 (QStringList{"Old", "New"}));
        QVERIFY_THROWS_EXCEPTION(StoreError, ReminderStore::open(m_path, QStringLiteral("abc;def"), m_clock));
        // A list with no matching key fails the same way as a single wrong key.
        QVERIFY_THROWS_EXCEPTION(StoreError, ReminderStore::open(m_path, QStringList{"x", "y"}, m_clock));

        // A new file takes the first key.
        const QString fresh = m_dir.filePath(QStringLiteral("fresh.dat"));
        // A file that doesn't exist yet is made with the first key in the list.
        ReminderStore::open(fresh, keys, m_clock);
        ReminderStore::open(fresh, QStringLiteral("abc;def"), m_clock);
        QVERIFY_THROWS_EXCEPTION(StoreError, ReminderStore::open(fresh, QStringLiteral("abc"), m_clock));
    }

    // Whatever the umask, what the store creates is its owner's alone; what exists keeps its mode.
    void createdFilesArePrivate()
    {
        // A umask of 022 would let others read new files and enter new folders; the checks below
        // expect owner-only modes in spite of it.
        const UmaskScope umask(022);
        // Two folder levels that don't exist yet, so their modes come from the store.
        const QString path = m_dir.filePath(QStringLiteral("data/Showbell/Showbell.dat"));
        auto store = ReminderStore::open(path, key, m_clock);
        store->insertDaily(fields(QStringLiteral("Private")), 0);
        QCOMPARE(mode(m_dir.filePath(QStringLiteral("data"))), 0700);
        QCOMPARE(mode(m_dir.filePath(QStringLiteral("data/Showbell"))), 0700);
        QCOMPARE(mode(path), 0600);
        {
            // The journal exists while a change is under way.
            SqlCipherDatabase other(path, key, SqlCipherDatabase::Mode::ExistingFile);
            other.execute(QStringLiteral("BEGIN"));
            other.execute(QStringLiteral("DELETE FROM tblWeekly"));
            // The journal, which exists only while this transaction is open, gets the data file's
            // 0600 too.
            QCOMPARE(mode(path + QStringLiteral("-journal")), 0600);
            other.execute(QStringLiteral("ROLLBACK"));
        }

        // A folder and a file made more open by the user stay so, after any number of saves.
        const QString open = m_dir.filePath(QStringLiteral("shared"));
        QVERIFY(m_dir.mkdir(QStringLiteral("shared")));
        // Opens the folder to everyone, 0755, by hand.
        QVERIFY(QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        const QString shared = open + QStringLiteral("/Showbell.dat");
        ReminderStore::open(shared, key, m_clock);
        // Sets the file to 0644 after it was made and before a save.
        QVERIFY(QFile::setPermissions(shared, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        ReminderStore::open(shared, key, m_clock)->insertDaily(fields(QStringLiteral("Shared")), 0);
        QCOMPARE(mode(open), 0755);
        // Both keep the modes set by hand, through the open and the save.
        QCOMPARE(mode(shared), 0644);
    }

    void emptyKey_isRefused()
    {
        QVERIFY_THROWS_EXCEPTION(StoreError, ReminderStore::open(m_path, QString(), m_clock));
        // The key is refused before anything touches the disk, so no file is created.
        QVERIFY(!QFile::exists(m_path));
    }

    void defaultPath_prefersAFileNextToTheProgram()
    {
        // XDG_DATA_HOME steers the per-user data location into the test folder, so the fallback
        // path is known in advance.
        qputenv("XDG_DATA_HOME", m_dir.path().toUtf8());
        const QString portable = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Showbell.dat"));
        // A file left next to the test program would win, so it is removed first.
        QFile::remove(portable);
        QCOMPARE(ReminderStore::defaultPath(), m_dir.filePath(QStringLiteral("Showbell/Showbell.dat")));
        QFile file(portable);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Any file with that name next to the program is preferred, even an empty one.
        QCOMPARE(ReminderStore::defaultPath(), portable);
        QFile::remove(portable);
    }
};

// A main with a QCoreApplication and no GUI, which the applicationDirPath call needs.
QTEST_GUILESS_MAIN(tst_ReminderStore)
#include "tst_ReminderStore.moc"
