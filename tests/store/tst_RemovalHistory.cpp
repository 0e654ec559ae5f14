// SPDX-License-Identifier: GPL-3.0-or-later
// Removal and its undo against a real database file: every value and the old key come back.
#include "store/RemovalHistory.h"
#include "platform/core/SqlCipherDatabase.h"
#include "store/ReminderStore.h"
#include "store/StoreError.h"
#include "support/FakeClock.h"
#include "support/TempStore.h"

#include <QTest>

namespace {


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
    FakeClock m_clock;
    std::unique_ptr<TempStore> m_temp;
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
        const qint64 once = m_store->insertJustOnce({QStringLiteral("Café «Nuit»"), QStringLiteral("Arte"), QTime(1, 45),
                                                     QTime(23, 10), 15, QStringLiteral("bell.oga")},
                                                    QDate(2026, 12, 24));
        const qint64 weekly = m_store->insertWeekly({QStringLiteral("Law & Order"), QStringLiteral("7"), QTime(0, 30),
                                                     QTime(21, 30), 0, QString()},
                                                    {true, false, true, false, false, false, true});
        const Reminder onceRow = *m_store->reminder(ReminderTable::JustOnce, once);
        const Reminder weeklyRow = *m_store->reminder(ReminderTable::Weekly, weekly);

        RemovalHistory history(m_store);
        QVERIFY(!history.canUndo());
        compareRows(*history.remove(ReminderTable::JustOnce, once), onceRow);
        compareRows(*history.remove(ReminderTable::Weekly, weekly), weeklyRow);
        QVERIFY(m_store->allJustOnce().isEmpty() && m_store->allWeekly().isEmpty());

        compareRows(*history.undo(), weeklyRow);
        compareRows(*m_temp->openAgain()->reminder(ReminderTable::Weekly, weekly), weeklyRow);
        QVERIFY(m_store->allJustOnce().isEmpty());
        compareRows(*history.undo(), onceRow);
        compareRows(*m_store->reminder(ReminderTable::JustOnce, once), onceRow);
        QVERIFY(!history.canUndo());
        QVERIFY(!history.undo());

        const qint64 next = m_store->insertJustOnce({QStringLiteral("x"), QStringLiteral("y"), QTime(0, 10),
                                                     QTime(10, 0), 1, QString()},
                                                    QDate(2026, 12, 24));
        QVERIFY(next > once);
    }

    // A row whose stored times cannot be read comes back with those very texts.
    void undoKeepsUnreadableValuesAsTheyWere()
    {
        const qint64 id = m_store->insertDaily({QStringLiteral("odd"), QStringLiteral("7"), QTime(0, 30),
                                                QTime(21, 30), 5, QString()},
                                               4);
        m_temp->openRaw()->execute(QStringLiteral("UPDATE tblWeekly SET StartTime='25:99', Duration=NULL"));
        const Reminder before = *m_store->reminder(ReminderTable::Weekly, id);
        RemovalHistory history(m_store);
        history.remove(ReminderTable::Weekly, id);
        history.undo();
        compareRows(*m_store->reminder(ReminderTable::Weekly, id), before);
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
        m_temp->openRaw()->execute(QStringLiteral("INSERT INTO tblWeekly(ID, ShowName) VALUES(%1, 'other')").arg(id));
        QVERIFY_THROWS_EXCEPTION(StoreError, history.undo());
        QCOMPARE(m_store->reminder(ReminderTable::Weekly, id)->showName, QStringLiteral("other"));
        QVERIFY(history.canUndo());

        QVERIFY(!history.remove(ReminderTable::JustOnce, 999));
    }
};

QTEST_MAIN(tst_RemovalHistory)
#include "tst_RemovalHistory.moc"
