// SPDX-License-Identifier: GPL-3.0-or-later
// Episode titles of reminders made from a TV guide live in a table of their own: every read of
// a reminder carries its title, removal and undo keep it, and the reminder tables stay as
// earlier versions wrote them.
#include "platform/core/SqlCipherDatabase.h"
#include "store/MergedList.h"
#include "store/ReminderStore.h"
#include "store/Statements.h"
#include "support/FakeClock.h"
#include "support/TempStore.h"

#include <QTest>

namespace {

const QDate monday(2026, 12, 14);

ReminderFields fields(const QString &name, const QString &episodeTitle)
{
    ReminderFields f{name, QStringLiteral("Das Erste"), QTime(1, 30), QTime(20, 15), 10, QString()};
    f.episodeTitle = episodeTitle;
    return f;
}

} // namespace

class tst_EpisodeTitles : public QObject
{
    Q_OBJECT

private:
    FakeClock m_clock{QDateTime(monday, QTime(12, 0))};

private slots:
    void everyReadCarriesTheTitle()
    {
        TempStore store(m_clock);
        const qint64 plain = store->insertJustOnce(fields(QStringLiteral("News"), QString()), monday);
        const qint64 once = store->insertJustOnce(fields(QStringLiteral("Tatort"), QStringLiteral("Die Musik stirbt")), monday);
        std::array<bool, 7> days{};
        days[0] = true;
        const qint64 weekly = store->insertWeekly(fields(QStringLiteral("Tatort"), QStringLiteral("Weekly one")), days);

        QCOMPARE(store->reminder(ReminderTable::JustOnce, once)->episodeTitle, QStringLiteral("Die Musik stirbt"));
        QCOMPARE(store->reminder(ReminderTable::JustOnce, plain)->episodeTitle, QString());
        // The same key in the other table is another reminder.
        QCOMPARE(store->reminder(ReminderTable::Weekly, weekly)->episodeTitle, QStringLiteral("Weekly one"));
        QVERIFY(!store->reminder(ReminderTable::Weekly, once));
        const QList<Reminder> due = store->dueJustOnce(monday, 20 * 60 + 5, 20 * 60 + 5);
        QCOMPARE(due.size(), 2);
        QCOMPARE(due.at(1).episodeTitle, QStringLiteral("Die Musik stirbt"));
        QCOMPARE(store->dueWeekly(0, 20 * 60 + 5, 20 * 60 + 5).at(0).episodeTitle, QStringLiteral("Weekly one"));
        const QList<ListRow> list = MergedList::makeList(*store, MergedList::ListView::All);
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0).episodeTitle, QString());
        QCOMPARE(list.at(1).episodeTitle, QStringLiteral("Die Musik stirbt"));
        QCOMPARE(list.at(2).episodeTitle, QStringLiteral("Weekly one"));

        // An edit keeps the title; a second connection (a new start) reads it too.
        store->update(ReminderTable::JustOnce, once, fields(QStringLiteral("Tatort!"), QString()));
        QCOMPARE(store.openAgain()->reminder(ReminderTable::JustOnce, once)->episodeTitle, QStringLiteral("Die Musik stirbt"));
    }

    // Undo puts a removed reminder back with its title; the title leaves with its reminder.
    void removalAndUndo()
    {
        TempStore store(m_clock);
        const qint64 id = store->insertJustOnce(fields(QStringLiteral("Tatort"), QStringLiteral("Part 1")), monday);
        const Reminder removed = *store->reminder(ReminderTable::JustOnce, id);
        store->remove(ReminderTable::JustOnce, id);
        std::unique_ptr<SqlCipherDatabase> raw = store.openRaw();
        SqlCipherStatement count = raw->prepare(QStringLiteral("SELECT count(*) FROM tblEpisodeTitle"));
        QVERIFY(count.step());
        QCOMPARE(count.integer(0), 0);
        count.reset();
        store->restore(removed);
        QCOMPARE(store->reminder(ReminderTable::JustOnce, id)->episodeTitle, QStringLiteral("Part 1"));
        QVERIFY(count.step());
        QCOMPARE(count.integer(0), 1);
    }

    // The reminder tables keep exactly their columns; a file without the titles' table (an
    // earlier version's) reads as before and gets the table at the first title written.
    void theReminderTablesStayAsTheyWere()
    {
        TempStore store(m_clock);
        store->insertJustOnce(fields(QStringLiteral("News"), QString()), monday);
        QVERIFY(store.openRaw()->columns(QStringLiteral("tblEpisodeTitle")).isEmpty());
        QCOMPARE(store->allJustOnce().at(0).episodeTitle, QString());
        store->insertJustOnce(fields(QStringLiteral("Tatort"), QStringLiteral("Part 2")), monday);
        std::unique_ptr<SqlCipherDatabase> raw = store.openRaw();
        QCOMPARE(raw->columns(QStringLiteral("tblEpisodeTitle")).size(), 3);
        for (const ReminderTable table : {ReminderTable::JustOnce, ReminderTable::Weekly}) {
            QStringList expected = Statements::usedColumns(table);
            QStringList columns = raw->columns(tableName(table));
            expected.sort();
            columns.sort();
            QCOMPARE(columns, expected);
        }
        QCOMPARE(store->allJustOnce().at(1).episodeTitle, QStringLiteral("Part 2"));
    }
};

QTEST_GUILESS_MAIN(tst_EpisodeTitles)
#include "tst_EpisodeTitles.moc"
