// SPDX-License-Identifier: GPL-3.0-or-later
#include "alerts/ShowAlert.h"
#include "support/FakeDesktop.h"
#include "support/FakeTicks.h"
#include "popup/FakeWindowTimer.h"
#include "popup/PopUpMessage.h"
#include "popup/PopUpMessages.h"
#include "popup/frmPopUpMessage.h"
#include "support/FakeClock.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// Lets the snooze test read a Reminder back out of a QSignalSpy argument with value<Reminder>().
Q_DECLARE_METATYPE(Reminder)

namespace {

// Fake desktop, tick source and window timers. The alert is declared last, so it is built after
// them and destroyed before them.
struct Rig
{
    FakeDesktop desktop;
    FakeTicks ticks;
    FakeWindowTimer timers;
    // Read through the lambda each time the alert asks, so a value set after construction still
    // counts.
    bool boxTicked = false;
    ShowAlert alert{[this] { return boxTicked; }};

    Rig()
    {
        // Each screen saver request says how many popups the alert's manager held at that moment.
        desktop.screenSaverNote = [this] {
            return QStringLiteral(" with %1 popups").arg(alert.mobjPopups() ? alert.mobjPopups()->Count() : 0);
        };
    }

    // Deletes the objects left to deleteLater, so no popup window outlives the test that made it.
    ~Rig() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Arguments are show name, channel, start, duration and sound. Passing an empty sound gives a
    // popup without one.
    void news(const QString &sound = QStringLiteral("bell.oga"))
    {
        alert.showPopup(QStringLiteral("evening news"), QStringLiteral("7"), QStringLiteral("21:30"),
                        QStringLiteral("00:30"), sound);
    }

    // Each step adds 30 to the fake tick counter and then fires the due window timers once, so
    // tick(20) advances the counter by 600.
    void tick(int count)
    {
        for (int n = 0; n < count; ++n) {
            ticks.now += 30;
            timers.tick();
        }
    }
};

} // namespace

// Drives ShowAlert against fake desktop, ticks and timers, and checks the popups its manager holds
// and their windows.
class tst_ShowAlert : public QObject
{
    Q_OBJECT

private slots:
    void screenSaverStep_data()
    {
        QTest::addColumn<bool>("boxTicked");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QStringList>("requests");
        // Only a ticked box with a running screen saver leads to a stop request.
        QTest::newRow("ticked, running") << true << true << QStringList{"stop with 0 popups"};
        QTest::newRow("ticked, not running") << true << false << QStringList{};
        QTest::newRow("unticked, running") << false << true << QStringList{};
        QTest::newRow("unticked, not running") << false << false << QStringList{};
    }

    void screenSaverStep()
    {
        QFETCH(bool, boxTicked);
        QFETCH(bool, running);
        QFETCH(QStringList, requests);
        Rig rig;
        rig.boxTicked = boxTicked;
        rig.desktop.screenSaverRunning = running;
        rig.news();
        QCOMPARE(rig.desktop.screenSaverRequests, requests);
        QCOMPARE(rig.desktop.screenSaverQuestions, 1); // asked even when the box is unticked
        QVERIFY(rig.alert.mobjPopups());
        QCOMPARE(rig.alert.mobjPopups()->Count(), 1); // the popup comes either way
    }

    void messageShowsTheShow()
    {
        Rig rig;
        QSignalSpy alerted(&rig.alert, &ShowAlert::alerted);
        rig.news();
        QCOMPARE(alerted.size(), 1);
        // Items are numbered from 1.
        const auto popup = rig.alert.mobjPopups()->Item(1);
        QCOMPARE(popup->Caption, QStringLiteral("evening news"));
        // The three lines are joined with CR LF in the stored message.
        QCOMPARE(popup->Message, QStringLiteral("Channel: 7\r\nStarts: 21:30\r\nDuration: 00:30"));
        QVERIFY(!popup->Clickable);
        QVERIFY(popup->Sticky);
        QCOMPARE(popup->WavFile, QStringLiteral("bell.oga"));
        QCOMPARE(popup->Logo.size(), QSize(37, 30));

        // Once the window is up, the label holds the same three lines split on plain newlines,
        // with no carriage return left.
        rig.tick(20);
        const auto *text = popup->Window()->findChild<QLabel *>(QStringLiteral("lblMessage"));
        QVERIFY(text);
        QCOMPARE(text->text().split(QLatin1Char('\n')), (QStringList{"Channel: 7", "Starts: 21:30", "Duration: 00:30"}));
        QVERIFY(popup->Window()->isVisible());
        rig.tick(400); // sticky: still out long after the show delay
        QCOMPARE(rig.alert.mobjPopups()->Count(), 1);
    }

    // A reminder made from a TV guide names its episode after the show.
    void theEpisodeTitleFollowsTheName()
    {
        Rig rig;
        // A reminder with an episode title. The caption joins the show name and the title with an
        // en dash.
        Reminder tatort;
        tatort.showName = QStringLiteral("Tatort");
        tatort.episodeTitle = QStringLiteral("Die Musik stirbt zuletzt");
        tatort.channel = QStringLiteral("Das Erste");
        tatort.startTime = QTime(20, 15);
        tatort.duration = QTime(1, 30);
        // This overload takes the reminder and its start moment instead of five strings.
        rig.alert.showPopup(tatort, QDateTime(QDate(2026, 12, 14), QTime(20, 15)));
        QCOMPARE(rig.alert.mobjPopups()->Item(1)->Caption, QStringLiteral("Tatort – Die Musik stirbt zuletzt"));
    }

    void emptyTextsKeepTheirLines()
    {
        Rig rig;
        // Empty inputs still keep every "label: " line, and an empty sound leaves WavFile empty.
        rig.alert.showPopup(QString(), QString(), QString(), QString(), QString());
        const auto popup = rig.alert.mobjPopups()->Item(1);
        QCOMPARE(popup->Message, QStringLiteral("Channel: \r\nStarts: \r\nDuration: "));
        QVERIFY(popup->WavFile.isEmpty());
    }

    void alertsShareOneManagerAndStack()
    {
        Rig rig;
        QSignalSpy alerted(&rig.alert, &ShowAlert::alerted);
        rig.news();
        // Kept to prove that the second alert reuses this manager instead of making a new one.
        PopUpMessages *manager = rig.alert.mobjPopups();
        rig.tick(5);
        rig.alert.showPopup(QStringLiteral("late film"), QStringLiteral("Arte"), QStringLiteral("23:35"),
                            QStringLiteral("02:00"), QString());
        QCOMPARE(rig.alert.mobjPopups(), manager);
        QCOMPARE(manager->Count(), 2);
        QCOMPARE(alerted.size(), 2);
        // After 40 ticks both windows have taken their places on screen.
        rig.tick(40);
        const QRect first = manager->Item(1)->Window()->geometry();
        const QRect second = manager->Item(2)->Window()->geometry();
        QCOMPARE(second.left(), first.left());
        QCOMPARE(second.bottom() + 1, first.top()); // right on top of the first, not over it
    }

    // A stored row's popup offers Snooze when its start is known; "Snooze all" reaches every such
    // popup, waiting ones included, and tells for each its show and start.
    void snoozeReachesEveryAlertWithAStart()
    {
        // Never passed on, yet the texts below match its time: a 21:22 start seen at 21:25:10
        // reads "started 3 minutes ago".
        FakeClock clock{QDateTime(QDate(2026, 12, 14), QTime(21, 25, 10))};
        Rig rig;
        QSignalSpy snoozed(&rig.alert, &ShowAlert::snoozed);
        Reminder news;
        news.id = 3;
        news.showName = QStringLiteral("evening news");
        news.startTime = QTime(21, 30);
        const QDateTime start(QDate(2026, 12, 14), QTime(21, 30));
        Reminder late = news;
        late.id = 4;
        late.showName = QStringLiteral("late film");
        // No popup exists yet, so nothing can be snoozed and the call returns false.
        QVERIFY(!rig.alert.snoozeAll(5));
        rig.alert.showPopup(news, start);
        late.startTime = QTime(21, 22);
        // The start is eight minutes before 21:30, that is 21:22, so this show has already begun.
        rig.alert.showPopup(late, start.addSecs(-8 * 60));
        QSignalSpy waitingChanged(&rig.alert, &ShowAlert::waitingChanged);
        rig.alert.mobjPopups()->setYPos(1900); // room for one: the second waits
        rig.tick(20);
        QCOMPARE(rig.alert.waitingAlerts(), QStringList({"late film"}));
        QCOMPARE(waitingChanged.count(), 1); // the tray tip follows at once
        // The news starts at 21:30 and can be snoozed. The late film has started, so it cannot.
        QVERIFY(rig.alert.mobjPopups()->Item(1)->Snoozable);
        QVERIFY(!rig.alert.mobjPopups()->Item(2)->Snoozable);
        QVERIFY(rig.alert.mobjPopups()->Item(2)->Message.contains(QStringLiteral("Starts: 21:22, started 3 minutes ago")));
        QVERIFY(rig.alert.hasSnoozable());

        // Snoozing closes the news popup. The room it frees lets the waiting late film in, which
        // empties the waiting list and fires waitingChanged a second time.
        QVERIFY(rig.alert.snoozeAll(5));
        rig.tick(20);
        QVERIFY(rig.alert.waitingAlerts().isEmpty());
        QCOMPARE(waitingChanged.count(), 2);
        QCOMPARE(snoozed.count(), 1);
        // The snoozed signal carries the reminder, its start and the snooze length in minutes.
        QCOMPARE(snoozed.at(0).at(0).value<Reminder>().id, 3);
        QCOMPARE(snoozed.at(0).at(1).toDateTime(), start);
        QCOMPARE(snoozed.at(0).at(2).toInt(), 5);
        // Only the late film is left, and it has already started.
        QVERIFY(!rig.alert.hasSnoozable());
        QVERIFY(!rig.alert.snoozeAll(5));
    }

    // One popup for every show missed: up to three named, the rest counted; no Snooze.
    void timeWords_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("words");
        // Minutes are counted between the minutes of the two times, ignoring seconds: 21:25:10 and
        // 21:25:59 both lie 5 minutes before 21:30.
        QTest::newRow("five minutes ahead") << "21:25:10" << "in 5 minutes";
        QTest::newRow("last second of the minute") << "21:25:59" << "in 5 minutes";
        QTest::newRow("one minute") << "21:29:00" << "in 1 minute";
        // Anywhere inside the start minute reads "starting now".
        QTest::newRow("its minute") << "21:30:40" << "starting now";
        QTest::newRow("one minute on") << "21:31:00" << "started 1 minute ago";
        QTest::newRow("an hour on") << "22:30:05" << "started 60 minutes ago";
    }
    // The second check crosses midnight: 23:58 to 00:02 of the next day is 4 minutes.
    void timeWords()
    {
        QFETCH(QString, now);
        QFETCH(QString, words);
        const QDate day(2026, 12, 14);
        QCOMPARE(ShowAlert::timeWords(QDateTime(day, QTime(21, 30)),
                                      QDateTime(day, QTime::fromString(now, QStringLiteral("HH:mm:ss")))),
                 words);
        // Over midnight by the calendar, not by the time of day.
        QCOMPARE(ShowAlert::timeWords(QDateTime(day.addDays(1), QTime(0, 2)), QDateTime(day, QTime(23, 58))),
                 QStringLiteral("in 4 minutes"));
    }

    // A popup on screen tells the time left as the clock moves on, in its text and its
    // description; Snooze leaves once the show starts; the line is never cut while the popup
    // has room.
    void wordsFollowTheClock()
    {
        // At 21:25:10, five minutes before the news starts.
        FakeClock clock{QDateTime(QDate(2026, 12, 14), QTime(21, 25, 10))};
        Rig rig;
        Reminder news;
        news.showName = QStringLiteral("evening news");
        news.channel = QStringLiteral("7");
        news.startTime = QTime(21, 30);
        news.duration = QTime(0, 30);
        const QDateTime start(QDate(2026, 12, 14), QTime(21, 30));
        rig.alert.showPopup(news, start);
        rig.tick(20);
        const auto popup = rig.alert.mobjPopups()->Item(1);
        QVERIFY(popup->Snoozable);
        const auto *text = popup->Window()->findChild<QLabel *>(QStringLiteral("lblMessage"));
        // The label may break lines, so its lines are joined with spaces before comparing.
        const auto shown = [&] { return text->text().split(QLatin1Char('\n')).join(QLatin1Char(' ')); };
        QCOMPARE(shown(), QStringLiteral("Channel: 7 Starts: 21:30, in 5 minutes Duration: 00:30"));
        const QList<QPair<QTime, QString>> steps{{QTime(21, 27, 0), "in 3 minutes"},
                                                 {QTime(21, 30, 0), "starting now"},
                                                 {QTime(21, 33, 0), "started 3 minutes ago"},
                                                 {QTime(21, 58, 0), "started 28 minutes ago"}};
        for (const auto &[time, words] : steps) {
            clock.set(QDateTime(start.date(), time));
            // Each step moves the clock and asks the alert to rewrite the text of every popup it
            // shows.
            rig.alert.followClock(clock.now());
            const QString line = QStringLiteral("Starts: 21:30, ") + words;
            QVERIFY2(popup->Message.contains(line), qPrintable(popup->Message));
            // The label may wrap between "Starts: 21:30" and the words, so the two parts are
            // looked for separately.
            QVERIFY2(shown().contains(line.section(QLatin1Char(','), 0, 0)) && shown().contains(words), qPrintable(shown()));
            // U+2026 is the ellipsis; its absence shows the line was not cut short.
            QVERIFY(!shown().contains(QChar(0x2026)));
            QVERIFY(popup->Window()->accessibleDescription().contains(line));
            // At 21:30:00 the time is no longer before the start, so Snooze is already gone.
            QCOMPARE(popup->Snoozable, time < start.time());
            QCOMPARE(rig.alert.hasSnoozable(), time < start.time());
        }
    }

    void missedShowsShareOnePopup_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("message");
        QTest::newRow("one") << 1 << QStringLiteral("show 1, BBC One, Mon 21:01");
        QTest::newRow("three") << 3
                               << QStringLiteral("show 1, BBC One, Mon 21:01\nshow 2, BBC One, Mon 21:02\n"
                                                 "show 3, BBC One, Mon 21:03");
        // With more than three shows, two are named and a third line counts the rest: 5 gives two
        // names and "and 3 more".
        QTest::newRow("five") << 5
                              << QStringLiteral("show 1, BBC One, Mon 21:01\nshow 2, BBC One, Mon 21:02\nand 3 more");
    }
    void missedShowsShareOnePopup()
    {
        QFETCH(int, count);
        QFETCH(QString, message);
        Rig rig;
        QList<Reminder> shows;
        QList<QDateTime> starts;
        for (int n = 1; n <= count; ++n) {
            Reminder show;
            show.showName = QStringLiteral("show %1").arg(n);
            show.channel = QStringLiteral("BBC One");
            show.sound = QStringLiteral("bell%1.oga").arg(n);
            shows << show;
            // Show n starts at 21:0n on the Monday, which the message prints as "Mon 21:0n".
            starts << QDateTime(QDate(2026, 12, 14), QTime(21, n));
        }
        rig.alert.showMissed(shows, starts);
        QCOMPARE(rig.alert.mobjPopups()->Count(), 1);
        const std::shared_ptr<PopUpMessage> popup = rig.alert.mobjPopups()->Item(1);
        QCOMPARE(popup->Caption, QStringLiteral("Missed while away"));
        // CR LF is turned into LF so that the expected text can use single newlines.
        QCOMPARE(popup->Message.replace(QStringLiteral("\r\n"), QStringLiteral("\n")), message);
        // The popup plays the first show's sound.
        QCOMPARE(popup->WavFile, QStringLiteral("bell1.oga"));
        QVERIFY(!popup->Snoozable);
    }

    void eachPopupStartsFromTheWorkAreaAsItIsThen()
    {
        Rig rig;
        rig.news();
        rig.tick(25);
        PopUpMessages *manager = rig.alert.mobjPopups();
        QRect shown = manager->Item(1)->Window()->geometry();
        // With the fake desktop's first work area, the popup sits against the right edge at 1024
        // and the bottom at 738.
        QCOMPARE(shown.x() + shown.width(), 1024);
        QCOMPARE(shown.bottom() + 1, 738);

        // The panel grows and moves: the next alert keeps clear of it.
        manager->Item(1)->ClosePopUp();
        // The ticks let the closed popup leave the manager.
        rig.tick(25);
        QCOMPARE(manager->Count(), 0);
        // The next popup must read this smaller area when it is made, not keep the old one.
        rig.desktop.area = QRect(0, 0, 960, 700);
        rig.news();
        rig.tick(25);
        QCOMPARE(rig.alert.mobjPopups(), manager);
        shown = manager->Item(1)->Window()->geometry();
        QCOMPARE(shown.x() + shown.width(), 960);
        QCOMPARE(shown.bottom() + 1, 700);
    }

    // Titles show exactly as stored: marks, non-Latin scripts, and text that looks like markup.
    void titlesShowExactly()
    {
        Rig rig;
        const QStringList titles = {QStringLiteral("Grey's Anatomy"), QStringLiteral("Law & Order"), QStringLiteral("9-1-1"),
                                    QString::fromUtf8("Caf\u00e9 \u041d\u043e\u0432\u043e\u0441\u0442\u0438"),
                                    QStringLiteral("<i>x</i> &amp;")};
        for (const QString &title : titles)
            rig.alert.showPopup(title, QStringLiteral("7"), QStringLiteral("21:30"), QStringLiteral("00:30"), QString());
        rig.tick(40);
        for (int i = 0; i < titles.size(); ++i) {
            QWidget *window = rig.alert.mobjPopups()->Item(i + 1)->Window();
            const auto *caption = window->findChild<QLabel *>(QStringLiteral("lblCaption"));
            QCOMPARE(caption->text(), titles.at(i));
            // Plain-text format keeps "<i>" and "&amp;" shown as written instead of as markup.
            QCOMPARE(caption->textFormat(), Qt::PlainText);
            QCOMPARE(window->windowTitle(), titles.at(i));
        }
    }

    // At exit every popup goes at once.
    void closePopupsClosesThemAll()
    {
        Rig rig;
        rig.news();
        rig.tick(40);
        // QPointer becomes null if the window is deleted, so the check below covers both deletion
        // and hiding.
        QPointer<QWidget> window = rig.alert.mobjPopups()->Item(1)->Window();
        QVERIFY(window && window->isVisible());
        rig.alert.closePopups();
        // Closing all popups also drops the manager, so the pointer comes back null.
        QVERIFY(!rig.alert.mobjPopups());
        QVERIFY(!window || !window->isVisible());
    }
};

// Needs a full QApplication because the popups are widgets.
QTEST_MAIN(tst_ShowAlert)
#include "tst_ShowAlert.moc"
