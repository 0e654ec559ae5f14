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
    QStringList list;
    for (const Reminder &r : store.allJustOnce())
        list << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                    .arg(storedText(r.startDate), storedText(r.startTime), storedText(r.duration), r.channel, r.showName)
                    .arg(r.remind)
                    .arg(r.sound);
    return list;
}

} // namespace

class tst_SeriesFollower : public QObject
{
    Q_OBJECT

private:
    void importAndApply(const QString &fixture, FollowReport *report = nullptr)
    {
        const std::atomic_bool cancelled = false;
        ListingImport::importGuide(GuideFiles::fixture(fixture), m_listingFile, {}, {}, cancelled);
        m_listing->reload();
        const FollowReport r = SeriesFollower(*m_follows, *m_store).apply(*m_listing, m_clock.now());
        if (report)
            *report = r;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_listingFile;
    FakeClock m_clock;
    std::unique_ptr<TempStore> m_temp;
    ReminderStore *m_store = nullptr;
    std::unique_ptr<FollowStore> m_follows;
    std::unique_ptr<Listing> m_listing;

private slots:
    void initTestCase()
    {
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_listingFile = m_dir->filePath(QStringLiteral("listing.db"));
        m_clock.set(QDateTime(QDate(2026, 12, 14), QTime(12, 0)));
        m_temp = std::make_unique<TempStore>(m_clock);
        m_store = m_temp->get();
        m_follows = std::make_unique<FollowStore>(m_store->connection());
        m_listing = std::make_unique<Listing>(m_listingFile);
    }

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
        m_follows->addRule({0, QStringLiteral("krimi"), {}, {}, 10, QStringLiteral("bell.oga")});
        FollowReport report;
        importAndApply(QStringLiteral("follow-first.xml"), &report);
        QCOMPARE(report.created, 4);
        QCOMPARE(rows(*m_store), (QStringList{
                                     "2026-12-14 20:15 01:30 One Krimi 10 bell.oga",
                                     "2026-12-15 20:15 01:30 One Krimi 10 bell.oga",
                                     "2026-12-15 22:00 01:30 Two KRIMI 10 bell.oga",
                                     "2026-12-16 20:15 01:30 One Krimi 10 bell.oga",
                                 }));
    }

    void aRuleForOneChannel()
    {
        m_follows->addRule({0, QStringLiteral("Krimi"), QStringLiteral("two.example.org"), QStringLiteral("Two"), 5, {}});
        importAndApply(QStringLiteral("follow-first.xml"));
        QCOMPARE(rows(*m_store), QStringList{"2026-12-15 22:00 01:30 Two KRIMI 5 "});
    }

    // The second guide overlaps the first by two days: nothing is reminded twice, the removed
    // reminder stays removed, the moved showing takes its reminder along unless the user
    // changed it, and the new day is added. A third pass over the same guide changes nothing.
    void twoOverlappingImports_data()
    {
        QTest::addColumn<bool>("editMoved");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("moved");
        QTest::newRow("untouched reminder moves") << false
                                                  << QStringList{"2026-12-14 20:15 01:30 One Krimi 10 ",
                                                                 "2026-12-15 22:00 01:30 Two KRIMI 10 ",
                                                                 "2026-12-16 21:00 01:30 One Krimi 10 ",
                                                                 "2026-12-17 20:15 01:30 One Krimi 10 "}
                                                  << 1;
        QTest::newRow("edited reminder stays") << true
                                               << QStringList{"2026-12-14 20:15 01:30 One Krimi 10 ",
                                                              "2026-12-15 22:00 01:30 Two KRIMI 10 ",
                                                              "2026-12-16 20:15 01:30 One Krimi 30 ",
                                                              "2026-12-17 20:15 01:30 One Krimi 10 "}
                                               << 0;
    }
    void twoOverlappingImports()
    {
        QFETCH(bool, editMoved);
        m_follows->addRule({0, QStringLiteral("Krimi"), {}, {}, 10, {}});
        importAndApply(QStringLiteral("follow-first.xml"));
        const QList<Reminder> first = m_store->allJustOnce();
        QCOMPARE(first.size(), 4);
        m_store->remove(ReminderTable::JustOnce, first[1].id); // Dec 15 on One
        if (editMoved) {
            ReminderFields edited{first[3].showName, first[3].channel, first[3].duration, first[3].startTime, 30, first[3].sound};
            m_store->updateJustOnce(first[3].id, edited, first[3].startDate);
        }

        m_clock.set(QDateTime(QDate(2026, 12, 15), QTime(8, 0)));
        FollowReport report;
        importAndApply(QStringLiteral("follow-second.xml"), &report);
        QCOMPARE(report.created, 1);
        QTEST(report.moved, "moved");
        QStringList now = rows(*m_store);
        now.sort();
        QTEST(now, "expected");

        importAndApply(QStringLiteral("follow-second.xml"), &report);
        QCOMPARE(report.created + report.moved, 0);
        importAndApply(QStringLiteral("follow-first.xml"), &report);
        QCOMPARE(report.created, 0);
    }

    // The tables live in the reminder file beside the reminders, which still opens as before.
    void rulesAreKeptInTheReminderFile()
    {
        const qint64 id = m_follows->addRule({0, QStringLiteral("  Krimi "), QStringLiteral("one.example.org"), QStringLiteral("One"), 15, QStringLiteral("a.wav")});
        QVERIFY_THROWS_EXCEPTION(ListingError, m_follows->addRule({0, QStringLiteral("KRIMI"), QStringLiteral("one.example.org"), {}, 5, {}}));
        QVERIFY_THROWS_EXCEPTION(ListingError, m_follows->addRule({0, QStringLiteral("  "), {}, {}, 5, {}}));
        m_follows->addRule({0, QStringLiteral("Krimi"), {}, {}, 5, {}});
        m_follows.reset();
        m_store = &m_temp->reopen();
        m_follows = std::make_unique<FollowStore>(m_store->connection());
        const QList<FollowRule> rules = m_follows->rules();
        QCOMPARE(rules.size(), 2);
        QCOMPARE(rules[0].title, QStringLiteral("Krimi"));
        QCOMPARE(rules[0].channelName, QStringLiteral("One"));
        QCOMPARE(rules[0].remind, 15);
        m_follows->removeRule(id);
        QCOMPARE(m_follows->rules().size(), 1);
        QVERIFY(m_store->allJustOnce().isEmpty());
    }

    // A file another program holds at start: the follow tables are made at their first use.
    void tablesOfAFileHeldAtStartComeAtFirstUse()
    {
        m_follows.reset();
        TempStore fresh(m_clock);
        std::unique_ptr<SqlCipherDatabase> tool = fresh.openRaw();
        tool->execute(QStringLiteral("BEGIN EXCLUSIVE"));
        fresh->connection().setLockDeadline(QDeadlineTimer(10));
        FollowStore follows(fresh->connection());
        QVERIFY_THROWS_EXCEPTION(ListingError, follows.rules());
        tool->execute(QStringLiteral("COMMIT"));
        fresh->connection().setLockDeadline(std::nullopt);
        QVERIFY(follows.rules().isEmpty());
        QVERIFY(follows.addRule({0, QStringLiteral("Krimi"), {}, {}, 5, {}}) > 0);
    }
};

QTEST_GUILESS_MAIN(tst_SeriesFollower)
#include "tst_SeriesFollower.moc"
