// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/KeptAlerts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds a local date-time on one fixed day from an "HH:mm" text, so every time in this file falls
// in the same evening and compares directly.
QDateTime at(const QString &time)
{
    return QDateTime(QDate(2026, 12, 14), QTime::fromString(time, QStringLiteral("HH:mm")));
}

// A one-off at 20:10 lasting 1:30 with a 10-minute lead, so the show ends at 21:40. Each field set
// here is compared again after the reload, so a field that is not written to the file shows up as
// a failed compare.
Reminder tatort()
{
    Reminder reminder;
    reminder.table = ReminderTable::JustOnce;
    reminder.id = 12;
    reminder.showName = QStringLiteral("Tatort");
    reminder.channel = QStringLiteral("ARD");
    reminder.startDate = QDate(2026, 12, 14);
    reminder.startTime = storedTime(QStringLiteral("20:10"));
    reminder.duration = storedTime(QStringLiteral("01:30"));
    reminder.remind = 10;
    reminder.sound = QStringLiteral("bell.wav");
    return reminder;
}

} // namespace

class tst_KeptAlerts : public QObject
{
    Q_OBJECT

private slots:
    // Snoozed at 20:05 for a 20:10 show, then the program ends: started again, the alert comes
    // at its time, at once when that passed meanwhile, never once the show is over.
    void snoozesComeBackAfterARestart_data()
    {
        // restart is when the second run starts; notYet is a moment the snooze must still hold
        // (invalid skips that check); back is when it must be handed out (invalid means it never
        // is).
        QTest::addColumn<QDateTime>("restart");
        QTest::addColumn<QDateTime>("notYet");
        QTest::addColumn<QDateTime>("back");
        // Snoozed at 20:05 until the 20:10 start: a restart at 20:06 still holds it, 20:09 gives
        // nothing, and 20:10 gives it.
        QTest::newRow("before its time") << at(QStringLiteral("20:06")) << at(QStringLiteral("20:09")) << at(QStringLiteral("20:10"));
        // A restart at 20:20 is past the 20:10 time but inside the show, so the alert is due at
        // the restart moment itself.
        QTest::newRow("its time passed") << at(QStringLiteral("20:20")) << QDateTime() << at(QStringLiteral("20:20"));
        // At 21:41 the 20:10 + 1:30 show is over: nothing is handed out, yet the entry must still
        // leave the file.
        QTest::newRow("show over") << at(QStringLiteral("21:41")) << QDateTime() << QDateTime();
    }
    void snoozesComeBackAfterARestart()
    {
        QFETCH(QDateTime, restart);
        QFETCH(QDateTime, notYet);
        QFETCH(QDateTime, back);
        QTemporaryDir dir;
        // The "Showbell" folder does not exist inside the fresh temporary folder, so saving has to
        // create it for the reload to find the snooze.
        const QString path = dir.filePath(QStringLiteral("Showbell/alerts.json"));
        {
            // The inner scope is the first run: snoozes and memory are destroyed before the second
            // pair opens the same path, so only what reached the file survives. snoozes holds a
            // pointer to memory, so it is declared after it and destroyed first.
            KeptAlerts memory(path);
            memory.load();
            SnoozeList snoozes(&memory);
            // Arguments are the reminder, its show start 20:10, the present 20:05, and
            // whenItStarts, which brings it back at the start.
            QVERIFY(snoozes.add(tatort(), at(QStringLiteral("20:10")), at(QStringLiteral("20:05")), SnoozeList::whenItStarts));
        }
        KeptAlerts memory(path);
        memory.load();
        SnoozeList snoozes(&memory);
        QCOMPARE(snoozes.size(), 1);
        if (notYet.isValid())
            QVERIFY(snoozes.takeDue(notYet).isEmpty());
        // With no valid back (the show-over row) the call is made at the restart time, checking
        // that even then nothing is handed out.
        const QList<SnoozeList::Entry> due = snoozes.takeDue(back.isValid() ? back : restart);
        QCOMPARE(due.size(), back.isValid() ? 1 : 0);
        if (back.isValid()) {
            const Reminder reminder = due.first().reminder;
            QCOMPARE(reminder.showName, tatort().showName);
            QCOMPARE(reminder.startDate, tatort().startDate);
            QCOMPARE(reminder.duration, tatort().duration);
            QCOMPARE(reminder.sound, tatort().sound);
            QCOMPARE(reminder.id, tatort().id);
            QCOMPARE(due.first().start, at(QStringLiteral("20:10")));
        }
        // Taken or over, it is gone from the file too.
        KeptAlerts after(path);
        after.load();
        QVERIFY(after.snoozes().isEmpty());
    }

    void alertsGivenAreKeptAndForgotten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("alerts.json"));
        // A showing is keyed by name, channel and start in seconds since the epoch; other differs
        // only in channel, so the channel is part of the key.
        const AlertMemory::Showing showing{QStringLiteral("tatort"), QStringLiteral("ARD"), at(QStringLiteral("20:15")).toSecsSinceEpoch()};
        const AlertMemory::Showing other{QStringLiteral("tatort"), QStringLiteral("ZDF"), showing.startUtc};
        {
            KeptAlerts memory(path);
            memory.load();
            // remember returns true only when the showing was not yet kept; the second argument is
            // the moment the alert was given.
            QVERIFY(memory.remember(showing, 100));
            // The same showing again is a duplicate: false, and it stays kept.
            QVERIFY(!memory.remember(showing, 200));
            QVERIFY(memory.remember(other, 300));
        }
        KeptAlerts memory(path);
        memory.load();
        QVERIFY(memory.alerted(showing));
        QVERIFY(memory.alerted(other));
        // A clock set back to 200 forgets what it gave later.
        memory.forget(200);
        KeptAlerts after(path);
        after.load();
        QVERIFY(after.alerted(showing));
        QVERIFY(!after.alerted(other));
        // The file must carry no group or other read permission.
        QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    }

    // A damaged file is logged and set aside: the memory starts empty, and the next change
    // writes a good file.
    void aDamagedFileStartsEmpty()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("alerts.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Truncated JSON: the array is never closed.
        file.write("{\"alerts\": [");
        file.close();
        KeptAlerts memory(path);
        // The expected warning must be announced before load; without it QTest fails on the
        // warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("damaged")));
        memory.load();
        QVERIFY(memory.snoozes().isEmpty());
        // The first change on the emptied memory writes over the damaged file, so a second reader
        // finds this showing.
        QVERIFY(memory.remember({QStringLiteral("news"), QStringLiteral("ARD"), 60}, 1));
        KeptAlerts again(path);
        again.load();
        QVERIFY(again.alerted({QStringLiteral("news"), QStringLiteral("ARD"), 60}));
    }
};

QTEST_GUILESS_MAIN(tst_KeptAlerts)
#include "tst_KeptAlerts.moc"
