// SPDX-License-Identifier: GPL-3.0-or-later
// Removal and its undo against a real database file: every value and the old key come back.
#include "store/RemovalHistory.h"
#include "platform/core/SqlCipherDatabase.h"
#include "store/PastReminders.h"
#include "store/ReminderStore.h"
#include "store/StoreError.h"
#include "support/FakeClock.h"
#include "support/TempStore.h"

#include <QTest>

namespace {


// A failed QCOMPARE only returns from this helper and records the failure, so the calling test
// goes on to its next step after a mismatch; comparing field by field makes the report name the
// value that differs.
void compareRows(const Reminder &actual, const Reminder &expected)
{
    QCOMPARE(actual.table, expected.table);
    QCOMPARE(actual.id, expected.id);
    QCOMPARE(actual.showName, expected.showName);
    QCOMPARE(actual.channel, expected.channel);
    QCOMPARE(actual.duration, expected.duration);
    QCOMPARE(actual.startDate, expected.startDate);
    QCOMPARE(actual.startTime, expected.startTime);
    QCOMPARE(actual.remind, expected.remind);
    QCOMPARE(actual.sound, expected.sound);
    QCOMPARE(actual.days, expected.days);
}

} // namespace

class tst_RemovalHistory : public QObject
{
    Q_OBJECT

private:
    // Declared before m_temp so the clock is built first and destroyed last, because the store is
    // made with it and the clock installs itself as the program's clock while it lives.
    FakeClock m_clock;
    // Made again in init for each test function, so every test starts from its own fresh database.
    std::unique_ptr<TempStore> m_temp;
    // Borrowed from m_temp; it must not be used after cleanup until the next init sets it again.
    ReminderStore *m_store = nullptr;

private slots:
    void init()
    {
        m_temp = std::make_unique<TempStore>(m_clock);
        m_store = m_temp->get();
    }

    void cleanup() { m_temp.reset(); }

    // Removals are undone newest first, each with its old key and all its values, and keys
    // handed out later stay new.
    void undoPutsBackEveryValueUnderTheOldKey()
    {
        // The struct takes name, channel, duration, start time, remind and sound, in that order,
        // so this show starts at 23:10 and lasts 1:45; the name with accents and guillemets checks
        // that non-ASCII text comes back unchanged.
        const qint64 once = m_store->insertJustOnce({QStringLiteral("Café «Nuit»"), QStringLiteral("Arte"), QTime(1, 45),
                                                     QTime(23, 10), 15, QStringLiteral("bell.oga")},
                                                    QDate(2026, 12, 24));
        const qint64 weekly = m_store->insertWeekly({QStringLiteral("Law & Order"), QStringLiteral("7"), QTime(0, 30),
                                                     QTime(21, 30), 0, QString()},
                                                    {true, false, true, false, false, false, true});
        // The expected rows are read back from the store rather than built by hand, so they hold
        // whatever the store itself filled in, such as table and id.
        const Reminder onceRow = *m_store->reminder(ReminderTable::JustOnce, once);
        const Reminder weeklyRow = *m_store->reminder(ReminderTable::Weekly, weekly);

        RemovalHistory history(m_store);
        QVERIFY(!history.canUndo());
        // remove hands back the row it took away, which must equal the row as it was stored.
        compareRows(*history.remove(ReminderTable::JustOnce, once), onceRow);
        compareRows(*history.remove(ReminderTable::Weekly, weekly), weeklyRow);
        QVERIFY(m_store->allJustOnce().isEmpty() && m_store->allWeekly().isEmpty());

        // The weekly row was removed last, so the first undo brings it back and leaves the one-off
        // row gone.
        compareRows(history.undo().constFirst(), weeklyRow);
        // Also read through the store that openAgain returns, so the restored row is seen in the
        // database file and not only through m_store.
        compareRows(*m_temp->openAgain()->reminder(ReminderTable::Weekly, weekly), weeklyRow);
        QVERIFY(m_store->allJustOnce().isEmpty());
        compareRows(history.undo().constFirst(), onceRow);
        compareRows(*m_store->reminder(ReminderTable::JustOnce, once), onceRow);
        QVERIFY(!history.canUndo());
        // Undo with nothing left returns an empty list instead of failing.
        QVERIFY(history.undo().isEmpty());

        const qint64 next = m_store->insertJustOnce({QStringLiteral("x"), QStringLiteral("y"), QTime(0, 10),
                                                     QTime(10, 0), 1, QString()},
                                                    QDate(2026, 12, 24));
        // The restored key does not make the store hand out old keys again: the next insert gets a
        // key above once.
        QVERIFY(next > once);
    }

    // A row whose stored times cannot be read comes back with those very texts.
    void undoKeepsUnreadableValuesAsTheyWere()
    {
        // insertDaily writes into the weekly table, which is why the row is read back with
        // ReminderTable::Weekly.
        const qint64 id = m_store->insertDaily({QStringLiteral("odd"), QStringLiteral("7"), QTime(0, 30),
                                                QTime(21, 30), 5, QString()},
                                               4);
        // The raw connection goes around the store to leave texts it could never write: '25:99' is
        // no time and Duration is NULL; with one row in the table, only that row is changed.
        m_temp->openRaw()->execute(QStringLiteral("UPDATE tblWeekly SET StartTime='25:99', Duration=NULL"));
        // Read after the raw change, so the expected row holds whatever the store makes of the
        // unreadable texts.
        const Reminder before = *m_store->reminder(ReminderTable::Weekly, id);
        RemovalHistory history(m_store);
        history.remove(ReminderTable::Weekly, id);
        history.undo();
        compareRows(*m_store->reminder(ReminderTable::Weekly, id), before);
        // The null duration must stay null after the round trip rather than turn into a zero.
        QVERIFY(m_store->reminder(ReminderTable::Weekly, id)->duration.isNull());
    }

    // A key taken meanwhile (by another program) is never overwritten; the row stays kept.
    void undoOntoATakenKeyChangesNothing()
    {
        const qint64 id = m_store->insertDaily({QStringLiteral("first"), QStringLiteral("7"), QTime(0, 30),
                                                QTime(21, 30), 5, QString()},
                                               0);
        RemovalHistory history(m_store);
        history.remove(ReminderTable::Weekly, id);
        // The raw insert takes the removed row's key between remove and undo, as another program
        // writing the same file would.
        m_temp->openRaw()->execute(QStringLiteral("INSERT INTO tblWeekly(ID, ShowName) VALUES(%1, 'other')").arg(id));
        // Undo throws StoreError instead of overwriting the row that now holds the key.
        QVERIFY_THROWS_EXCEPTION(StoreError, history.undo());
        QCOMPARE(m_store->reminder(ReminderTable::Weekly, id)->showName, QStringLiteral("other"));
        // The failed undo keeps its entry, so it can still be tried later.
        QVERIFY(history.canUndo());

        // Removing a key that holds no row gives nothing back.
        QVERIFY(!history.remove(ReminderTable::JustOnce, 999));
    }

    // "Remove past reminders": the one-off rows whose show has ended go in one step, and one
    // undo brings them all back; shows still on or ahead, and weekly rows, stay.
    void pastRemindersGoAndComeBackTogether()
    {
        const QDate monday(2026, 12, 14);
        // The helper takes the start before the duration, the reverse of the struct's order.
        const auto once = [this](const char *name, const QDate &date, QTime start, QTime duration) {
            return m_store->insertJustOnce({QString::fromLatin1(name), QStringLiteral("7"), duration, start, 5, QString()}, date);
        };
        const qint64 yesterday = once("yesterday", monday.addDays(-1), QTime(20, 15), QTime(1, 30));
        // 20:00 plus 1:00 ends at exactly 21:00, the moment given to ended below, and still counts
        // as past.
        const qint64 endedNow = once("ended at 21:00", monday, QTime(20, 0), QTime(1, 0));
        // 20:30 plus 1:00 ends at 21:30, after 21:00, so this show stays.
        once("on air", monday, QTime(20, 30), QTime(1, 0));
        once("tomorrow", monday.addDays(1), QTime(9, 0), QTime(0, 30));
        m_store->insertDaily({QStringLiteral("weekly"), QStringLiteral("7"), QTime(0, 30), QTime(8, 0), 5, QString()}, 0);
        // A row whose date 'soon' cannot be read is not among the ended rows.
        m_temp->openRaw()->execute(QStringLiteral("INSERT INTO tblJustOnce(ShowName, StartDate, StartTime) VALUES('odd', 'soon', '20:00')"));

        // The moment is passed in, so FakeClock's time plays no part in this choice.
        const QList<Reminder> past = PastReminders::ended(m_store->allJustOnce(), QDateTime(monday, QTime(21, 0)));
        QStringList names;
        for (const Reminder &row : past)
            names << row.showName;
        QCOMPARE(names, (QStringList{"yesterday", "ended at 21:00"}));

        RemovalHistory history(m_store);
        // An earlier removal puts a separate entry below removeAll's, to show that removeAll adds
        // one entry only.
        history.remove(ReminderTable::Weekly, m_store->allWeekly().constFirst().id);
        QCOMPARE(history.removeAll(past).size(), 2);
        // Five one-off rows (four from the helper and 'odd') minus the two ended ones leaves 3.
        QCOMPARE(m_store->allJustOnce().size(), 3);
        const QList<Reminder> back = history.undo();
        QCOMPARE(back.size(), 2);
        QCOMPARE(m_store->allJustOnce().size(), 5);
        QCOMPARE(m_store->reminder(ReminderTable::JustOnce, yesterday)->showName, QStringLiteral("yesterday"));
        QCOMPARE(m_store->reminder(ReminderTable::JustOnce, endedNow)->showName, QStringLiteral("ended at 21:00"));
        QVERIFY(m_store->allWeekly().isEmpty()); // the removal before is still to undo
        // The second undo is the weekly row's removal, one row.
        QCOMPARE(history.undo().size(), 1);
        QVERIFY(!history.canUndo());
    }
};

QTEST_MAIN(tst_RemovalHistory)
#include "tst_RemovalHistory.moc"
