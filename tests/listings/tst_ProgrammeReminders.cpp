// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/ListingError.h"
#include "listings/ProgrammeReminders.h"
#include "store/ReminderStore.h"
#include "support/FakeClock.h"
#include "support/TempStore.h"

#include <QTest>

namespace {

// Builds a programme with the fixed id 1 and a fixed channel; the tests vary only its times and
// title.
ListingEntry entry(const QDateTime &start, const QDateTime &stop, const QString &title = QStringLiteral("Café Crème"))
{
    ListingEntry e;
    e.id = 1;
    e.channelId = QStringLiteral("deux.example.org");
    e.channelName = QStringLiteral("France Deux");
    e.start = start;
    e.stop = stop;
    e.title = title;
    return e;
}

// Monday, 14 December 2026, 21:15 local time.
const QDateTime monday2115(QDate(2026, 12, 14), QTime(21, 15));

} // namespace

class tst_ProgrammeReminders : public QObject
{
    Q_OBJECT

private:
    // The fake clock stands at noon that Monday, 9 h 15 min before the showing.
    FakeClock m_clock{QDateTime(QDate(2026, 12, 14), QTime(12, 0))};

private slots:
    // The rows are those the New Reminder panel would write for the same show.
    void remindMeAndEveryWeekWriteTheStoresRows()
    {
        TempStore store(m_clock);
        // A 105-minute showing is stored as the duration 1:45.
        ListingEntry show = entry(monday2115, monday2115.addSecs(105 * 60));
        // The surrounding and doubled blanks of the sub-title are dropped in the stored episode
        // title, which gives "Le retour".
        show.subTitle = QStringLiteral(" Le  retour ");
        // A lead of 5 minutes and no sound. The one-off row takes the date and time of the start.
        const Reminder once = ProgrammeReminders::remindOnce(*store, show, {5, QString()}, m_clock.now());
        const ListingEntry tuesday = entry(monday2115.addDays(1), monday2115.addDays(1).addSecs(105 * 60));
        // The weekly row for the Tuesday showing marks only index 1 of the Monday-first day array.
        const Reminder weekly = ProgrammeReminders::remindWeekly(*store, tuesday, {10, QStringLiteral("bell.oga")});

        // The rows returned (what the save message tells) are those stored.
        const Reminder o = *store->reminder(ReminderTable::JustOnce, once.id);
        QCOMPARE(once.startDate, o.startDate);
        QCOMPARE(once.episodeTitle, o.episodeTitle);
        QCOMPARE(o.showName, QStringLiteral("Café Crème"));
        QCOMPARE(o.channel, QStringLiteral("France Deux"));
        QCOMPARE(o.startDate, QDate(2026, 12, 14));
        QCOMPARE(o.startTime, QTime(21, 15));
        QCOMPARE(o.duration, QTime(1, 45));
        QCOMPARE(o.remind, 5);
        QCOMPARE(o.sound, QString(""));
        QCOMPARE(o.episodeTitle, QStringLiteral("Le retour"));
        const Reminder w = *store->reminder(ReminderTable::Weekly, weekly.id);
        QCOMPARE(weekly.days, w.days);
        QCOMPARE(weekly.remind, w.remind);
        QCOMPARE(w.days, (std::array<bool, 7>{false, true, false, false, false, false, false}));
        QCOMPARE(w.startTime, QTime(21, 15));
        QCOMPARE(w.remind, 10);
        QCOMPARE(w.sound, QStringLiteral("bell.oga"));
    }

    // A reminder covers a showing when it has its name (without case and surrounding blanks),
    // channel and start, from either table, with a lead above 0. Remind me and Every week make
    // no second reminder for a covered showing, and say which reminder covers it.
    void coveredShowings_data()
    {
        QTest::addColumn<bool>("weekly");     // the existing reminder's table
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QDateTime>("start"); // a weekly row: its weekday and time
        QTest::addColumn<int>("remind");
        QTest::addColumn<bool>("covered");
        const QString name = QStringLiteral("Café Crème");
        const QString channel = QStringLiteral("France Deux");
        QTest::newRow("one-off") << false << name << channel << monday2115 << 5 << true;
        // A weekly row made from a date a week earlier still covers the showing, because it
        // matches by weekday and time.
        QTest::newRow("weekly on the weekday") << true << name << channel << monday2115.addDays(-7) << 10 << true;
        QTest::newRow("case and blanks") << false << QStringLiteral("  CAFÉ crème ") << channel << monday2115 << 5 << true;
        QTest::newRow("other channel") << false << name << QStringLiteral("France Trois") << monday2115 << 5 << false;
        QTest::newRow("other weekday") << true << name << channel << monday2115.addDays(1) << 5 << false;
        // Reminders hold minutes, so 21:16 differs from the showing's 21:15.
        QTest::newRow("a minute later") << false << name << channel << monday2115.addSecs(60) << 5 << false;
        QTest::newRow("other day") << false << name << channel << monday2115.addDays(7) << 5 << false;
        // A lead of 0 minutes never covers a showing.
        QTest::newRow("no alert") << false << name << channel << monday2115 << 0 << false;
        // The whole name must match; "Café" as a prefix does not.
        QTest::newRow("other name") << false << QStringLiteral("Café") << channel << monday2115 << 5 << false;
    }
    void coveredShowings()
    {
        QFETCH(bool, weekly);
        QFETCH(QString, name);
        QFETCH(QString, channel);
        QFETCH(QDateTime, start);
        QFETCH(int, remind);
        QFETCH(bool, covered);
        TempStore store(m_clock);
        const ReminderFields existing{name, channel, QTime(1, 45), start.time(), remind, QString()};
        std::array<bool, 7> days{};
        // Qt numbers weekdays from Monday 1 to Sunday 7, so index dayOfWeek - 1 marks the start's
        // weekday in the Monday-first array.
        days[static_cast<std::size_t>(start.date().dayOfWeek() - 1)] = true;
        // Stores the existing reminder in the table the row names. Weekly rows keep a set of days,
        // and one-off rows keep the start date.
        const qint64 id = weekly ? store->insertWeekly(existing, days) : store->insertJustOnce(existing, start.date());
        // The programme starts at 21:15:30: reminders hold the minute.
        const ListingEntry show = entry(monday2115.addSecs(30), monday2115.addSecs(105 * 60));

        // covering() gives the reminder that covers the showing, with its id and table, or
        // nothing.
        const std::optional<Reminder> cover = ProgrammeReminders::covering(*store, show);
        QCOMPARE(cover.has_value(), covered);
        if (cover) {
            QCOMPARE(cover->id, id);
            QCOMPARE(cover->table, weekly ? ReminderTable::Weekly : ReminderTable::JustOnce);
        }
        // Counts the rows in both tables, so a reminder written to either one shows up.
        const auto rows = [&] { return store->allJustOnce().size() + store->allWeekly().size(); };
        // Tries Remind me first, then Every week. An uncovered showing gets one new row and the
        // loop stops. A covered one makes both calls throw an error naming the covering reminder's
        // table, and the count stays unchanged.
        for (const bool everyWeek : {false, true}) {
            const qsizetype before = rows();
            try {
                if (everyWeek)
                    ProgrammeReminders::remindWeekly(*store, show, {5, QString()});
                else
                    ProgrammeReminders::remindOnce(*store, show, {5, QString()}, m_clock.now());
                // Reaching this line means a row was written, which only an uncovered showing
                // allows.
                QVERIFY2(!covered, "a second reminder for a covered showing");
                QCOMPARE(rows(), before + 1);
            } catch (const ListingError &error) {
                QVERIFY2(covered, qPrintable(error.message()));
                QVERIFY2(error.message().contains(weekly ? QStringLiteral("weekly reminder") : QStringLiteral("one-off reminder")),
                         qPrintable(error.message()));
                QVERIFY2(error.message().contains(QStringLiteral("no second one")), qPrintable(error.message()));
                QCOMPARE(rows(), before);
            }
            if (!covered)
                break; // the reminder just made covers the showing now
        }
    }

    void programmesThatCannotBeReminders_data()
    {
        QTest::addColumn<qint64>("startFromNow"); // seconds
        QTest::addColumn<qint64>("length");       // seconds; -1: no stop
        QTest::addColumn<int>("remind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        // Rows: a start a minute in the past, no stop, exactly 86400 s long, leads of 1441 and -1
        // outside 0 to 1440, and a title of one blank.
        QTest::newRow("already started") << qint64(-60) << qint64(3600) << 5 << "X" << "\"X\" has already started.";
        QTest::newRow("no known end") << qint64(3600) << qint64(-1) << 5 << "X" << "does not say when \"X\" ends";
        QTest::newRow("a day long") << qint64(3600) << qint64(86400) << 5 << "X" << "lasts a day or more";
        QTest::newRow("warning over a day") << qint64(3600) << qint64(3600) << 1441 << "X" << "at most 1440 minutes";
        QTest::newRow("negative warning") << qint64(3600) << qint64(3600) << -1 << "X" << "at most 1440 minutes";
        // A title made only of a blank counts as no title.
        QTest::newRow("no title") << qint64(3600) << qint64(3600) << 5 << " " << "no title";
    }
    void programmesThatCannotBeReminders()
    {
        QFETCH(qint64, startFromNow);
        QFETCH(qint64, length);
        QFETCH(int, remind);
        QFETCH(QString, title);
        TempStore store(m_clock);
        const QDateTime start = m_clock.now().addSecs(startFromNow);
        // A negative length gives an invalid stop, which stands for a guide entry with no end.
        const ListingEntry show = entry(start, length < 0 ? QDateTime() : start.addSecs(length), title);
        try {
            // remindOnce judges the start against the clock's now that is passed in.
            ProgrammeReminders::remindOnce(*store, show, {remind, QString()}, m_clock.now());
            QFAIL("the programme became a reminder");
        } catch (const ListingError &error) {
            QFETCH(QString, message);
            QVERIFY2(error.message().contains(message), qPrintable(error.message()));
        }
        // Whatever the reason, a rejected programme writes no one-off row.
        QVERIFY(store->allJustOnce().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_ProgrammeReminders)
#include "tst_ProgrammeReminders.moc"
