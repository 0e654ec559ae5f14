// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/PopUpMessage.h"
#include "popup/PopUpMessages.h"
#include "popup/PopUpWindows.h"
#include "popup/frmPopUpMessage.h"
#include "popup/modFunctions.h"
#include "support/FakeDesktop.h"
#include "support/FakeTicks.h"
#include "popup/FakeWindowTimer.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// Converts with 15 twips per pixel, rounding to the nearest pixel: 11860 / 15 = 790.67 gives 791.
int px(int twips)
{
    return qRound(twips / 15.0);
}

// A manager on a fake 1024 x 738 pixel desktop whose timer and clock the test steps.
struct Rig
{
    FakeDesktop desktop;
    FakeTicks ticks;
    FakeWindowTimer timers;
    QStringList sounds;
    // Declared last, so the manager is built after the fakes and, by member order, destroyed
    // before them.
    PopUpMessages manager;

    Rig()
    {
        // Records each requested wav file instead of playing it, so tests can check which sounds
        // came, in what order and how many.
        manager.setSoundPlayer([this](const QString &wavFile) { sounds << wavFile; });
    }

    // Runs pending deferred deletes, such as windows the manager let go, while the fake desktop,
    // clock and timer still exist.
    ~Rig() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The clock advances before the timer fires, so each tick sees the new time. The 30 ms default
    // matches the default ScrollDelay.
    void tick(int count = 1, int ms = 30)
    {
        for (int n = 0; n < count; ++n) {
            ticks.now += ms;
            timers.tick();
        }
    }

    // The message uses CRLF line breaks. The returned pointer lets the test keep watching the
    // popup after the manager has taken it.
    std::shared_ptr<PopUpMessage> show(const QString &wavFile = QString())
    {
        auto popup = std::make_shared<PopUpMessage>();
        popup->Caption = QStringLiteral("Show");
        popup->Message = QStringLiteral("Channel: 7\r\nStarts: 21:30\r\nDuration: 00:30");
        popup->WavFile = wavFile;
        manager.Show(popup);
        return popup;
    }

    // The popup's window geometry, in pixels.
    static QRect geometry(const std::shared_ptr<PopUpMessage> &popup) { return popup->Window()->geometry(); }
};

} // namespace

class tst_PopUpMessages : public QObject
{
    Q_OBJECT

private slots:
    void defaultsComeFromTheWorkArea()
    {
        Rig rig;
        // 11860 + 3500 = 15360 = 1024 × 15, so a popup of default width ends at the right edge;
        // 11070 = 738 × 15 is the bottom of the work area.
        QCOMPARE(rig.manager.XPos(), 11860);
        QCOMPARE(rig.manager.YPos(), 11070);
        QCOMPARE(rig.manager.ShowDelay(), 3000);
        QCOMPARE(rig.manager.ScrollDelay(), 30);
        QCOMPARE(rig.manager.MovementIndex(), 5);
        QCOMPARE(rig.manager.MessageWidth(), 3500);
        QCOMPARE(rig.manager.MessageHeight(), 1900);
        // A popup that was never shown has no window handle and is not visible.
        const PopUpMessage popup;
        QVERIFY(!popup.Visible());
        QCOMPARE(popup.WindowHandle(), 0);
        QVERIFY(!popup.Sticky);
        QCOMPARE(popup.ForeColor, QColor(Qt::black));
    }

    void stacksFiveAndKeepsTheSixthWaiting()
    {
        Rig rig;
        QList<std::shared_ptr<PopUpMessage>> popups;
        for (int n = 1; n <= 6; ++n)
            popups << rig.show(QStringLiteral("sound%1.wav").arg(n));
        // Count includes popups that are still waiting for room. Item takes either a "K" plus
        // window handle key or a 1-based index, and gives null past the end.
        QCOMPARE(rig.manager.Count(), 6);
        QCOMPARE(rig.manager.Item(QStringLiteral("K%1").arg(popups[3]->WindowHandle())), popups[3]);
        QCOMPARE(rig.manager.Item(2), popups[1]);
        QCOMPARE(rig.manager.Item(7), nullptr);

        rig.tick();
        // First step: 95 twips, snapped down to 90, rising from the bottom of the work area.
        QCOMPARE(Rig::geometry(popups[0]), QRect(px(11860), px(11070 - 90), px(3500), px(90)));
        // A sound plays only when a popup first comes on screen, so the sixth, which has no room,
        // stays silent.
        QCOMPARE(rig.sounds, QStringList({"sound1.wav", "sound2.wav", "sound3.wav", "sound4.wav", "sound5.wav"}));

        // Twenty steps of 5% reach 100%. The full height is 1890, because 1900 twips snaps down to
        // a whole 126 pixels, and its top is 11070 - 1890 = 9180.
        rig.tick(19);
        QCOMPARE(popups[0]->ShownPercent(), 100);
        QCOMPARE(Rig::geometry(popups[0]), QRect(px(11860), px(9180), px(3500), px(1890)));
        // The second sits directly on the first: 9180 - 1890 = 7290.
        QCOMPARE(Rig::geometry(popups[1]).top(), px(7290));
        // Five popups take 5 × 1890 = 9450 twips, which fits under 11070, while a sixth would need
        // 11340, so it waits.
        QCOMPARE(Rig::geometry(popups[4]).top(), px(11070 - 5 * 1890));
        QVERIFY(popups[4]->Window()->isVisible());
        QVERIFY(!popups[5]->Window()->isVisible());
        QCOMPARE(popups[5]->ShownPercent(), 0);
        QCOMPARE(rig.sounds.size(), 5);
        // The newest popup on screen says one more waits; no other carries a note.
        QCOMPARE(rig.manager.Waiting(), QList<std::shared_ptr<PopUpMessage>>({popups[5]}));
        for (int n = 0; n < 6; ++n)
            QCOMPARE(popups[n]->MoreText(), n == 4 ? QStringLiteral("+1 more") : QString());
        const auto *note = popups[4]->Window()->findChild<QLabel *>(QStringLiteral("lblMore"));
        QVERIFY(note->isVisibleTo(popups[4]->Window()));
        QCOMPARE(note->text(), QStringLiteral("+1 more"));
        // The note must lie inside the popup window, not cut off at its bottom.
        QVERIFY(note->geometry().bottom() < popups[4]->Window()->height());

        // Twenty steps of 5% take the closed popup from 100% down to nothing, after which it
        // leaves the list.
        popups[2]->ClosePopUp();
        rig.tick(20);
        QVERIFY(!popups[2]->Visible());
        QCOMPARE(rig.manager.Count(), 5);
        QCOMPARE(rig.sounds.size(), 5);
        // The popups above slid down into the room it left.
        QCOMPARE(Rig::geometry(popups[3]).top(), px(11070 - 3 * 1890));

        // One more tick gives the waiting popup its room: its sound plays and the "+1 more" note
        // is cleared.
        rig.tick();
        QCOMPARE(rig.sounds.last(), QStringLiteral("sound6.wav"));
        QVERIFY(popups[5]->Window()->isVisible());
        QVERIFY(rig.manager.Waiting().isEmpty());
        QVERIFY(popups[4]->MoreText().isEmpty());
        QVERIFY(popups[4]->Window()->findChild<QLabel *>(QStringLiteral("lblMore"))->isHidden());
        rig.tick(19);
        // The sixth ends in the top slot, above the other four plus the one slot that has shifted.
        QCOMPARE(Rig::geometry(popups[5]), QRect(px(11860), px(11070 - 5 * 1890), px(3500), px(1890)));
    }

    void directionsPlaceAndStack_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("xPos");
        QTest::addColumn<int>("yPos");
        QTest::addColumn<QRect>("first");
        QTest::addColumn<QRect>("second");
        // Direction 0 grows up from YPos, 1 down from it, 2 left from XPos and 3 right from it.
        // All rectangles are in twips. For "down", YPos 307 snaps to the whole pixel at 300. For
        // the sideways rows, the width snaps from 3500 to 3495 (233 pixels) while the height keeps
        // 1900. For "left", the first popup starts at 15360 - 3495 = 11865.
        QTest::newRow("up") << 0 << 11860 << 11070 << QRect(11860, 9180, 3500, 1890) << QRect(11860, 7290, 3500, 1890);
        QTest::newRow("down") << 1 << 300 << 307 << QRect(300, 300, 3500, 1890) << QRect(300, 2190, 3500, 1890);
        QTest::newRow("left") << 2 << 15360 << 0 << QRect(11865, 0, 3495, 1900) << QRect(8370, 0, 3495, 1900);
        QTest::newRow("right") << 3 << 0 << 600 << QRect(0, 600, 3495, 1900) << QRect(3495, 600, 3495, 1900);
    }

    void directionsPlaceAndStack()
    {
        QFETCH(int, direction);
        QFETCH(int, xPos);
        QFETCH(int, yPos);
        QFETCH(QRect, first);
        QFETCH(QRect, second);
        Rig rig;
        rig.manager.setPopUpDirection(direction);
        rig.manager.setXPos(xPos);
        rig.manager.setYPos(yPos);
        const auto one = rig.show();
        const auto two = rig.show();
        // Twenty ticks bring both popups to 100%.
        rig.tick(20);
        const auto inPixels = [](const QRect &twips) {
            return QRect(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height()));
        };
        QCOMPARE(Rig::geometry(one), inPixels(first));
        QCOMPARE(Rig::geometry(two), inPixels(second));
    }

    // With steps of 7%, the percent goes 7, 14 … 98 and then stops at 100, not 105. On the way
    // down, 93 … 2 ends at 0, not -5.
    void unevenStepEndsExactlyAtFullAndNothing()
    {
        Rig rig;
        rig.manager.setMovementIndex(7);
        const auto popup = rig.show();
        QList<int> percents;
        for (int n = 0; n < 15; ++n) {
            rig.tick();
            percents << popup->ShownPercent();
        }
        QCOMPARE(percents.first(), 7);
        QCOMPARE(percents.at(13), 98);
        QCOMPARE(percents.last(), 100);
        QVERIFY(popup->FullyShown());

        // 3001 ms passes the 3000 ms ShowDelay, so leaving starts on this tick.
        rig.tick(1, 3001);
        QCOMPARE(popup->ShownPercent(), 93);
        rig.tick(13);
        QCOMPARE(popup->ShownPercent(), 2);
        QVERIFY(popup->Visible());
        rig.tick();
        QCOMPARE(popup->ShownPercent(), 0);
        QVERIFY(popup->Finished());
        QVERIFY(!popup->Visible());
        QCOMPARE(rig.manager.Count(), 0);
    }

    void popupLeavesOnlyWhenNothingHoldsIt_data()
    {
        QTest::addColumn<bool>("sticky");
        QTest::addColumn<bool>("bar");
        QTest::newRow("sticky") << true << false;
        QTest::newRow("unfinished bar") << false << true;
    }

    // Fifty seconds past ShowDelay the popup still shows in full, whether it is sticky or its bar
    // is at 50. Releasing the hold, by a close or by filling the bar, starts the leaving on the
    // next tick.
    void popupLeavesOnlyWhenNothingHoldsIt()
    {
        QFETCH(bool, sticky);
        QFETCH(bool, bar);
        Rig rig;
        auto popup = std::make_shared<PopUpMessage>();
        popup->Sticky = sticky;
        popup->ProgressBar = bar;
        // Set before Show, the value counts as an unfinished bar.
        popup->setValue(50);
        rig.manager.Show(popup);
        rig.tick(20);
        rig.tick(10, 5000);
        QCOMPARE(popup->ShownPercent(), 100);

        if (bar)
            popup->setValue(100);
        else
            popup->ClosePopUp();
        rig.tick();
        QCOMPARE(popup->ShownPercent(), 95);
    }

    void cursorHoldsOnlyAFullyShownPopup()
    {
        Rig rig;
        const auto popup = rig.show();
        // Resting on the bottom row of the stack while the popup grows changes nothing.
        rig.desktop.cursor = QPoint(px(11860) + 10, 737);
        rig.tick(20);
        QCOMPARE(popup->ShownPercent(), 100);

        rig.tick(1, 10000);
        rig.tick(1, 10000);
        QCOMPARE(popup->ShownPercent(), 100);
        const qint64 lastOver = rig.ticks.now;
        // While the cursor stays over it, ShownTick is reset to now - 1500, so once the cursor
        // leaves, 1500 ms remain of the 3000 ms delay.
        QCOMPARE(popup->ShownTick(), lastOver - 1500);

        rig.desktop.cursor = QPoint(-500, -500);
        rig.tick(1, 1500);
        // Exactly 1500 ms is not yet past the delay; one more millisecond starts the leaving.
        QCOMPARE(popup->ShownPercent(), 100);
        rig.tick(1, 1);
        QCOMPARE(popup->ShownPercent(), 95);

        // Back on a leaving popup: it goes on leaving.
        rig.desktop.cursor = QPoint(px(11860) + 10, 737);
        rig.tick();
        QCOMPARE(popup->ShownPercent(), 90);
    }

    void cursorOnTheRightAndBottomEdgeCounts()
    {
        Rig rig;
        const auto popup = rig.show();
        rig.tick(20);
        const QRect frame = popup->Window()->frameGeometry();
        // In QRect terms, x + width is one past the last pixel, yet a cursor there still counts as
        // over the popup; one pixel further it does not.
        rig.desktop.cursor = QPoint(frame.x() + frame.width(), frame.y() + frame.height());
        rig.tick(1, 5000);
        QCOMPARE(popup->ShownPercent(), 100);
        rig.desktop.cursor = QPoint(frame.x() + frame.width() + 1, frame.y());
        rig.tick(1, 5000);
        QCOMPARE(popup->ShownPercent(), 95);
    }

    // A close before the first tick removes the popup without a sound and without ever showing it,
    // and with no popups left the timer stops.
    void closeBeforeFirstTickLeavesSilently()
    {
        Rig rig;
        const auto popup = rig.show(QStringLiteral("bell.wav"));
        popup->ClosePopUp();
        rig.tick();
        QVERIFY(rig.sounds.isEmpty());
        QVERIFY(!popup->FullyShown());
        QVERIFY(!popup->Visible());
        QCOMPARE(rig.manager.Count(), 0);
        QCOMPARE(rig.timers.runningCount(), 0);
    }

    // The timer starts with the first Show, at the ScrollDelay of 30, stops when the list empties,
    // and starts again on the next Show.
    void timerRunsOnlyWhileThereArePopups()
    {
        Rig rig;
        QCOMPARE(rig.timers.starts, 0);
        const auto first = rig.show();
        QCOMPARE(rig.timers.runningCount(), 1);
        QCOMPARE(rig.timers.interval(rig.timers.runningIds().first()), 30);
        first->ClosePopUp();
        rig.tick();
        QCOMPARE(rig.timers.runningCount(), 0);

        rig.show();
        QCOMPARE(rig.timers.starts, 2);
        QCOMPARE(rig.timers.runningCount(), 1);
    }

    // Alerts stay until they are closed: once every popup on screen is fully shown the timer
    // stops (one waiting for room changes nothing), and a close starts it again until the
    // others have slid into place and the waiting one has come up.
    void timerStopsWhileEveryPopupIsHeldStill()
    {
        Rig rig;
        QList<std::shared_ptr<PopUpMessage>> popups;
        for (int n = 0; n < 6; ++n) {
            popups << std::make_shared<PopUpMessage>();
            popups.last()->Sticky = true;
            rig.manager.Show(popups.last());
        }
        // After 19 steps the popups are at 95% and still moving.
        rig.tick(19);
        QCOMPARE(rig.timers.runningCount(), 1);
        rig.tick();
        QCOMPARE(popups[4]->ShownPercent(), 100);
        QCOMPARE(rig.timers.runningCount(), 0);
        QCOMPARE(rig.manager.Waiting(), QList<std::shared_ptr<PopUpMessage>>({popups[5]}));

        popups[1]->ClosePopUp();
        // The close starts the timer at once, without waiting for a tick.
        QCOMPARE(rig.timers.runningCount(), 1);
        // Forty ticks cover 20 steps of leaving, then the slide of the others and the rise of the
        // waiting popup.
        rig.tick(40);
        QVERIFY(!popups[1]->Visible());
        QCOMPARE(popups[5]->ShownPercent(), 100);
        QCOMPARE(Rig::geometry(popups[5]).top(), px(11070 - 5 * 1890));
        QCOMPARE(rig.timers.runningCount(), 0);

        // An unfinished bar holds a popup too, until it fills.
        auto bar = std::make_shared<PopUpMessage>();
        bar->ProgressBar = true;
        // This close makes room for the bar popup.
        popups[0]->ClosePopUp();
        rig.manager.Show(bar);
        rig.tick(40);
        QCOMPARE(bar->ShownPercent(), 100);
        QCOMPARE(rig.timers.runningCount(), 0);
        bar->setValue(100);
        // Filling the bar starts the timer at once.
        QCOMPARE(rig.timers.runningCount(), 1);
    }

    // Sticky and ProgressBar are read on every tick: changed on a popup held on screen, they start
    // the stopped timer, and the popup leaves once its time is up.
    void stickyAndBarChangesOnScreenRestartTheTimer_data()
    {
        QTest::addColumn<bool>("bar");
        QTest::newRow("Sticky") << false;
        QTest::newRow("ProgressBar") << true;
    }
    void stickyAndBarChangesOnScreenRestartTheTimer()
    {
        QFETCH(bool, bar);
        Rig rig;
        auto popup = std::make_shared<PopUpMessage>();
        if (bar)
            popup->ProgressBar = true;
        else
            popup->Sticky = true;
        rig.manager.Show(popup);
        // Thirty ticks are more than the 20 needed to reach full.
        rig.tick(30);
        QCOMPARE(popup->ShownPercent(), 100);
        QCOMPARE(rig.timers.runningCount(), 0);

        if (bar)
            popup->ProgressBar = false;
        else
            popup->Sticky = false;
        // Clearing the flag starts the stopped timer at once.
        QCOMPARE(rig.timers.runningCount(), 1);
        // 150 × 30 = 4500 ms covers the 3000 ms delay plus 20 steps of leaving (600 ms).
        rig.tick(150);
        QVERIFY(!popup->Visible());

        // Set before the popup is shown, a flag wakes nothing.
        auto later = std::make_shared<PopUpMessage>();
        later->Sticky = true;
        QCOMPARE(rig.timers.runningCount(), 0);
    }

    // Stacked popups touch, without a gap or an overlap, whatever the font makes of a twip, all the
    // way up while they slide in.
    void stackedPopupsTouchAtEveryFontSize_data()
    {
        QTest::addColumn<double>("points");
        for (double points : {8.0, 9.0, 10.0, 11.0, 12.0, 13.0, 14.0, 16.0})
            QTest::addRow("%g pt", points) << points;
    }
    void stackedPopupsTouchAtEveryFontSize()
    {
        QFETCH(double, points);
        Rig rig;
        // 15 × 9 / points twips per pixel: 15 at 9 pt, 11.25 at 12 pt, 8.4375 at 16 pt, so a twip
        // often does not fall on a whole pixel.
        rig.desktop.twipsPerPixel = 15.0 * 9.0 / points;
        // YPos is the row just below the work area, converted at the same ratio, so the bottom
        // popup's last row is area.bottom().
        rig.manager.setYPos(modFunctions::TwipsFromPixelsY(rig.desktop.area.bottom() + 1));
        QList<std::shared_ptr<PopUpMessage>> popups;
        for (int n = 0; n < 3; ++n) {
            popups << std::make_shared<PopUpMessage>();
            popups.last()->Sticky = true;
            rig.manager.Show(popups.last());
        }
        // Twenty-five ticks check both the slide-in and the held state after 100%.
        for (int step = 0; step < 25; ++step) {
            rig.tick();
            QCOMPARE(Rig::geometry(popups[0]).bottom(), rig.desktop.area.bottom());
            for (int n = 1; n < popups.size(); ++n) {
                const QRect below = Rig::geometry(popups[n - 1]);
                const QRect above = Rig::geometry(popups[n]);
                // QRect::bottom() is inclusive, so touching means the row after above's bottom is
                // below's top.
                QCOMPARE(above.bottom() + 1, below.top());
            }
        }
        QCOMPARE(popups[2]->ShownPercent(), 100);
    }

    void scrollDelayChangeRestartsRunningTimer()
    {
        Rig rig;
        rig.manager.setScrollDelay(40);
        // Setting ScrollDelay with no popups starts nothing.
        QCOMPARE(rig.timers.starts, 0);
        rig.show();
        const int firstId = rig.timers.runningIds().first();
        QCOMPARE(rig.timers.interval(firstId), 40);
        // The same value again leaves the running timer alone; a new value kills it and starts one
        // at the new interval.
        rig.manager.setScrollDelay(40);
        QCOMPARE(rig.timers.starts, 1);
        rig.manager.setScrollDelay(50);
        QCOMPARE(rig.timers.starts, 2);
        QVERIFY(!rig.timers.isRunning(firstId));
        QCOMPARE(rig.timers.runningCount(), 1);
        QCOMPARE(rig.timers.interval(rig.timers.runningIds().first()), 50);
    }

    void showOfAPopupOnScreenMakesItLeave()
    {
        Rig rig;
        const auto popup = rig.show();
        rig.tick(20);
        // Show on a popup already in the list asks it to close rather than adding it again.
        rig.manager.Show(popup);
        QCOMPARE(rig.manager.Count(), 1);
        QVERIFY(popup->CloseRequested());
        rig.tick(20);
        QCOMPARE(rig.manager.Count(), 0);

        // Shown again later, it starts afresh from its current properties.
        popup->Caption = QStringLiteral("Again");
        // Once it has left, Show resets CloseRequested and reads Caption again into the window
        // title.
        rig.manager.Show(popup);
        QVERIFY(!popup->CloseRequested());
        QCOMPARE(popup->Window()->windowTitle(), QStringLiteral("Again"));
    }

    void fadingFollowsShownPercent_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("alpha");
        QTest::newRow("nothing") << 0 << 0;
        // The alpha is the percent of 255, rounded: 5% gives 12.75, so 13; 50% gives 127.5, so
        // 128.
        QTest::newRow("first step") << 5 << 13;
        QTest::newRow("half, to even") << 50 << 128;
        QTest::newRow("full") << 100 << 255;
    }

    void fadingFollowsShownPercent()
    {
        QFETCH(int, percent);
        QFETCH(int, alpha);
        Rig rig;
        const auto popup = rig.show();
        // Sets the percent directly instead of stepping there.
        popup->setShownPercent(percent);
        popup->FadePopUp();
        QCOMPARE(qRound(popup->Window()->windowOpacity() * 255), alpha);
    }

    void managerFadesEveryPopupWhenAllowed()
    {
        Rig rig;
        rig.manager.setAllowFading(true);
        // 1890 ≤ 1900 < 3780, so only one popup fits and the second waits.
        rig.manager.setYPos(1900); // room for one
        const auto shown = rig.show();
        const auto waiting = rig.show();
        rig.tick();
        // After one tick the shown popup is at 5%, alpha 13, while the waiting one stays fully
        // transparent.
        QCOMPARE(qRound(shown->Window()->windowOpacity() * 255), 13);
        QCOMPARE(qRound(waiting->Window()->windowOpacity() * 255), 0);
    }

    // The Snooze control asks for 5 minutes, the right-click menu for its choice; either way the
    // popup leaves. A popup that cannot be snoozed shows no control and opens no menu.
    void snoozeFromTheControlAndTheMenu()
    {
        Rig rig;
        auto popup = std::make_shared<PopUpMessage>();
        popup->Snoozable = true;
        popup->Caption = QStringLiteral("evening news");
        popup->Message = QStringLiteral("Channel: Channel 4\r\nStarts: 21:30\r\nDuration: 00:30");
        rig.manager.Show(popup);
        rig.tick(20);
        QSignalSpy snoozed(popup.get(), &PopUpMessage::Snoozed);
        auto *control = popup->Window()->findChild<QToolButton *>(QStringLiteral("cmdSnooze"));
        QVERIFY(control->isVisibleTo(popup->Window()));
        QCOMPARE(control->accessibleName(), QStringLiteral("Snooze"));
        // The control never takes focus, like the rest of the popup.
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
        // In the rectangle's lower left corner, under the message: the heading keeps its room.
        const auto *border = popup->Window()->findChild<QFrame *>(QStringLiteral("shpBorder"));
        const auto *message = popup->Window()->findChild<QLabel *>(QStringLiteral("lblMessage"));
        const auto *caption = popup->Window()->findChild<QLabel *>(QStringLiteral("lblCaption"));
        QVERIFY(border->geometry().contains(control->geometry()));
        QVERIFY(!control->geometry().intersects(message->geometry()));
        QCOMPARE(caption->text(), QStringLiteral("evening news"));
        control->click();
        QCOMPARE(snoozed.count(), 1);
        // The argument is the snooze length in minutes.
        QCOMPARE(snoozed.at(0).at(0).toInt(), 5);
        QVERIFY(popup->CloseRequested());

        auto second = std::make_shared<PopUpMessage>();
        second->Snoozable = true;
        rig.manager.Show(second);
        rig.tick(20);
        QSignalSpy snoozedAgain(second.get(), &PopUpMessage::Snoozed);
        QWidget *body = second->Window()->findChild<QWidget *>(QStringLiteral("lblMessage"));
        // A mouse right-click at (2, 2) on the message body.
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(2, 2), body->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(body, &rightClick);
        auto *menu = second->Window()->findChild<QMenu *>(QStringLiteral("mnuSnooze"));
        QVERIFY(menu);
        QStringList texts;
        for (const QAction *action : menu->actions())
            texts << action->text();
        QCOMPARE(texts, QStringList({"Snooze 1 minute", "Snooze 5 minutes", "Snooze 10 minutes", "Snooze 15 minutes",
                                     "When it starts"}));
        menu->actions().last()->trigger();
        QCOMPARE(snoozedAgain.count(), 1);
        // The last menu item sends the whenItStarts value instead of a number of minutes.
        QCOMPARE(snoozedAgain.at(0).at(0).toInt(), int(frmPopUpMessage::whenItStarts));
        menu->close();

        auto plain = rig.show();
        rig.tick(20);
        QVERIFY(plain->Window()->findChild<QToolButton *>(QStringLiteral("cmdSnooze"))->isHidden());
        QWidget *plainBody = plain->Window()->findChild<QWidget *>(QStringLiteral("lblMessage"));
        // The same event, sent to a popup that cannot be snoozed, must create no menu.
        QApplication::sendEvent(plainBody, &rightClick);
        QVERIFY(!plain->Window()->findChild<QMenu *>(QStringLiteral("mnuSnooze")));
    }

    void clicksOnThePopup_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("clickable");
        QTest::addColumn<int>("raised");
        QTest::addColumn<bool>("goneAtOnce");
        // A clickable body raises PopupMessageClicked and then closes gracefully, a plain body and
        // the background only close gracefully, and the close button removes the popup at once.
        QTest::newRow("clickable body") << "lblMessage" << true << 1 << false;
        QTest::newRow("plain body") << "lblMessage" << false << 0 << false;
        QTest::newRow("background") << "imgBackground" << true << 0 << false;
        QTest::newRow("close button") << "imgClose" << true << 0 << true;
    }

    void clicksOnThePopup()
    {
        QFETCH(QString, control);
        QFETCH(bool, clickable);
        QFETCH(int, raised);
        QFETCH(bool, goneAtOnce);
        Rig rig;
        auto popup = std::make_shared<PopUpMessage>();
        popup->Clickable = clickable;
        popup->Message = QStringLiteral("Body");
        rig.manager.Show(popup);
        rig.tick(20);
        bool closeRequestedWhenRaised = true;
        QSignalSpy spy(&rig.manager, &PopUpMessages::PopupMessageClicked);
        connect(&rig.manager, &PopUpMessages::PopupMessageClicked, this,
                [&](const std::shared_ptr<PopUpMessage> &item) {
                    QCOMPARE(item, popup);
                    // Records whether the close was already requested when the signal arrived; it
                    // must not be, so the click is reported first.
                    closeRequestedWhenRaised = item->CloseRequested();
                });
        QTest::mouseClick(popup->Window()->findChild<QWidget *>(control), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(spy.count(), raised);
        if (raised)
            QVERIFY(!closeRequestedWhenRaised);
        QCOMPARE(rig.manager.Count(), goneAtOnce ? 0 : 1);
        if (!goneAtOnce) {
            // Every case except the close button leaves gracefully, starting at 95% on the next
            // tick.
            QVERIFY(popup->CloseRequested());
            rig.tick();
            QCOMPARE(popup->ShownPercent(), 95);
        }
    }

    void clickableBodyIsUnderlinedWithHandCursor()
    {
        Rig rig;
        auto popup = std::make_shared<PopUpMessage>();
        popup->Clickable = true;
        rig.manager.Show(popup);
        const auto *label = popup->Window()->findChild<QLabel *>(QStringLiteral("lblMessage"));
        QVERIFY(label->font().underline());
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    }

    void valueMovesTheBarOnlyWhileOnScreen()
    {
        Rig rig;
        auto popup = std::make_shared<PopUpMessage>();
        popup->ProgressBar = true;
        popup->setValue(40);
        rig.manager.Show(popup);
        auto *bar = popup->Window()->findChild<QProgressBar *>(QStringLiteral("prgBar"));
        // A value set before the popup is on screen is not copied into the bar, which stays at 0;
        // once it is shown, setValue moves the bar.
        QCOMPARE(bar->value(), 0);
        popup->setValue(70);
        QCOMPARE(bar->value(), 70);
    }

    // Out-of-range settings still let every popup come and go.
    void badSettingsNeverHangAPopup_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("movement");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("no movement") << 0 << 0 << 3500 << 1900;
        QTest::newRow("negative movement") << 0 << -5 << 3500 << 1900;
        QTest::newRow("no height") << 0 << 5 << 3500 << 0;
        QTest::newRow("no width, sideways") << 2 << 5 << 0 << 1900;
        QTest::newRow("unknown direction") << 9 << 5 << 3500 << 1900;
    }

    void badSettingsNeverHangAPopup()
    {
        QFETCH(int, direction);
        QFETCH(int, movement);
        QFETCH(int, width);
        QFETCH(int, height);
        Rig rig;
        rig.manager.setPopUpDirection(direction);
        rig.manager.setMovementIndex(movement);
        rig.manager.setMessageWidth(width);
        rig.manager.setMessageHeight(height);
        // With no delay, the popups leave as soon as they are fully shown. The loop is capped at
        // 100 ticks, so a stuck popup fails the test instead of hanging it.
        rig.manager.setShowDelay(0);
        rig.show(QStringLiteral("a.wav"));
        rig.show(QStringLiteral("b.wav"));
        for (int n = 0; n < 100 && rig.manager.Count() > 0; ++n)
            rig.tick();
        QCOMPARE(rig.manager.Count(), 0);
        // Two sounds show that both popups came on screen before they left.
        QCOMPARE(rig.sounds.size(), 2);
    }

    void endOfManagerUnloadsEveryPopup()
    {
        FakeDesktop desktop;
        FakeWindowTimer timers;
        const int openBefore = PopUpWindows::instance().openCount();
        QSignalSpy lastClosed(&PopUpWindows::instance(), &PopUpWindows::lastClosed);
        // Held in a unique_ptr so it can be destroyed in the middle of the test. PopUpWindows
        // counts open popup windows across managers.
        auto manager = std::make_unique<PopUpMessages>();
        auto popup = std::make_shared<PopUpMessage>();
        manager->Show(popup);
        manager->Show(std::make_shared<PopUpMessage>());
        QCOMPARE(PopUpWindows::instance().openCount(), openBefore + 2);
        // Destroying the manager closes both windows, stops its timer, and emits lastClosed once.
        manager.reset();
        QVERIFY(!popup->Visible());
        QCOMPARE(timers.runningCount(), 0);
        QCOMPARE(PopUpWindows::instance().openCount(), 0);
        QCOMPARE(lastClosed.count(), 1);
        // Deletes the windows queued for deferred deletion while the fakes still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(tst_PopUpMessages)
#include "tst_PopUpMessages.moc"
