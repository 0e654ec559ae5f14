// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmMain.h"

#include "app/AppIcon.h"
#include "app/Log.h"
#include "app/MainToolbar.h"
#include "app/SettingsPanel.h"
#include "app/SkinButton.h"
#include "app/SkinImage.h"
#include "app/StoredSettings.h"
#include "app/StatusLine.h"
#include "app/TrayMenu.h"
#include "app/TrayTip.h"
#include "app/PanelStack.h"
#include "app/PopupAlertSink.h"
#include "app/modMoveForm.h"
#include "schedule/MinuteLoop.h"
#include "schedule/SaveMessage.h"
#include "store/PastReminders.h"
#include "alerts/ShowAlert.h"
#include "app/modTrayIcon.h"
#include "editing/EditReminderPanel.h"
#include "editing/NewReminderPanel.h"
#include "platform/core/AppFacts.h"
#include "platform/gui/MessageBox.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/SkinPalette.h"
#include "platform/gui/Desktop.h"
#include "platform/gui/Twips.h"
#include "reminderlist/ReminderListPanel.h"
#include "store/ReminderStore.h"
#include "store/StoreError.h"
#include "grabbers/ListingSource.h"
#include "guide/GuideHolder.h"
#include "listings/TvListings.h"
#include "listingsource/ListingSourceDialog.h"
#include "platform/core/DataPaths.h"
#include "platform/gui/DisplayPlatform.h"
#include "tvguide/TvListingPanel.h"

#include <QDir>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QToolButton>

#include <algorithm>

namespace {
const QString appTitle = QString::fromLatin1(AppFacts::title);

struct SkinPiece
{
    int index; // Blinds index
    const char *picture;
    int left, top, width, height;
};

// Back to front: edges and the bottom first, then the caption bar, its end and its corners.
constexpr SkinPiece skinPieces[] = {
    {2, "blinds2", 0, 120, 30, 5655},  {1, "blinds1", 6480, 120, 30, 5655}, {3, "blinds3", 0, 5760, 6525, 45},
    {4, "blinds4", 0, 5760, 45, 45},   {5, "blinds5", 6465, 5760, 45, 45},  {7, "blinds7", 120, 0, 6180, 255},
    {8, "blinds8", 6100, 0, 60, 255},  {6, "blinds6", 6480, 0, 30, 255},   {0, "blinds0", 0, 0, 195, 255},
};
const SkinPiece &skinPiece(int index)
{
    return *std::find_if(std::begin(skinPieces), std::end(skinPieces),
                         [index](const SkinPiece &piece) { return piece.index == index; });
}

const QColor captionSlate(0x2f, 0x3b, 0x52);

QString skinPicture(const char *name)
{
    return QStringLiteral(":/skin/%1.svg").arg(QLatin1String(name));
}
} // namespace

frmMain::frmMain(const Clock &clock, StoreOpener openStore, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_clock(clock)
    , m_openStore(std::move(openStore))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(AppIcon::icon());
    setAutoFillBackground(true);
    // The skin is light, so the window and its panels keep dark text under a dark desktop scheme.
    setPalette(SkinPalette::light());

    m_dragSurfaces = new modMoveForm::DragSurfaces(this, this);
    m_dragSurfaces->add(this);
    buildTrayMenu();
    // The tray icon comes first: the user sees Showbell there while the window is drawn and the
    // database opened.
    connect(&m_trayHost, &TrayHost::found, this, &frmMain::trayFound);
    connect(&m_trayHost, &TrayHost::notFound, this, &frmMain::trayNotFound);
    m_trayHost.watch(trayWaitMs);

    tmrClock = new QTimer(this);
    tmrClock->setObjectName(QStringLiteral("tmrClock"));
    tmrClock->setInterval(1000);
    connect(tmrClock, &QTimer::timeout, this, &frmMain::tmrClock_Timer);
    // A coarse timer may fire a few milliseconds early and see the minute before.
    tmrMinute = new QTimer(this);
    tmrMinute->setObjectName(QStringLiteral("tmrMinute"));
    tmrMinute->setSingleShot(true);
    tmrMinute->setTimerType(Qt::PreciseTimer);
    connect(tmrMinute, &QTimer::timeout, this, &frmMain::tmrMinute_Timer);
    m_showAlert = new ShowAlert(&StoredSettings::killScreenSaver, this);
    // Where corner popups cannot be placed, the desktop's notifications are the only way to alert.
    m_showAlert->setNotificationsWanted(
        [] { return StoredSettings::useNotifications() || !cornerPopupsPlaceable(); });
    // An alert refreshes the list where it stands and touches nothing else the user works on;
    // the alerts of one check (every show due that minute) refresh it once, after the last.
    connect(m_showAlert, &ShowAlert::alerted, this, &frmMain::queueListRefresh);
    // The tray tip names the waiting alerts as they change, also while the window is hidden and
    // the clock wakes once a minute.
    connect(m_showAlert, &ShowAlert::waitingChanged, this, &frmMain::updateTrayTip);
    // However the program ends (the Exit command, the session's end), the next run knows where to
    // catch up from.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (m_loop)
            m_loop->saveLastChecked();
    });
    connect(m_showAlert, &ShowAlert::snoozed, this, [this](const Reminder &reminder, const QDateTime &start, int minutes) {
        if (m_loop)
            m_loop->snooze(reminder, start, minutes);
    });
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] {
        // The session is ending: close without asking.
        m_exiting = true;
    });
    m_panels = new PanelStack(this, m_clock, m_dragSurfaces);
    // The toolbar comes before every panel in the Tab chain, the caption buttons after them.
    connect(m_panels, &PanelStack::aboutToBuild, this, &frmMain::buildToolbar);
    connect(m_panels, &PanelStack::built, this, &frmMain::wirePanel);
}

frmMain::~frmMain()
{
    modTrayIcon::RemoveTrayIcon();
}

QString frmMain::captionText() const
{
    return tr("%1 ver. %2.%3.%4 by %5")
        .arg(appTitle)
        .arg(AppFacts::major)
        .arg(AppFacts::minor)
        .arg(AppFacts::revision)
        .arg(QString::fromLatin1(AppFacts::company));
}

void frmMain::buildSkin()
{
    for (const SkinPiece &piece : skinPieces) {
        auto *blind = new SkinImage(QStringLiteral("Blinds%1").arg(piece.index), skinPicture(piece.picture), this);
        blind->setGeometry(Twips::toPixels(piece.left, piece.top, piece.width, piece.height));
    }

    lblCaption = new QLabel(this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setGeometry(Twips::toPixels(240, 15, 5895, 255));
    lblCaption->setAlignment(Qt::AlignCenter);
    QFont captionFont = lblCaption->font();
    captionFont.setBold(true);
    captionFont.setPointSizeF(Twips::scaledPoints(8.25));
    lblCaption->setFont(captionFont);
    QPalette captionPalette = lblCaption->palette();
    captionPalette.setColor(QPalette::WindowText, Qt::white);
    lblCaption->setPalette(captionPalette);
    m_dragSurfaces->add(lblCaption);
}

void frmMain::buildCaptionButtons()
{
    // Tab reaches them last: panels built later are put before them (see wirePanel).
    btnMinize = new SkinButton(QStringLiteral("btnMinize"), skinPicture("btnMinize"), skinPicture("btnMinize_hover"),
                               tr("Hide to the notification area"), this);
    btnMinize->setGeometry(Twips::toPixels(6160, 0, 135, 255));
    connect(btnMinize, &QAbstractButton::clicked, this, &frmMain::btnMinize_Click);
    btnExit = new SkinButton(QStringLiteral("btnExit"), skinPicture("btnExit"), skinPicture("btnExit_hover"),
                             tr("Exit Showbell"), this);
    btnExit->setGeometry(Twips::toPixels(6293, 0, 180, 255));
    connect(btnExit, &QAbstractButton::clicked, this, &frmMain::btnExit_Click);
    btnMinize->raise();
    btnExit->raise();
}

void frmMain::buildBody()
{
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(Twips::toPixels(120, 360, 6255, 855));

    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFrameShape(QFrame::StyledPanel);
    Frame2->setGeometry(Twips::toPixels(120, 5310, 6255, 375));
    ProgressBar = new QProgressBar(Frame2);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    showNextShow(0);
    ProgressBar->setGeometry(Twips::toPixels(60, 90, 2535, 210));
    lblStatus = new QLabel(Frame2);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont statusFont = lblStatus->font();
    statusFont.setPointSizeF(Twips::scaledPoints(8));
    lblStatus->setFont(statusFont);
    lblStatus->setGeometry(Twips::toPixels(2700, 45, 3435, 285));
    m_dragSurfaces->add(lblStatus);
}

void frmMain::buildToolbar()
{
    if (Toolbar1 || !Picture1)
        return;
    Toolbar1 = new MainToolbar(Picture1);
    // Never lower than its buttons, within the strip that holds it.
    QRect toolbarPlace = Twips::toPixels(0, 0, 6255, 810);
    toolbarPlace.setHeight(std::min(Picture1->height(), std::max(toolbarPlace.height(), Toolbar1->sizeHint().height())));
    Toolbar1->setGeometry(toolbarPlace);
    connect(Toolbar1, &MainToolbar::ButtonClick, this, &frmMain::Toolbar1_ButtonClick);
    connect(Toolbar1, &MainToolbar::ButtonMenuClick, this, &frmMain::Toolbar1_ButtonMenuClick);
    Toolbar1->show();
    keepCaptionButtonsLast();
}

void frmMain::keepCaptionButtonsLast()
{
    // New widgets join the end of the window's Tab chain; the caption buttons stay last.
    if (!btnExit)
        return;
    QWidget *last = previousInFocusChain();
    while (last != btnExit && last->focusPolicy() == Qt::NoFocus)
        last = last->previousInFocusChain();
    if (last != btnExit) {
        // Exit first, then Minimize before it: Qt ignores setTabOrder(a, b) when b already
        // follows a counting across the chain's wrap, where the two stand when they were built
        // before everything else (the toolbar comes at the first show).
        setTabOrder(last, btnExit);
        setTabOrder(last, btnMinize);
    }
}

ReminderListPanel *frmMain::listPanel()
{
    m_panels->frame(Panel::List);
    return m_panels->list();
}

void frmMain::wirePanel(Panel panel)
{
    switch (panel) {
    case Panel::List: {
        ReminderListPanel *list = m_panels->list();
        connect(list, &ReminderListPanel::listPanelRequested, this, [this] { switchFrame(Panel::List); });
        connect(list, &ReminderListPanel::editRequested, this, &frmMain::editSelected);
        connect(list, &ReminderListPanel::notice, this, &frmMain::showNotice);
        connect(list, &ReminderListPanel::putBack, this, &frmMain::showSaved);
        break;
    }
    case Panel::NewReminder:
        connect(m_panels->newReminder(), &NewReminderPanel::saved, this, [this](const Reminder &stored) {
            showTodays();
            showSaved(stored);
        });
        connect(m_panels->newReminder(), &NewReminderPanel::cancelled, this, [this] { switchFrame(Panel::List); });
        break;
    case Panel::EditReminder:
        connect(m_panels->edit(), &EditReminderPanel::saved, this, &frmMain::editSaved);
        connect(m_panels->edit(), &EditReminderPanel::cancelled, this, [this] { switchFrame(Panel::List); });
        break;
    case Panel::Settings:
        connect(m_panels->settings(), &SettingsPanel::watchedListingChanged, this, &frmMain::watchListing);
        connect(m_panels->settings(), &SettingsPanel::listingSourceRequested, this, &frmMain::openListingSource);
        break;
    case Panel::About:
        break;
    case Panel::Listing: {
        TvListingPanel *listing = m_panels->listing();
        listing->setRemover([this](ReminderTable table, qint64 id) {
            // Ctrl+Z reaches the removal history through the list panel: it must be there.
            listPanel();
            std::optional<Reminder> removed = m_removals.remove(table, id);
            refreshList();
            return removed;
        });
        connect(listing, &TvListingPanel::guideRequested, this, &frmMain::showGuide);
        connect(listing, &TvListingPanel::saved, this, &frmMain::showSaved);
        connect(listing, &TvListingPanel::followed, this, [this](const QString &title, const FollowReport &report) {
            showNotice(SaveMessage::followPattern(report.created, report.firstCreated, m_clock.now()), title);
        });
        break;
    }
    }
    keepCaptionButtonsLast();
}

void frmMain::watchListing(const QString &file)
{
    // A watched file's imports report through the listing panel, whether or not it is in front.
    if (!file.isEmpty())
        m_panels->frame(Panel::Listing);
    m_listings->watchFile(file);
}

void frmMain::buildTrayMenu()
{
    mnuTray = new TrayMenu([this] { return m_showAlert->hasSnoozable(); }, this);
    connect(mnuTray, &TrayMenu::aboutRequested, this, [this] { showPanelAndWindow(Panel::About); });
    connect(mnuTray, &TrayMenu::todaysRequested, this,
            [this] { setList(QStringLiteral("list todays"), true, QString()); });
    connect(mnuTray, &TrayMenu::allRemindersRequested, this,
            [this] { setList(QStringLiteral("list all"), true, QString()); });
    connect(mnuTray, &TrayMenu::newReminderRequested, this, [this] { showPanelAndWindow(Panel::NewReminder); });
    connect(mnuTray, &TrayMenu::settingsRequested, this, [this] { showPanelAndWindow(Panel::Settings); });
    connect(mnuTray, &TrayMenu::importListingRequested, this, [this] { showPanelAndWindow(Panel::Listing); });
    connect(mnuTray, &TrayMenu::guideRequested, this, &frmMain::showGuide);
    connect(mnuTray, &TrayMenu::listingSourceRequested, this, &frmMain::openListingSource);
    connect(mnuTray, &TrayMenu::exitRequested, this, &frmMain::btnExit_Click);
    connect(mnuTray, &TrayMenu::snoozeAllRequested, this, [this] { m_showAlert->snoozeAll(5); });
    // The same commands from the keyboard while the window has the focus.
    addActions(mnuTray->actions());

    auto *undo = new QAction(tr("Undo Remove"), this);
    undo->setObjectName(QStringLiteral("actUndoRemove"));
    undo->setShortcut(QKeySequence::Undo);
    connect(undo, &QAction::triggered, this, [this] {
        if (m_panels->list())
            m_panels->list()->undoRemove();
    });
    addAction(undo);
}

bool frmMain::Initialize()
{
    // Built here rather than with the tray icon, so the icon's requests go out first.
    buildSkin();
    buildBody();
    const QString caption = captionText();
    // The skin sets the size: its right edge Blinds(1) and its bottom edge Blinds(3), and a margin.
    const SkinPiece &right = skinPiece(1);
    const SkinPiece &bottom = skinPiece(3);
    setFixedSize(Twips::toPixelsX(right.left + right.width + 10), Twips::toPixelsY(bottom.top + bottom.height + 10));
    setWindowTitle(QString());
    setAccessibleName(caption);
    lblCaption->setText(caption);
    updateStatusLine();

    // The panels are given the database, or nothing when it cannot be opened (the program then
    // stops).
    openDatabase();
    m_removals.setStore(mobjDatabase.get());
    buildCaptionButtons();
    if (!mobjDatabase)
        return false;
    m_alertSink = std::make_unique<PopupAlertSink>(*m_showAlert);
    m_loop = std::make_unique<MinuteLoop>(*mobjDatabase, m_clock, *m_alertSink, m_lastChecked);
    connect(m_loop.get(), &MinuteLoop::progressChanged, ProgressBar, &QProgressBar::setValue);
    connect(m_loop.get(), &MinuteLoop::nextShowChanged, this, &frmMain::showNextShow);
    connect(m_loop.get(), &MinuteLoop::pausedChanged, this, &frmMain::showPaused);
    connect(m_loop.get(), &MinuteLoop::tipChanged, this, &frmMain::updateTrayTip);
    connect(m_loop.get(), &MinuteLoop::wakeChanged, this, [this] {
        // Hidden, the timer aims at a snoozed alert's time when it comes before the next minute.
        if (tmrMinute->isActive())
            tmrMinute->start(m_loop->msToWake(m_clock.now()));
    });
    // The alerts given and the snoozes of the previous run; a snooze whose time passed meanwhile
    // comes back at the first check.
    m_keptAlerts = std::make_unique<KeptAlerts>(DataPaths::alertMemoryFile());
    m_keptAlerts->load();
    m_loop->keepIn(m_keptAlerts.get());
    m_listings = new TvListings(*mobjDatabase, m_clock, DataPaths::listingCacheFile(), this);
    connect(m_listings, &TvListings::remindersChanged, this, &frmMain::remindersWritten);
    m_panels->setSources(mobjDatabase.get(), m_listings, &m_removals);
    // Panels are built from here on, each when first shown (see PanelStack::frame).
    StoredSettings::renewAutoRun(QCoreApplication::applicationFilePath(), this);
    watchListing(StoredSettings::watchedListing());
    m_listingSource = new ListingSource(*m_listings, m_clock,
                                        QDir(DataPaths::cacheFolder()).filePath(QStringLiteral("fetched-listing.xml")),
                                        &DataPaths::grabberConfigFile, this);
    connect(m_listingSource, &ListingSource::finished, this, &frmMain::showListingFetch);
    m_listingSource->begin();

    // The first due check, once the database is open; the clock checks every minute after.
    m_loop->tick(m_clock.now());
    runClock();
    if (!StoredSettings::minimizeOnStart())
        showWindow();
    else if (isVisible())
        showTodaysIfNothingShown(); // shown during the start (no notification area)
    return true;
}

void frmMain::releaseStartMemory()
{
    // The pages the start read (the schema, the first check, the listing) are read again when
    // needed; the next checks keep only the few they touch.
    if (mobjDatabase)
        mobjDatabase->releaseMemory();
    if (m_listings)
        m_listings->listing().releaseMemory();
}

std::unique_ptr<ReminderStore> frmMain::openUsersStore(const Clock &clock)
{
    // The key as written first, then as earlier versions read it, so their files still open.
    return ReminderStore::open(ReminderStore::defaultPath(),
                               SettingsStore::readings(QStringLiteral("DatabasePassword"), QStringLiteral("qerdamp")), clock);
}

void frmMain::openDatabase()
{
    try {
        mobjDatabase = m_openStore(m_clock);
    } catch (const StoreError &error) {
        MessageBox::critical(nullptr, appTitle, error.message());
    }
}

void frmMain::tmrClock_Timer()
{
    const QDateTime now = m_clock.now();
    // A notice holds the status line for its time; the clock text then comes back.
    if (m_noticeSince.isValid() && (now < m_noticeSince || m_noticeSince.secsTo(now) >= noticeSeconds)) {
        m_noticeSince = QDateTime();
        lblStatus->setAccessibleName(QString());
        lblStatus->setToolTip(m_loop && m_loop->paused() ? m_loop->paused()->message : QString());
    }
    if (!m_noticeSince.isValid())
        updateStatusLine();
    m_loop->tick(now);
    m_showAlert->followClock(now);
    removeWeekOld(now);
}

void frmMain::tmrMinute_Timer()
{
    const QDateTime now = m_clock.now();
    tmrMinute->start(m_loop->tick(now));
    m_showAlert->followClock(now);
    removeWeekOld(now);
}

void frmMain::updateTrayTip()
{
    modTrayIcon::SetTrayTip(trayTip());
}

void frmMain::runClock()
{
    if (!m_loop || m_exiting)
        return;
    if (isVisible()) {
        tmrMinute->stop();
        if (!tmrClock->isActive()) {
            tmrClock->start();
            // The seconds show at once, and a minute that passed while hidden is checked now.
            tmrClock_Timer();
        }
    } else {
        tmrClock->stop();
        tmrMinute->start(m_loop->msToWake(m_clock.now()));
    }
}

void frmMain::showNotice(const QString &pattern, const QString &name)
{
    m_noticeSince = m_clock.now();
    const QString whole = pattern.arg(name);
    lblStatus->setText(StatusLine::fitted(lblStatus->fontMetrics(), lblStatus->contentsRect().width(), pattern, name));
    // Shortened or not, the whole notice is what the tooltip and a screen reader give.
    lblStatus->setToolTip(whole);
    lblStatus->setAccessibleName(whole);
}

void frmMain::queueListRefresh()
{
    if (m_listRefreshQueued)
        return;
    m_listRefreshQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_listRefreshQueued = false;
            refreshList();
        },
        Qt::QueuedConnection);
}

void frmMain::refreshList()
{
    // A list not built yet has nothing to refresh: it reads the file when first shown.
    if (!m_panels->list())
        return;
    try {
        m_panels->list()->refresh();
    } catch (const StoreError &error) {
        qCWarning(lcApp) << "The list could not be refreshed:" << error.what();
        // Said where it moves no focus: an alert may come while the user types.
        showNotice(tr("The list could not be refreshed: %1"), error.message());
    }
}

void frmMain::remindersWritten()
{
    refreshList();
    // While the window shows, its clock ticks every second anyway.
    if (tmrMinute->isActive())
        tmrMinute->start(0);
}

void frmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Built at the first show: a hidden start has no use for it (its standard icons load Qt's
    // image plugins).
    buildToolbar();
    runClock();
    if (m_panels->list()) {
        try {
            m_panels->list()->resume();
        } catch (const StoreError &error) {
            MessageBox::warning(this, appTitle, error.message());
        }
    }
    showTodaysIfNothingShown();
}

void frmMain::showTodaysIfNothingShown()
{
    // A window started hidden has built no panel yet: it opens on today's list.
    if (!m_listings || m_panels->anyShown())
        return;
    showTodays();
}

void frmMain::showTodays()
{
    setList(QStringLiteral("list todays"), true, QString());
    lblSort_Click(0);
}

void frmMain::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_panels->list())
        m_panels->list()->suspend();
    runClock();
}

void frmMain::updateStatusLine()
{
    const QDateTime now = m_clock.now();
    if (m_loop && m_loop->paused()) {
        const QString why = m_loop->paused()->busy ? tr("file in use") : tr("file unreadable");
        lblStatus->setText(StatusLine::pausedText(QLocale(), now, why));
    } else {
        lblStatus->setText(StatusLine::text(QLocale(), now));
    }
}

void frmMain::showPaused()
{
    if (!m_noticeSince.isValid()) {
        updateStatusLine();
        lblStatus->setToolTip(m_loop->paused() ? m_loop->paused()->message : QString());
    }
}

QString frmMain::trayTip() const
{
    TrayTip::Lines lines;
    lines.title = appTitle;
    if (m_loop) {
        lines.paused = m_loop->pausedLine();
        lines.nextShow = m_loop->nextShowLine();
    }
    if (m_listingSource && !m_listingSource->lastError().isEmpty())
        lines.listing = tr("TV listing not fetched: %1").arg(m_listingSource->lastError());
    const QStringList waiting = m_showAlert ? m_showAlert->waitingAlerts() : QStringList();
    if (!waiting.isEmpty())
        lines.waiting = tr("Waiting: %1").arg(waiting.join(QStringLiteral(", ")));
    return TrayTip::text(lines);
}

void frmMain::showNextShow(const QString &words)
{
    ProgressBar->setToolTip(words);
    ProgressBar->setAccessibleName(words);
}

void frmMain::switchFrame(Panel active)
{
    if (active == Panel::List && !m_panels->list() && m_listings) {
        // The list's first showing is today's reminders, sorted by time.
        showTodays();
        return;
    }
    m_panels->bringToFront(active);
}

void frmMain::setList(const QString &selection, bool SwitchFrameToFocus, const QString &SortAfter)
{
    ReminderListPanel *panel = listPanel();
    if (!panel)
        return;
    try {
        panel->setList(selection, SortAfter);
    } catch (const StoreError &error) {
        MessageBox::warning(this, appTitle, error.message());
    }
    if (SwitchFrameToFocus)
        switchFrame(Panel::List);
}

void frmMain::lblSort_Click(int index)
{
    ReminderListPanel *panel = listPanel();
    if (!panel)
        return;
    try {
        panel->lblSort_Click(index);
    } catch (const StoreError &error) {
        MessageBox::warning(this, appTitle, error.message());
    }
}

void frmMain::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("view")) {
        showTodays();
    } else if (key == QLatin1String("new reminder")) {
        switchFrame(Panel::NewReminder);
    } else if (key == QLatin1String("about")) {
        switchFrame(Panel::About);
    } else if (key == QLatin1String("settings")) {
        switchFrame(Panel::Settings);
    } else if (key == QLatin1String("listing")) {
        switchFrame(Panel::Listing);
    }
}

void frmMain::Toolbar1_ButtonMenuClick(const QString &key)
{
    if (key == QLatin1String("listing")) {
        switchFrame(Panel::Listing);
        return;
    }
    if (key == QLatin1String("remove past")) {
        removePast();
        return;
    }
    if (key == QLatin1String("guide")) {
        showGuide();
        return;
    }
    setList(key, true, QString());
    lblSort_Click(0);
}

void frmMain::btnMinize_Click()
{
    // Without a notification area a hidden window could not be found again.
    if (m_hasTray)
        hide();
    else
        showMinimized();
}

void frmMain::btnExit_Click()
{
    const bool yes = MessageBox::question(
        this, tr("Exit %1?").arg(appTitle),
        tr("Do you really want to exit the %1? You will not get any more reminders!").arg(appTitle));
    if (!yes)
        return;
    m_exiting = true;
    close();
}

void frmMain::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // Whole-pixel rounding leaves slivers between the caption pieces; slate behind them hides it.
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), Twips::toPixelsY(255)), captionSlate);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (!m_exiting) {
        // Closing from the window manager is the exit command too.
        event->ignore();
        btnExit_Click();
        return;
    }
    event->accept();
    Terminate();
}

void frmMain::openListingSource()
{
    if (!m_listingSource)
        return;
    if (!m_listingSourceDialog) {
        ListingSourceDialog::WatchedFile watched{&StoredSettings::watchedListing, [this](const QString &file) {
                                                     if (m_panels->settings()) {
                                                         m_panels->settings()->setWatchedListing(file);
                                                     } else if (SettingsStore::setValue(StoredSettings::listingWatchKey, file)) {
                                                         watchListing(file);
                                                     }
                                                 }};
        m_listingSourceDialog = new ListingSourceDialog(*m_listingSource, std::move(watched), this);
        m_listingSourceDialog->setWindowFlag(Qt::Window);
        m_listingSourceDialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_listingSourceDialog->show();
    m_listingSourceDialog->raise();
    m_listingSourceDialog->activateWindow();
}

void frmMain::showListingFetch(bool ok, const QString &message)
{
    if (!ok && !message.isEmpty())
        showNotice(tr("TV listing not fetched: %1"), message.section(QLatin1Char('\n'), 0, 0));
    if (m_guide)
        m_guide->fetchFinished(ok, message);
    updateTrayTip();
}

void frmMain::Terminate()
{
    tmrClock->stop();
    tmrMinute->stop();
    // A grabber still fetching is ended with its children.
    delete m_listingSourceDialog;
    delete m_listingSource;
    m_listingSource = nullptr;
    // The exit is meant at once: alerts still on screen go with the program.
    m_showAlert->closePopups();
    modTrayIcon::RemoveTrayIcon();
    QApplication::quit();
}

void frmMain::toggleWindow()
{
    // Not before the start is complete (a message box at start runs the event loop).
    if (!m_loop)
        return;
    if (isVisible())
        hide();
    else
        showWindow();
}

void frmMain::showWindow()
{
    if (!m_positioned) {
        const QRect area = Desktop::current().workArea();
        if (area.isValid())
            move(area.center() - QPoint(width() / 2, height() / 2));
        m_positioned = true;
    }
    Desktop::current().setSkipTaskbar(this, m_hasTray || !m_trayWaitOver);
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void frmMain::showPanelAndWindow(Panel panel)
{
    switchFrame(panel);
    showWindow();
}

void frmMain::importListing(const QString &file)
{
    showPanelAndWindow(Panel::Listing);
    m_panels->listing()->importGuide(file);
}

void frmMain::trayFound(TrayHost::Kind kind)
{
    qCInfo(lcApp) << "Tray found:" << (kind == TrayHost::Kind::StatusNotifier ? "StatusNotifierItem host" : "XEmbed tray");
    m_hasTray = true;
    modTrayIcon::AddTrayIcon(this, trayTip(), mnuTray, kind, [this] { toggleWindow(); });
}

void frmMain::trayNotFound()
{
    // No notification area: the window keeps a taskbar button and stays reachable.
    const bool wasVisible = isVisible();
    m_trayWaitOver = true;
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(appTitle);
    if (wasVisible || (m_listings && StoredSettings::minimizeOnStart()))
        showWindow();
}

void frmMain::editSelected()
{
    const auto row = m_panels->list()->currentRow();
    if (!row)
        return;
    m_panels->frame(Panel::EditReminder);
    if (m_panels->edit()->load(row->dbase, row->dbid))
        switchFrame(Panel::EditReminder);
}

void frmMain::editSaved(const Reminder &edited)
{
    // Back to the list the edit came from, in its sort, with the edited row chosen.
    refreshList();
    m_panels->list()->selectReminder(edited.table, edited.id);
    switchFrame(Panel::List);
    showSaved(edited);
}

void frmMain::showSaved(const Reminder &stored)
{
    showNotice(SaveMessage::pattern(stored, m_clock.now()), stored.showName);
}

void frmMain::removePast()
{
    QList<Reminder> removed;
    try {
        removed = m_removals.removeAll(PastReminders::ended(mobjDatabase->allJustOnce(), m_clock.now()));
    } catch (const StoreError &error) {
        MessageBox::warning(this, appTitle, tr("The past reminders could not be removed.\n\n%1").arg(error.message()));
        return;
    }
    if (removed.isEmpty()) {
        showNotice(QStringLiteral("%1"), tr("No past reminders to remove."));
        return;
    }
    refreshList();
    showNotice(QStringLiteral("%1"),
               tr("Removed %n past reminders. Undo with Ctrl+Z", nullptr, static_cast<int>(removed.size())));
}

void frmMain::removeWeekOld(const QDateTime &now)
{
    // The setting is read once a day (the clock ticks every second while the window shows).
    if (m_weekOldSweep == now.date())
        return;
    m_weekOldSweep = now.date();
    if (!StoredSettings::removePastAfterWeek())
        return;
    try {
        const QList<Reminder> removed
            = m_removals.removeAll(PastReminders::ended(mobjDatabase->allJustOnce(), now.addDays(-7)));
        if (!removed.isEmpty()) {
            qCInfo(lcApp) << "Removed" << removed.size() << "one-off reminders a week after their show";
            refreshList();
        }
    } catch (const StoreError &error) {
        // Tried again tomorrow; nothing was removed.
        qCWarning(lcApp) << "The week-old reminders could not be removed:" << error.what();
    }
}

void frmMain::showGuide()
{
    if (!m_listings)
        return;
    if (!m_guide) {
        m_guide = std::make_unique<GuideHolder>(*m_listings, *mobjDatabase, &m_removals, &StoredSettings::listingReminder);
        connect(m_guide.get(), &GuideHolder::remindersChanged, this, &frmMain::remindersWritten);
        connect(m_guide.get(), &GuideHolder::listingSourceRequested, this, &frmMain::openListingSource);
        if (m_listingSource)
            m_guide->fetchFinished(false, m_listingSource->lastError());
    }
    m_guide->open();
}
