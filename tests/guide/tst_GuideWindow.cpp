// SPDX-License-Identifier: GPL-3.0-or-later
// The guide's bell marks against reminders made by every route (typed, weekly, daily, from the
// listing, a followed series) and the showings they must not mark; Remind me on a marked
// programme offering to remove its reminder, undone through the list's removal history. A
// failed listing fetch shown in the open guide and in one opened later, until a fetch succeeds.
#include "guide/GuideData.h"
#include "guide/GuideHolder.h"
#include "guide/GuideView.h"
#include "guide/GuideWindow.h"
#include "listings/TvListings.h"
#include "schedule/DueCheck.h"
#include "store/RemovalHistory.h"
#include "support/FakeClock.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempStore.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Tatort's start in UTC, matching the first programme in guideText; the tests turn it into local
// time with toLocalTime, so the reminders they make and the times they check agree in any time
// zone.
const QDateTime tatortStart(QDate(2026, 12, 14), QTime(20, 15), Qt::UTC);

// Tatort 20:15 to 21:45 UTC on Monday 14 December, then Tagesthemen, on Das Erste.
const QByteArray guideText = R"(<?xml version="1.0" encoding="UTF-8"?>
<tv>
  <channel id="erste.example.org"><display-name>Das Erste</display-name></channel>
  <programme start="20261214201500 +0000" stop="20261214214500 +0000" channel="erste.example.org">
    <title>Tatort</title></programme>
  <programme start="20261214214500 +0000" stop="20261214221500 +0000" channel="erste.example.org">
    <title>Tagesthemen</title></programme>
</tv>
)";

// The ways marksFollowEveryRoute makes a reminder, one switch case each.
enum class Route { Typed, Weekly, Daily, FromListing, Followed };

// Polizeiruf at Tatort's time on another channel, for a guide imported while its series is followed.
const QByteArray secondGuideText = QByteArray(guideText).replace("</tv>", R"(
  <channel id="zwei.example.org"><display-name>Zwei</display-name></channel>
  <programme start="20261214201500 +0000" stop="20261214214500 +0000" channel="zwei.example.org">
    <title>Polizeiruf</title></programme>
</tv>)");

} // namespace

class tst_GuideWindow : public QObject
{
    Q_OBJECT

private:
    // Holds the configuration folder, the listing database and the guide files written by the
    // tests, and lives as long as the test object.
    QTemporaryDir m_dir;
    // Noon UTC on Tatort's day, in local time, so Tatort is still ahead when a test starts;
    // savedLateAlertsAtOnce moves the clock to just before the show.
    FakeClock m_clock{QDateTime(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC).toLocalTime()};
    // Made fresh in init for each test and reset in cleanup.
    std::unique_ptr<TempStore> m_temp;
    // Built on m_temp's store, so cleanup resets it before m_temp.
    std::unique_ptr<TvListings> m_listings;

    // Only the name, channel, start and alert lead differ between tests; the other fields are
    // always QTime(1, 30) and an empty string.
    ReminderFields fields(const QString &name, const QString &channel, const QTime &start, int remind) const
    {
        return ReminderFields{name, channel, QTime(1, 30), start, remind, QString()};
    }
    // Reminders are inserted and compared in local time, so every test goes through this rather
    // than through the UTC value.
    static QDateTime localStart() { return tatortStart.toLocalTime(); }

private slots:
    void init()
    {
        // Set before the store and listings are built, so any configuration they write lands in
        // the temporary folder and not in the user's.
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toUtf8());
        m_temp = std::make_unique<TempStore>(m_clock);
        m_listings = std::make_unique<TvListings>(m_temp->store(), m_clock, m_dir.filePath(QStringLiteral("listing.db")));
        QFile guide(m_dir.filePath(QStringLiteral("guide.xml")));
        QVERIFY(guide.open(QIODevice::WriteOnly) && guide.write(guideText) == guideText.size());
        guide.close();
        // The spy is made before importFile so it cannot miss importFinished; the import reports
        // Started and finishes later, and the wait gives it up to thirty seconds.
        QSignalSpy finished(m_listings.get(), &TvListings::importFinished);
        QCOMPARE(m_listings->importFile(guide.fileName()), TvListings::ImportRequest::Started);
        QVERIFY(finished.wait(30000));
    }
    void cleanup()
    {
        // The listings are reset first because they hold a reference to the temporary store.
        m_listings.reset();
        m_temp.reset();
    }

    // A row should be marked only when the title matches (ignoring case and surrounding blanks),
    // the channel and the start minute are exact, the alert lead is not zero and, for a weekly
    // reminder, the weekday is right.
    void marksFollowEveryRoute_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<int>("minutesLater");
        QTest::addColumn<int>("remind");
        QTest::addColumn<int>("weekday"); // of a weekly or daily reminder, 0 = Monday
        QTest::addColumn<bool>("marked");
        // dayOfWeek counts Monday as 1, so subtracting 1 gives the 0 = Monday index. It is taken
        // from the local date, so in a zone where 20:15 UTC already falls on Tuesday it holds
        // Tuesday's index, and the weekly rows still land on Tatort's local day.
        const int monday = localStart().date().dayOfWeek() - 1;
        QTest::newRow("typed, other case and blanks") << Route::Typed << "  TATORT " << "Das Erste" << 0 << 5 << 0 << true;
        QTest::newRow("typed without an alert") << Route::Typed << "Tatort" << "Das Erste" << 0 << 0 << 0 << false;
        QTest::newRow("typed a minute later") << Route::Typed << "Tatort" << "Das Erste" << 1 << 5 << 0 << false;
        QTest::newRow("typed on another channel") << Route::Typed << "Tatort" << "ZDF" << 0 << 5 << 0 << false;
        QTest::newRow("typed, another show") << Route::Typed << "Tatort extra" << "Das Erste" << 0 << 5 << 0 << false;
        QTest::newRow("weekly on its weekday") << Route::Weekly << "tatort" << "Das Erste" << 0 << 10 << monday << true;
        // The % 7 wraps the day after Sunday (6) round to 0.
        QTest::newRow("weekly on another weekday") << Route::Weekly << "Tatort" << "Das Erste" << 0 << 10 << (monday + 1) % 7 << false;
        QTest::newRow("daily") << Route::Daily << "Tatort" << "Das Erste" << 0 << 5 << monday << true;
        // The listing and follow routes take the title and channel from the listing itself, so
        // name and channel are left empty.
        QTest::newRow("from the listing") << Route::FromListing << "" << "" << 0 << 5 << 0 << true;
        QTest::newRow("a followed series") << Route::Followed << "" << "" << 0 << 5 << 0 << true;
    }
    void marksFollowEveryRoute()
    {
        QFETCH(Route, route);
        QFETCH(QString, name);
        QFETCH(QString, channel);
        QFETCH(int, minutesLater);
        QFETCH(int, remind);
        QFETCH(int, weekday);
        QFETCH(bool, marked);
        // With minutesLater 1 the start is one minute after Tatort's, which must not be marked.
        const QTime start = localStart().time().addSecs(minutesLater * 60);
        ReminderStore &store = m_temp->store();
        // value(0) gives an empty entry when the search finds nothing, and the next comparison
        // then fails.
        const ListingEntry tatort = m_listings->listing().search(ListingQuery{QStringLiteral("tatort"), {}, {}, 1, {}, {}}).entries.value(0);
        QCOMPARE(tatort.title, QStringLiteral("Tatort"));
        switch (route) {
        case Route::Typed:
            store.insertJustOnce(fields(name, channel, start, remind), localStart().date());
            break;
        case Route::Weekly: {
            // Value-initialised to all false; only the row's weekday is turned on.
            std::array<bool, 7> days{};
            days[static_cast<std::size_t>(weekday)] = true;
            store.insertWeekly(fields(name, channel, start, remind), days);
            break;
        }
        case Route::Daily:
            store.insertDaily(fields(name, channel, start, remind), weekday);
            break;
        case Route::FromListing:
            m_listings->remindOnce(tatort, ReminderChoice{remind, QString()});
            break;
        case Route::Followed: {
            FollowRule rule;
            rule.title = QStringLiteral("Tatort");
            rule.channelId = QStringLiteral("erste.example.org");
            rule.channelName = QStringLiteral("Das Erste");
            rule.remind = remind;
            // The imported guide holds one Tatort on Das Erste, so following it creates exactly
            // one reminder.
            QCOMPARE(m_listings->follow(rule).created, 1);
            break;
        }
        }

        // The guide's data is checked without a window. Its channels and day are set and its marks
        // are reloaded after the reminder for this row has been made.
        GuideData data(m_listings->listing(), store);
        data.setChannels(m_listings->listing().channels());
        data.setDay(localStart().date());
        data.reloadMarks();
        // Row 0 is Das Erste, the only channel, holding Tatort and then Tagesthemen.
        const QList<GuideCell> &cells = data.cells(0);
        QCOMPARE(cells.size(), 2);
        QCOMPARE(data.marked(0, cells.at(0)), marked);
        QVERIFY(!data.marked(0, cells.at(1))); // Tagesthemen is never marked
    }

    // A reminder made from the guide after its alert minute (three minutes before the show, with
    // the default lead of five) alerts at the due check's next tick, not at the next minute, and
    // the status line says it alerts now; an import that applies a follow rule likewise.
    void savedLateAlertsAtOnce_data()
    {
        // The route is a string that the test compares in its if chain; "alerted" is the show the
        // due check must report.
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("alerted");
        QTest::addColumn<QString>("status");
        QTest::newRow("remind me") << "remind me" << "Tatort" << "Saved Tatort: %1, alert now";
        QTest::newRow("every week") << "every week" << "Tatort" << "Saved Tatort: %1, alert now";
        QTest::newRow("follow") << "follow" << "Tatort" << "Following Tatort: 1 reminder, %1, alert now";
        QTest::newRow("undo") << "undo" << "Tatort" << "Saved Tatort: %1, alert now";
        // The status is left empty so the status line is not checked for an import.
        QTest::newRow("import") << "import" << "Polizeiruf" << "";
    }
    void savedLateAlertsAtOnce()
    {
        QFETCH(QString, route);
        QFETCH(QString, alerted);
        QFETCH(QString, status);
        // 20:12 in Tatort's terms: with a lead of five the alert minute, 20:10, has already passed
        // when the reminder is saved.
        m_clock.set(localStart().addSecs(-3 * 60));
        ReminderStore &store = m_temp->store();
        RemovalHistory history(&store);
        if (route == QLatin1String("undo")) {
            // For the undo route the reminder is made and then removed through the history, so
            // undoRemove in the window brings it back late.
            const qint64 id = store.insertJustOnce(fields(QStringLiteral("Tatort"), QStringLiteral("Das Erste"),
                                                          localStart().time(), 5),
                                                   localStart().date());
            history.remove(ReminderTable::JustOnce, id);
        } else if (route == QLatin1String("import")) {
            // A follow rule with no channel. The current guide has no Polizeiruf, so it creates
            // nothing until the second guide is imported.
            FollowRule rule;
            rule.title = QStringLiteral("Polizeiruf");
            rule.remind = 5;
            QCOMPARE(m_listings->follow(rule).created, 0);
        }
        QStringList alerts;
        // Collects the show name of each reminder the due check alerts.
        DueCheck check(&store, [&alerts](const Reminder &r) { alerts << r.showName; });
        // This tick comes before the reminder exists, so any alert later has to come from the
        // reminder saved late.
        check.tick(m_clock.now());
        GuideWindow window(*m_listings, store, &history);
        window.showGuide();

        if (route == QLatin1String("remind me")) {
            window.remindOnce();
        } else if (route == QLatin1String("every week")) {
            window.remindWeekly();
        } else if (route == QLatin1String("follow")) {
            window.followSelected();
        } else if (route == QLatin1String("undo")) {
            window.undoRemove();
        } else {
            QFile guide(m_dir.filePath(QStringLiteral("second.xml")));
            QVERIFY(guide.open(QIODevice::WriteOnly) && guide.write(secondGuideText) == secondGuideText.size());
            guide.close();
            QSignalSpy finished(m_listings.get(), &TvListings::importFinished);
            m_listings->importFile(guide.fileName());
            QVERIFY(finished.wait(30000));
        }
        // Saving alone does not alert; the alert has to wait for the next tick.
        QVERIFY(alerts.isEmpty());
        // A tick five seconds later, well inside the same minute, must already alert exactly once.
        check.tick(m_clock.now().addSecs(5));
        QCOMPARE(alerts, QStringList{alerted});
        // A tick a minute later must not alert a second time.
        check.tick(m_clock.now().addSecs(60));
        QCOMPARE(alerts.size(), 1);
        if (!status.isEmpty()) {
            const QString shown = window.findChild<QLabel *>(QStringLiteral("lblGuideStatus"))->text();
            // The expected status is filled with Tatort's local start in the same ddd d MMM HH:mm
            // format.
            QCOMPARE(shown, status.arg(QLocale().toString(localStart(), QStringLiteral("ddd d MMM HH:mm"))));
        }
    }

    void remindOnAMarkedProgrammeOffersRemovalAndUndo()
    {
        RemovalHistory history(m_temp->get());
        GuideWindow window(*m_listings, m_temp->store(), &history);
        // Made before any action, so it counts every remindersChanged that follows.
        QSignalSpy changed(&window, &GuideWindow::remindersChanged);
        auto *nowNext = window.findChild<GuideView *>(QStringLiteral("guideNowNext"));
        window.showGuide();
        // At noon nothing is on: now and next selects what comes next, Tatort.
        QVERIFY(nowNext && nowNext->selection());
        QCOMPARE(nowNext->selection()->cell.title, QStringLiteral("Tatort"));
        // Records each message box and gives it the set answer, No to begin with.
        MessageBoxRecorder boxes(MessageBox::Answer::No);

        // No reminder exists yet, so none is asked about: one just-once reminder is saved and the
        // cell's name ends with ", reminder set".
        window.remindOnce();
        QCOMPARE(m_temp->store().allJustOnce().size(), 1);
        QVERIFY(boxes.shown().isEmpty());
        QVERIFY(nowNext->cellName(0, nowNext->selection()->cell).endsWith(QStringLiteral(", reminder set")));

        window.remindOnce(); // asked, and No keeps it
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.shown().at(0).kind, MessageBox::Kind::Question);
        QCOMPARE(m_temp->store().allJustOnce().size(), 1);

        boxes.setAnswer(MessageBox::Answer::Yes);
        window.remindOnce();
        QCOMPARE(m_temp->store().allJustOnce().size(), 0);
        QVERIFY(history.canUndo());
        // The spy has seen one signal after a save and a removal, so here only the removal emitted
        // it.
        QCOMPARE(changed.size(), 1);
        QVERIFY(!nowNext->cellName(0, nowNext->selection()->cell).contains(QStringLiteral("reminder set")));

        // Undoing brings the reminder, the signal and the mark back.
        window.undoRemove();
        QCOMPARE(m_temp->store().allJustOnce().size(), 1);
        QCOMPARE(changed.size(), 2);
        QVERIFY(nowNext->cellName(0, nowNext->selection()->cell).endsWith(QStringLiteral(", reminder set")));
    }

    // The guide is told of each fetch's end as the listing source signals it; closing the guide
    // deletes its window, and the next one shows the failure still standing.
    void aFetchFailureShowsUntilAFetchSucceeds()
    {
        RemovalHistory history(m_temp->get());
        GuideHolder holder(*m_listings, m_temp->store(), &history, [] { return ReminderChoice{}; });
        // Counts requests for the listing source made from the window's button.
        QSignalSpy source(&holder, &GuideHolder::listingSourceRequested);
        // Gives the fetch label's text only while its bar is visible, and an empty string
        // otherwise.
        const auto shown = [&holder]() -> QString {
            auto *bar = holder.window()->findChild<QWidget *>(QStringLiteral("barGuideFetch"));
            return bar->isVisible() ? bar->findChild<QLabel *>(QStringLiteral("lblGuideFetch"))->text() : QString();
        };
        // The QPointer becomes null once the closed window is deleted; QTRY_VERIFY keeps the event
        // loop running until that happens, and then the holder must have no window before a new
        // one is opened.
        const auto closeAndReopen = [&holder] {
            QPointer<GuideWindow> old = holder.window();
            QVERIFY(old->close());
            QTRY_VERIFY(!old);
            QVERIFY(!holder.window());
            holder.open();
        };

        holder.fetchFinished(false, QStringLiteral("The grabber ended with status 2.\nLine 1: no route to host"));
        holder.open();
        QCOMPARE(shown(), QStringLiteral("TV listing not fetched: The grabber ended with status 2."));
        // Clicking the bar's button asks for the listing source once.
        QTest::mouseClick(holder.window()->findChild<QPushButton *>(QStringLiteral("btnGuideListingSource")), Qt::LeftButton);
        QCOMPARE(source.size(), 1);

        holder.fetchFinished(false, QString()); // cancelled: the failure stands
        closeAndReopen();
        QCOMPARE(shown(), QStringLiteral("TV listing not fetched: The grabber ended with status 2."));
        // A successful fetch hides the bar in the open window.
        holder.fetchFinished(true, QString());
        QCOMPARE(shown(), QString());
        // A newer failure replaces the shown message.
        holder.fetchFinished(false, QStringLiteral("The grabber took too long."));
        QCOMPARE(shown(), QStringLiteral("TV listing not fetched: The grabber took too long."));
        // The success clears the failure, so the window opened next shows no bar.
        holder.fetchFinished(true, QString());
        closeAndReopen();
        QCOMPARE(shown(), QString());
    }
};

// A full GUI application is needed because the tests build and click widgets.
QTEST_MAIN(tst_GuideWindow)
#include "tst_GuideWindow.moc"
