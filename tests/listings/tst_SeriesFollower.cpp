// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuideFiles.h"
#include "listings/FollowStore.h"
#include "listings/Listing.h"
#include "listings/ListingError.h"
#include "listings/ListingImport.h"
#include "listings/SeriesFollower.h"
#include "store/ReminderStore.h"
#include "support/FakeClock.h"
#include "platform/core/SqlCipherDatabase.h"
#include "support/TempStore.h"

#include <QTemporaryDir>
#include <QTest>
#include <ctime>

namespace {


// "date time duration channel name remind sound" of every one-off row, in row order.
QStringList rows(ReminderStore &store)
{
    // Only one-off reminders are listed, so the weekly reminder made in followSkipsCoveredShowings
    // never shows here. Remind and sound are filled by separate arg() calls, and an empty sound
    // leaves a trailing space: a 10-minute lead with no sound ends in "10 ". A show name with a
    // leading space, such as " krimi", gives two spaces after the channel.
    QStringList list;
    for (const Reminder &r : store.allJustOnce())
        list << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                    .arg(storedText(r.startDate), storedText(r.startTime), storedText(r.duration), r.channel, r.showName)
                    .arg(r.remind)
                    .arg(r.sound);
    return list;
}

} // namespace

// Each test starts from init() with a new temporary folder, reminder store, follow store and
// listing. The fake clock starts at 2026-12-14 12:00 local time, so showings earlier that day are
// already past.
class tst_SeriesFollower : public QObject
{
    Q_OBJECT

private:
    // Imports a guide into the listing file, reloads the Listing so it reads what was just
    // written, then applies the rules at the fake clock's time. Without the reload, apply would
    // still see the earlier contents.
    void importAndApply(const QString &fixture, FollowReport *report = nullptr)
    {
        // The flag is never set, so the import always runs to its end.
        const std::atomic_bool cancelled = false;
        ListingImport::importGuide(GuideFiles::fixture(fixture), m_listingFile, {}, m_clock.now().toSecsSinceEpoch(), {},
                                   cancelled);
        m_listing->reload();
        // A new SeriesFollower is built for every apply, so whatever a later import relies on from
        // an earlier one must live in the stores or the listing, not in the follower.
        const FollowReport r = SeriesFollower(*m_follows, *m_store).apply(*m_listing, m_clock.now());
        if (report)
            *report = r;
    }

    // Replaced by each init(), so every test writes its listing into a fresh folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_listingFile;
    // Every "now" in these tests comes from this clock; tests move it with set() between imports.
    FakeClock m_clock;
    std::unique_ptr<TempStore> m_temp;
    // Owned through m_temp and only borrowed here; rulesAreKeptInTheReminderFile points it at the
    // store that reopen() returns.
    ReminderStore *m_store = nullptr;
    // Built on m_store's connection, so it must be destroyed before m_temp, as cleanup() and the
    // tests that reopen the store do.
    std::unique_ptr<FollowStore> m_follows;
    std::unique_ptr<Listing> m_listing;

private slots:
    void initTestCase()
    {
        // The expected rows are local wall-clock times, so the zone is fixed for the whole run,
        // whatever the host's zone is. tzset() makes the C library read the new TZ value.
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }

    void init()
    {
        // The order matters: the store needs the clock, the follow store needs the store's
        // connection, and the listing only needs a path that no import has written yet.
        m_dir = std::make_unique<QTemporaryDir>();
        m_listingFile = m_dir->filePath(QStringLiteral("listing.db"));
        m_clock.set(QDateTime(QDate(2026, 12, 14), QTime(12, 0)));
        m_temp = std::make_unique<TempStore>(m_clock);
        m_store = m_temp->get();
        m_follows = std::make_unique<FollowStore>(m_store->connection());
        m_listing = std::make_unique<Listing>(m_listingFile);
    }

    // Objects are torn down in reverse order of use: the listing and the follow store go before
    // the TempStore whose connection the follow store uses.
    void cleanup()
    {
        m_listing.reset();
        m_follows.reset();
        m_temp.reset();
    }

    // A rule typed in lower case follows the series on every channel, from now on; other titles
    // that merely start the same are not followed.
    void firstImportRemindsEveryComingShowing()
    {
        // The fields are id (0 for a new rule), title, channel id, channel name, lead in minutes
        // and sound. No channel is given, so both One and Two match, and the lower-case title
        // still matches "Krimi" and "KRIMI".
        m_follows->addRule({0, QStringLiteral("krimi"), {}, {}, 10, QStringLiteral("bell.oga")});
        FollowReport report;
        importAndApply(QStringLiteral("follow-first.xml"), &report);
        QCOMPARE(report.created, 4);
        // The list is compared unsorted, so this also checks that one-off reminders come back
        // ordered by date and then time.
        QCOMPARE(rows(*m_store), (QStringList{
                                     "2026-12-14 20:15 01:30 One Krimi 10 bell.oga",
                                     "2026-12-15 20:15 01:30 One Krimi 10 bell.oga",
                                     "2026-12-15 22:00 01:30 Two KRIMI 10 bell.oga",
                                     "2026-12-16 20:15 01:30 One Krimi 10 bell.oga",
                                 }));
    }

    void aRuleForOneChannel()
    {
        // Giving a channel id and name limits the rule to Two, so only the 22:00 KRIMI showing on
        // Dec 15 is reminded. The empty sound gives the trailing space after the 5.
        m_follows->addRule({0, QStringLiteral("Krimi"), QStringLiteral("two.example.org"), QStringLiteral("Two"), 5, {}});
        importAndApply(QStringLiteral("follow-first.xml"));
        QCOMPARE(rows(*m_store), QStringList{"2026-12-15 22:00 01:30 Two KRIMI 5 "});
    }

    // The second guide overlaps the first by two days: nothing is reminded twice, the removed
    // reminder stays removed, the moved showing takes its reminder along unless the user
    // changed it, and the new day is added. A third pass over the same guide changes nothing.
    void twoOverlappingImports_data()
    {
        // editMoved decides whether the Dec 16 reminder gets a 30-minute lead before the second
        // import. Both rows expect one move, because an edit does not stop a reminder from
        // following its showing.
        QTest::addColumn<bool>("editMoved");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("moved");
        QTest::newRow("untouched reminder moves") << false
                                                  << QStringList{"2026-12-14 20:15 01:30 One Krimi 10 ",
                                                                 "2026-12-15 22:00 01:30 Two KRIMI 10 ",
                                                                 "2026-12-16 21:00 01:30 One Krimi 10 ",
                                                                 "2026-12-17 20:15 01:30 One Krimi 10 "}
                                                  << 1;
        QTest::newRow("edited reminder moves, keeping the user's lead") << true
                                               << QStringList{"2026-12-14 20:15 01:30 One Krimi 10 ",
                                                              "2026-12-15 22:00 01:30 Two KRIMI 10 ",
                                                              "2026-12-16 21:00 01:30 One Krimi 30 ",
                                                              "2026-12-17 20:15 01:30 One Krimi 10 "}
                                               << 1;
    }
    void twoOverlappingImports()
    {
        // The first import gives the same four reminders as firstImportRemindsEveryComingShowing,
        // in the same date order. That order is what makes first[1] and first[3] the Dec 15 and
        // Dec 16 showings on One.
        QFETCH(bool, editMoved);
        m_follows->addRule({0, QStringLiteral("Krimi"), {}, {}, 10, {}});
        importAndApply(QStringLiteral("follow-first.xml"));
        const QList<Reminder> first = m_store->allJustOnce();
        QCOMPARE(first.size(), 4);
        // Dec 15 on One is missing from both expected lists, so the second import must not bring
        // back a reminder the user deleted.
        m_store->remove(ReminderTable::JustOnce, first[1].id); // Dec 15 on One
        if (editMoved) {
            // Everything is copied from the stored reminder except the lead, which becomes 30. The
            // expected 21:00 row keeps that 30 after the move.
            ReminderFields edited{first[3].showName, first[3].channel, first[3].duration, first[3].startTime, 30, first[3].sound};
            m_store->update(ReminderTable::JustOnce, first[3].id, edited);
        }

        // At 08:00 on Dec 15 the Dec 14 showing is over. Its reminder stays in the store and is
        // not counted as created or moved.
        m_clock.set(QDateTime(QDate(2026, 12, 15), QTime(8, 0)));
        FollowReport report;
        importAndApply(QStringLiteral("follow-second.xml"), &report);
        // The one created reminder is the new Dec 17 day. The one move is the Dec 16 showing
        // shifting from 20:15 to 21:00.
        QCOMPARE(report.created, 1);
        QTEST(report.moved, "moved");
        QStringList now = rows(*m_store);
        // Sorted because a moved reminder need not keep its earlier place in the store's order.
        now.sort();
        QTEST(now, "expected");

        // Applying the same guide again must be a no-op: nothing is created and nothing is moved.
        importAndApply(QStringLiteral("follow-second.xml"), &report);
        QCOMPARE(report.created + report.moved, 0);
        // Going back to the first guide creates nothing, although Dec 15 on One is in it and its
        // reminder was removed. Moves are not checked here.
        importAndApply(QStringLiteral("follow-first.xml"), &report);
        QCOMPARE(report.created, 0);
    }

    // Guides imported one after the other, as programme lines (GuideFiles::guide), "--" between
    // two guides. A programme is found again by its title and episode number or episode title
    // within hours, on any channel; the latest import says where it is, and it never has two
    // reminders. The user's edit (a 30-minute lead on the first reminder) survives a move.
    void guideSequences_data()
    {
        // Each guide line is channel|local start|minutes|title, optionally followed by the episode
        // title, the episode number and a repeat/new mark, as the row names show.
        QTest::addColumn<QStringList>("guides");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("movedEdits");
        // Part 3 with episode number 0.2. on One. newsOne fills the same slot, so in the next
        // guide Krimi appears to have left One.
        const QString part3One = QStringLiteral("One|2026-12-16 20:15|90|Krimi|Part 3|0.2.");
        const QString newsOne = QStringLiteral("One|2026-12-16 20:15|90|News");
        // The same episode at the same time on Two replaces One's showing: one reminder, now on
        // Two. No edit was made, so movedEdits is 0.
        QTest::newRow("moves to another channel")
            << QStringList{part3One, "--", newsOne, "Two|2026-12-16 20:15|90|Krimi|Part 3|0.2."} << false
            << QStringList{"2026-12-16 20:15 01:30 Two Krimi 10 "} << 0;
        // The episode title is empty and only the number 0.2. matches. The move to Two and five
        // minutes later still counts as the same programme.
        QTest::newRow("to another channel and time, by episode number only")
            << QStringList{part3One, "--", "Two|2026-12-16 20:20|90|Krimi||0.2."} << false
            << QStringList{"2026-12-16 20:20 01:30 Two Krimi 10 "} << 0;
        // The second guide moves Part 2 from 22:30 to 22:35 and adds Part 4. That gives three
        // reminders: one moved, one unchanged and one new.
        QTest::newRow("rolling guide moves it five minutes")
            << QStringList{"One|2026-12-15 22:30|60|Krimi|Part 2", "One|2026-12-16 22:30|60|Krimi|Part 3", "--",
                           "One|2026-12-15 22:35|60|Krimi|Part 2", "One|2026-12-16 22:30|60|Krimi|Part 3",
                           "One|2026-12-17 22:30|60|Krimi|Part 4"}
            << false
            << QStringList{"2026-12-15 22:35 01:00 One Krimi 10 ", "2026-12-16 22:30 01:00 One Krimi 10 ",
                           "2026-12-17 22:30 01:00 One Krimi 10 "}
            << 0;
        // The third guide is the first one again, so the reminder goes back from 22:35 to 22:30.
        // Whatever was imported last decides where the programme is.
        QTest::newRow("an older guide imported again wins")
            << QStringList{"One|2026-12-15 22:30|60|Krimi|Part 2", "--", "One|2026-12-15 22:35|60|Krimi|Part 2", "--",
                           "One|2026-12-15 22:30|60|Krimi|Part 2"}
            << false << QStringList{"2026-12-15 22:30 01:00 One Krimi 10 "} << 0;
        // With edit set, the first reminder gets a 30-minute lead after the first guide. When it
        // moves from 22:00 to 21:30 it keeps that lead and is listed once in movedEdits.
        QTest::newRow("edited reminder takes the new time")
            << QStringList{"One|2026-12-16 22:00|60|Krimi|Part 5", "--", "One|2026-12-16 21:30|60|Krimi|Part 5"} << true
            << QStringList{"2026-12-16 21:30 01:00 One Krimi 30 "} << 1;
        // Part 1 on One and again on Two the next morning are two showings, each with its own
        // reminder. Importing the same pair again adds nothing.
        QTest::newRow("a rerun of the episode is a showing of its own")
            << QStringList{"One|2026-12-15 20:15|60|Krimi|Part 1", "Two|2026-12-16 07:00|60|Krimi|Part 1", "--",
                           "One|2026-12-15 20:15|60|Krimi|Part 1", "Two|2026-12-16 07:00|60|Krimi|Part 1"}
            << false << QStringList{"2026-12-15 20:15 01:00 One Krimi 10 ", "2026-12-16 07:00 01:00 Two Krimi 10 "} << 0;
        // Part 4 with number 0.3. is a different episode, so the Part 3 reminder on One stays
        // where it was and Part 4 gets a reminder of its own.
        QTest::newRow("another episode is not the moved one")
            << QStringList{part3One, "--", newsOne, "Two|2026-12-16 21:00|60|Krimi|Part 4|0.3."} << false
            << QStringList{"2026-12-16 20:15 01:30 One Krimi 10 ", "2026-12-16 21:00 01:00 Two Krimi 10 "} << 0;
        // Without episode data the programme is found by title on the same channel. It moves from
        // 20:15 to 21:45 on One.
        QTest::newRow("without episodes, moves on its channel")
            << QStringList{"One|2026-12-16 20:15|90|Krimi", "--", newsOne, "One|2026-12-16 21:45|60|Krimi"} << false
            << QStringList{"2026-12-16 21:45 01:00 One Krimi 10 "} << 0;
        // A shift from 20:15 to 09:00 the next day, 12 h 45 min later, is not taken as a move. The
        // old reminder stays and the new time gets a second one.
        QTest::newRow("moved beyond the window is another showing")
            << QStringList{part3One, "--", newsOne, "One|2026-12-17 09:00|90|Krimi|Part 3|0.2."} << false
            << QStringList{"2026-12-16 20:15 01:30 One Krimi 10 ", "2026-12-17 09:00 01:30 One Krimi 10 "} << 0;
    }
    void guideSequences()
    {
        // The report keeps only the last apply's counts, so movedEdits describes the final guide.
        QFETCH(QStringList, guides);
        QFETCH(bool, edit);
        m_follows->addRule({0, QStringLiteral("Krimi"), {}, {}, 10, {}});
        const QString file = m_dir->filePath(QStringLiteral("guide.xml"));
        FollowReport report;
        bool first = true;
        // The lines are joined with newlines and split at "\n--\n", one chunk per guide: {a, "--",
        // b} becomes "a\n--\nb" and then "a" and "b". Every guide overwrites the same file before
        // it is imported.
        for (const QString &guide : guides.join(QLatin1Char('\n')).split(QStringLiteral("\n--\n"))) {
            QVERIFY(GuideFiles::write(file, GuideFiles::guide(guide.split(QLatin1Char('\n')))));
            const std::atomic_bool cancelled = false;
            ListingImport::importGuide(file, m_listingFile, {}, {}, cancelled);
            m_listing->reload();
            report = SeriesFollower(*m_follows, *m_store).apply(*m_listing, m_clock.now());
            // The edit is made only after the first guide's apply, so every later apply sees a
            // reminder the user has changed.
            if (first && edit) {
                const Reminder r = m_store->allJustOnce().at(0);
                m_store->update(ReminderTable::JustOnce, r.id, {r.showName, r.channel, r.duration, r.startTime, 30, r.sound});
            }
            first = false;
        }
        QStringList now = rows(*m_store);
        now.sort();
        QTEST(now, "expected");
        QTEST(int(report.movedEdits.size()), "movedEdits");
        if (edit) {
            // from and to are local times in the zone set by initTestCase: the showing moved from
            // 22:00 to 21:30.
            QCOMPARE(report.movedEdits.at(0).from, QDateTime(QDate(2026, 12, 16), QTime(22, 0)));
            QCOMPARE(report.movedEdits.at(0).to, QDateTime(QDate(2026, 12, 16), QTime(21, 30)));
        }
    }

    // A late change to a showing already on air moves its record, not its reminder, which has
    // alerted: the new start gets no second reminder.
    void aShowingOnAirThatMovesIsNotRemindedAgain()
    {
        m_follows->addRule({0, QStringLiteral("Krimi"), {}, {}, 10, {}});
        const QString file = m_dir->filePath(QStringLiteral("guide.xml"));
        const std::atomic_bool cancelled = false;
        QVERIFY(GuideFiles::write(file, GuideFiles::guide({"One|2026-12-14 22:30|60|Krimi|Part 2"})));
        ListingImport::importGuide(file, m_listingFile, {}, {}, cancelled);
        m_listing->reload();
        SeriesFollower(*m_follows, *m_store).apply(*m_listing, m_clock.now());
        // 22:32 is after the 22:30 start the reminder was made for, and before the new 22:35
        // start.
        m_clock.set(QDateTime(QDate(2026, 12, 14), QTime(22, 32)));
        // News now fills 22:00 to 22:30 and Krimi Part 2 starts at 22:35, which would count as a
        // move if the showing were not already on air.
        QVERIFY(GuideFiles::write(file, GuideFiles::guide({"One|2026-12-14 22:00|30|News", "One|2026-12-14 22:35|60|Krimi|Part 2"})));
        ListingImport::importGuide(file, m_listingFile, {}, {}, cancelled);
        m_listing->reload();
        const FollowReport report = SeriesFollower(*m_follows, *m_store).apply(*m_listing, m_clock.now());
        // Neither a new reminder nor a move, and the only row still shows 22:30.
        QCOMPARE(report.created + report.moved, 0);
        QCOMPARE(rows(*m_store), QStringList{"2026-12-14 22:30 01:00 One Krimi 10 "});
    }

    // "New episodes only" skips what the guide marks as shown before, and an episode the rule
    // reminded before, by its number or its title, also within one guide; "Around this time" keeps programmes within an hour of the
    // followed one's time of day, across midnight too.
    void ruleFilters_data()
    {
        QTest::addColumn<bool>("newOnly");
        QTest::addColumn<int>("timeOfDay");
        QTest::addColumn<QStringList>("expected");
        // The eight rows are in time order, the same order as the guide lines in ruleFilters. The
        // sorted result therefore lines up with these indices.
        const QStringList all{"2026-12-14 23:30 01:00 One Krimi 10 ", "2026-12-15 00:20 01:00 One Krimi 10 ",
                              "2026-12-15 10:00 01:00 Two Krimi 10 ", "2026-12-15 22:40 01:00 One Krimi 10 ",
                              "2026-12-16 20:15 01:00 One Krimi 10 ", "2026-12-17 20:15 01:00 One Krimi 10 ",
                              "2026-12-18 20:15 01:00 One Krimi 10 ", "2026-12-19 20:15 01:00 One Krimi 10 "};
        QTest::newRow("every showing") << false << -1 << all;
        // Dropped: all[2], Part 1 again by title; all[5], "part  6", which differs from Part 6
        // only in case and spacing; and all[6], marked as a repeat. all[3] has only the number
        // 0.2. and is kept, as is all[7], marked new.
        QTest::newRow("new episodes only") << true << -1 << QStringList{all[0], all[1], all[3], all[4], all[7]};
        // 23:30 is 1410 minutes. The rule keeps 00:20, 50 minutes later across midnight, and
        // 22:40, 50 minutes earlier. It drops 10:00 and every 20:15 showing, which are hours away.
        QTest::newRow("around 23:30") << false << 23 * 60 + 30 << QStringList{all[0], all[1], all[3]};
        // 20:00 is 1200 minutes. The four 20:15 showings are 15 minutes off and kept. 22:40 is 2 h
        // 40 min off and dropped.
        QTest::newRow("around 20:00") << false << 20 * 60 << QStringList{all[4], all[5], all[6], all[7]};
        // The time filter leaves all[4] to all[7]. New-only then drops all[5], the title rerun,
        // and all[6], the marked repeat.
        QTest::newRow("both") << true << 20 * 60 << QStringList{all[4], all[7]};
    }
    void ruleFilters()
    {
        QFETCH(bool, newOnly);
        QFETCH(int, timeOfDay);
        FollowRule rule{0, QStringLiteral("Krimi"), {}, {}, 10, {}};
        rule.newOnly = newOnly;
        // A negative timeOfDay turns the time filter off. Otherwise the value is minutes since
        // midnight.
        rule.aroundOnly = timeOfDay >= 0;
        rule.timeOfDay = timeOfDay;
        m_follows->addRule(rule);
        const QString file = m_dir->filePath(QStringLiteral("guide.xml"));
        QVERIFY(GuideFiles::write(file, GuideFiles::guide({
                                            "One|2026-12-14 23:30|60|Krimi|Part 1|0.0.",
                                            "One|2026-12-15 00:20|60|Krimi|Part 2",
                                            "Two|2026-12-15 10:00|60|Krimi|Part 1",   // rerun by title
                                            "One|2026-12-15 22:40|60|Krimi||0.2.",
                                            "One|2026-12-16 20:15|60|Krimi|Part 6|0.5.",
                                            "One|2026-12-17 20:15|60|Krimi|part  6",  // rerun by title
                                            "One|2026-12-18 20:15|60|Krimi|Part 7|0.6.|repeat",
                                            "One|2026-12-19 20:15|60|Krimi|Part 8|0.7.|new",
                                        })));
        const std::atomic_bool cancelled = false;
        ListingImport::importGuide(file, m_listingFile, {}, {}, cancelled);
        m_listing->reload();
        SeriesFollower(*m_follows, *m_store).apply(*m_listing, m_clock.now());
        QStringList now = rows(*m_store);
        now.sort();
        QTEST(now, "expected");
    }

    // An episode reminded by an earlier guide is not reminded again by a later one, although
    // its record's programme is long over.
    void newEpisodesOnlyRemembersEarlierGuides()
    {
        FollowRule rule{0, QStringLiteral("Krimi"), {}, {}, 10, {}};
        rule.newOnly = true;
        // The stored id is kept so the rule's options can be changed later in the test.
        const qint64 id = m_follows->addRule(rule);
        const QString file = m_dir->filePath(QStringLiteral("guide.xml"));
        const std::atomic_bool cancelled = false;
        QVERIFY(GuideFiles::write(file, GuideFiles::guide({"One|2026-12-14 20:15|60|Krimi|Part 1"})));
        ListingImport::importGuide(file, m_listingFile, {}, {}, cancelled);
        m_listing->reload();
        SeriesFollower(*m_follows, *m_store).apply(*m_listing, m_clock.now());
        // Six days later the second guide replaces the first in the listing. The Dec 14 programme
        // is gone from it, but its reminder stays in the store.
        m_clock.set(QDateTime(QDate(2026, 12, 20), QTime(12, 0)));
        QVERIFY(GuideFiles::write(file, GuideFiles::guide({"One|2026-12-21 20:15|60|Krimi|Part 1",
                                                           "One|2026-12-22 20:15|60|Krimi|Part 2"})));
        ListingImport::importGuide(file, m_listingFile, {}, {}, cancelled);
        m_listing->reload();
        SeriesFollower(*m_follows, *m_store).apply(*m_listing, m_clock.now());
        // Part 1 on Dec 21 is left out because the rule reminded it from the earlier guide. Only
        // Part 2 is added.
        QCOMPARE(rows(*m_store), (QStringList{"2026-12-14 20:15 01:00 One Krimi 10 ", "2026-12-22 20:15 01:00 One Krimi 10 "}));

        // Off again, the rerun is reminded at the next apply.
        m_follows->setRuleOptions(id, false, false);
        // No new import: the apply runs over the listing already loaded, and the one created
        // reminder is the Dec 21 Part 1.
        const FollowReport report = SeriesFollower(*m_follows, *m_store).apply(*m_listing, m_clock.now());
        QCOMPARE(report.created, 1);
    }

    // A showing the user already has a reminder for gets none from a Follow.
    void followSkipsCoveredShowings()
    {
        // This one-off reminder's title differs from the rule's only in case and a leading space,
        // and it still counts as covering the Dec 15 showing on One.
        m_store->insertJustOnce({QStringLiteral(" krimi"), QStringLiteral("One"), QTime(1, 30), QTime(20, 15), 5, {}},
                                QDate(2026, 12, 15));
        // Index 2 with a Monday-first week: 2026-12-14 is a Monday, so this covers the Wednesday
        // Dec 16 showing.
        std::array<bool, 7> wednesday{};
        wednesday[2] = true;
        m_store->insertWeekly({QStringLiteral("KRIMI"), QStringLiteral("One"), QTime(1, 30), QTime(20, 15), 5, {}}, wednesday);
        m_follows->addRule({0, QStringLiteral("Krimi"), QStringLiteral("one.example.org"), QStringLiteral("One"), 10, {}});
        FollowReport report;
        importAndApply(QStringLiteral("follow-first.xml"), &report);
        // The rule is limited to One, so only the three One showings count. Dec 15 and Dec 16 are
        // covered, and only Dec 14 gets a reminder.
        QCOMPARE(report.created, 1);
        QCOMPARE(report.covered, 2);
        // The reminder inserted first comes first, ahead of the new Dec 14 reminder.
        QCOMPARE(rows(*m_store), (QStringList{"2026-12-15 20:15 01:30 One  krimi 5 ", "2026-12-14 20:15 01:30 One Krimi 10 "}));
    }

    // Rules and records written by the earlier layout read with the options off.
    void tablesOfTheEarlierLayoutGainTheNewColumns()
    {
        // The follow store is released first so that a new one opens over the rewritten tables.
        m_follows.reset();
        // The rule table lacks the option columns and the record table lacks the episode key. The
        // record points at rule 1 and reminder 7.
        m_store->connection().execute(QStringLiteral(
            "DROP TABLE tblFollowRule; DROP TABLE tblFollowed;"
            "CREATE TABLE tblFollowRule(ID INTEGER PRIMARY KEY AUTOINCREMENT, Title TEXT NOT NULL, "
            "ChannelId TEXT NOT NULL DEFAULT '', ChannelName TEXT NOT NULL DEFAULT '', Remind INTEGER NOT NULL, "
            "Sound TEXT NOT NULL DEFAULT '');"
            "CREATE TABLE tblFollowed(ChannelId TEXT NOT NULL, StartUtc INTEGER NOT NULL, "
            "TitleKey TEXT NOT NULL, RuleID INTEGER, ReminderID INTEGER, ShowName TEXT, Channel TEXT, "
            "Duration TEXT, StartDate TEXT, StartTime TEXT, Remind INTEGER, Sound TEXT, "
            "PRIMARY KEY(ChannelId, StartUtc, TitleKey));"
            "INSERT INTO tblFollowRule(Title, Remind) VALUES('Krimi', 10);"
            "INSERT INTO tblFollowed VALUES('one.example.org', 1, 'krimi', 1, 7, 'Krimi', 'One', '01:30', "
            "'1970-01-01', '01:00', 10, '');"));
        m_follows = std::make_unique<FollowStore>(m_store->connection());
        const QList<FollowRule> rules = m_follows->rules();
        QCOMPARE(rules.size(), 1);
        QVERIFY(!rules[0].newOnly && !rules[0].aroundOnly);
        QCOMPARE(rules[0].timeOfDay, -1);
        const QList<FollowedProgramme> records = m_follows->followed();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].reminderId, qint64(7));
        QVERIFY(records[0].episodeKey.isEmpty());
        // Removing the rule also removes the record that named it as its RuleID.
        m_follows->removeRule(rules[0].id);
        QVERIFY(m_follows->followed().isEmpty());
    }

    // The tables live in the reminder file beside the reminders, which still opens as before.
    void rulesAreKeptInTheReminderFile()
    {
        // The title is padded with spaces; after the reopen it reads back as "Krimi".
        const qint64 id = m_follows->addRule({0, QStringLiteral("  Krimi "), QStringLiteral("one.example.org"), QStringLiteral("One"), 15, QStringLiteral("a.wav")});
        // Same title, differing only in case, on the same channel id: rejected with ListingError.
        QVERIFY_THROWS_EXCEPTION(ListingError, m_follows->addRule({0, QStringLiteral("KRIMI"), QStringLiteral("one.example.org"), {}, 5, {}}));
        // A title of only spaces is rejected.
        QVERIFY_THROWS_EXCEPTION(ListingError, m_follows->addRule({0, QStringLiteral("  "), {}, {}, 5, {}}));
        // The same title with no channel is accepted, which brings the count to two rules.
        m_follows->addRule({0, QStringLiteral("Krimi"), {}, {}, 5, {}});
        m_follows.reset();
        // reopen() hands back a different store, so m_store is updated before a new FollowStore is
        // built on its connection.
        m_store = &m_temp->reopen();
        m_follows = std::make_unique<FollowStore>(m_store->connection());
        const QList<FollowRule> rules = m_follows->rules();
        QCOMPARE(rules.size(), 2);
        QCOMPARE(rules[0].title, QStringLiteral("Krimi"));
        QCOMPARE(rules[0].channelName, QStringLiteral("One"));
        QCOMPARE(rules[0].remind, 15);
        m_follows->removeRule(id);
        QCOMPARE(m_follows->rules().size(), 1);
        // No rule has been applied, so no reminder exists.
        QVERIFY(m_store->allJustOnce().isEmpty());
    }

    // A file another program holds at start: the follow tables are made at their first use.
    void tablesOfAFileHeldAtStartComeAtFirstUse()
    {
        m_follows.reset();
        TempStore fresh(m_clock);
        // A second, separate connection to the same file holds it locked, in the part of another
        // program.
        std::unique_ptr<SqlCipherDatabase> tool = fresh.openRaw();
        tool->execute(QStringLiteral("BEGIN EXCLUSIVE"));
        // With a 10 ms lock deadline the first use fails quickly with ListingError instead of
        // waiting for the lock.
        fresh->connection().setLockDeadline(QDeadlineTimer(10));
        // Building the follow store while the file is locked does not throw; the tables are only
        // needed at first use.
        FollowStore follows(fresh->connection());
        QVERIFY_THROWS_EXCEPTION(ListingError, follows.rules());
        tool->execute(QStringLiteral("COMMIT"));
        // The deadline is cleared, so the second use waits for the lock as usual and creates the
        // tables.
        fresh->connection().setLockDeadline(std::nullopt);
        QVERIFY(follows.rules().isEmpty());
        QVERIFY(follows.addRule({0, QStringLiteral("Krimi"), {}, {}, 5, {}}) > 0);
    }
};

// The macro provides a main() with a core application and no GUI.
QTEST_GUILESS_MAIN(tst_SeriesFollower)
#include "tst_SeriesFollower.moc"
