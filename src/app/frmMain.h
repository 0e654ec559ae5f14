// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/PanelStack.h"
#include "app/TrayMenu.h"
#include "platform/core/Clock.h"
#include "platform/gui/TrayHost.h"
#include "schedule/KeptAlerts.h"
#include "schedule/LastCheckedPlace.h"
#include "store/ReminderStore.h"
#include "store/RemovalHistory.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class ListingSource;
class ListingSourceDialog;
class GuideHolder;
class MainToolbar;
class MinuteLoop;
class PopupAlertSink;
class QFrame;
class QLabel;
class QProgressBar;
class ReminderListPanel;
class ShowAlert;
class SkinButton;
class TvListings;

namespace modMoveForm {
class DragSurfaces;
}

// The main window: a borderless, skinned window with six panels (PanelStack) and the tray
// menu (TrayMenu), wired here to the rest of the program. It owns the database
// connection, the minute loop's timers and the notification-area icon, and runs the start-up
// sequence; the minute loop (MinuteLoop) and the panels do the work.
class frmMain : public QWidget
{
    Q_OBJECT

public:
    // The panels of the content area, in the order of their frames (ContentFrames).
    using Panel = PanelStack::Panel;
    static constexpr int panelCount = PanelStack::panelCount;
    // How long start-up waits for a notification area to appear.
    static constexpr int trayWaitMs = 30000;
    // How long a notice holds the status line.
    static constexpr int noticeSeconds = 10;

    // Opens the reminder database; throws StoreError, with a message for the user, when it
    // cannot.
    using StoreOpener = std::function<std::unique_ptr<ReminderStore>(const Clock &)>;
    // The user's file, with the key from the settings.
    static std::unique_ptr<ReminderStore> openUsersStore(const Clock &clock);

    // clock must outlive the window.
    explicit frmMain(const Clock &clock = Clock::current(), StoreOpener openStore = &frmMain::openUsersStore,
                     QWidget *parent = nullptr);
    ~frmMain() override;

    // The start-up sequence; false when the program cannot go on (the reason was shown).
    bool Initialize();
    // Once the start has settled: what its reads kept and no longer need goes back.
    void releaseStartMemory();

    void switchFrame(Panel active);
    void setList(const QString &selection, bool SwitchFrameToFocus, const QString &SortAfter);
    void lblSort_Click(int index);

    void Toolbar1_ButtonClick(const QString &key);
    void Toolbar1_ButtonMenuClick(const QString &key);
    void btnMinize_Click();
    // The exit command: asks, and on Yes closes the window and ends the program.
    void btnExit_Click();
    void toggleWindow();
    // Shows the window and asks for it to be brought to the front (a second start asked).
    void bringForward() { showWindow(); }

    // The clock's tick while the window is shown: the status line and the minute loop.
    void tmrClock_Timer();
    // The minute loop alone while the window is hidden, just past each wall-clock minute or at
    // a snoozed alert's time.
    void tmrMinute_Timer();

    // Shows the TV listing panel and imports file there (from the command line or a second start).
    void importListing(const QString &file);

    QMenu *trayMenu() const { return mnuTray; }
    // The tray icon's tip: title, a paused notice while there is one, the next show.
    QString trayTip() const;
    QString captionText() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildSkin();
    void buildCaptionButtons();
    void buildBody();
    // The toolbar, at the first show or before the first panel.
    void buildToolbar();
    void keepCaptionButtonsLast();
    // Connects what a panel just built asks of the rest of the program.
    void wirePanel(Panel panel);
    ReminderListPanel *listPanel();
    // Today's reminders, sorted by time, in front.
    void showTodays();
    void showTodaysIfNothingShown();
    // Watches file for changes (none when empty).
    void watchListing(const QString &file);
    // The "Listing source" dialog (from the tray menu and the settings panel), and a failed fetch.
    void openListingSource();
    void showListingFetch(bool ok, const QString &message);
    void buildTrayMenu();
    void openDatabase();
    void updateStatusLine();
    // Shown, the status clock ticks every second and checks the minute; hidden, it stops and
    // one timer wakes just past each minute (or a snoozed alert's time) for the check alone.
    void runClock();
    // Shows pattern, with name put into its %1, in the status line for noticeSeconds, the clock
    // paused meanwhile; the name is shortened if the whole would not fit.
    void showNotice(const QString &pattern, const QString &name);
    void refreshList();
    // Rows were written from the TV guide or listing: the list is refreshed, and a hidden
    // window's minute check runs now, so a reminder saved after its alert minute alerts at once.
    void remindersWritten();
    // One refresh once the event loop is back, however many ask for it before then.
    void queueListRefresh();
    // The next-show bar says what it shows, to the mouse and to screen readers.
    void showNextShow(const QString &words);
    // The due check paused or resumed: the status line and the tray tip say so.
    void showPaused();
    void showWindow();
    void showPanelAndWindow(Panel panel);
    // The tray icon's tip: the title, the alerts waiting for room on screen, the next show.
    void updateTrayTip();
    void trayFound(TrayHost::Kind kind);
    void trayNotFound();
    void editSelected();
    void editSaved(const Reminder &edited);
    // The status line says what was stored and when it alerts.
    void showSaved(const Reminder &stored);
    // The View menu's "Remove past reminders": every one-off reminder whose show has ended, in
    // one step that one Ctrl+Z undoes.
    void removePast();
    // With the setting on, once a day: the one-off reminders whose show ended a week ago.
    void removeWeekOld(const QDateTime &now);
    // Opens the TV guide window, built on first use.
    void showGuide();
    void Terminate();

    SkinButton *btnMinize = nullptr;
    SkinButton *btnExit = nullptr;
    QLabel *lblCaption = nullptr;
    QWidget *Picture1 = nullptr;
    MainToolbar *Toolbar1 = nullptr;
    QFrame *Frame2 = nullptr;
    QProgressBar *ProgressBar = nullptr;
    QLabel *lblStatus = nullptr;
    TrayMenu *mnuTray = nullptr;
    QTimer *tmrClock = nullptr;
    QTimer *tmrMinute = nullptr;

    PanelStack *m_panels = nullptr;
    modMoveForm::DragSurfaces *m_dragSurfaces = nullptr;

    const Clock &m_clock;
    StoreOpener m_openStore;
    std::unique_ptr<ReminderStore> mobjDatabase;
    TvListings *m_listings = nullptr;
    ListingSource *m_listingSource = nullptr;
    QPointer<ListingSourceDialog> m_listingSourceDialog;
    // One history for every view that removes reminders, so one undo takes back the last.
    RemovalHistory m_removals;
    // The alerts given and the snoozes, kept over a restart; made with the minute loop.
    std::unique_ptr<KeptAlerts> m_keptAlerts;
    // The day the week-old one-off reminders were last looked for.
    QDate m_weekOldSweep;
    std::unique_ptr<GuideHolder> m_guide; // before the store and listings it uses are gone
    ShowAlert *m_showAlert = nullptr;
    std::unique_ptr<PopupAlertSink> m_alertSink;
    SettingsLastChecked m_lastChecked;
    // Made once the database is open; the alert sink and the database outlive it.
    std::unique_ptr<MinuteLoop> m_loop;
    TrayHost m_trayHost;
    bool m_hasTray = false;
    bool m_trayWaitOver = false;
    bool m_exiting = false;
    bool m_listRefreshQueued = false;
    bool m_positioned = false;
    QDateTime m_noticeSince; // invalid while the status line shows the clock
};
