// SPDX-License-Identifier: GPL-3.0-or-later
#include "guide/GuideWindow.h"

#include "guide/ChannelsDialog.h"
#include "guide/DetailsText.h"
#include "guide/FetchFailureBar.h"
#include "guide/GuideData.h"
#include "guide/NowNextView.h"
#include "guide/SearchView.h"
#include "guide/TimelineView.h"
#include "listings/ListingError.h"
#include "listings/TvListings.h"
#include "platform/core/Clock.h"
#include "platform/core/DataPaths.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/MessageBox.h"
#include "schedule/SaveMessage.h"
#include "store/RemovalHistory.h"
#include "store/StoreError.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace {
// The title is looked up on each call, so it uses the translation in force when it is called.
QString guideTitle()
{
    return GuideWindow::tr("TV Guide");
}
// Settings keys: the window's geometry, the open tab, and the selected programme of each of the
// two painted views.
const QString geometryKey = QStringLiteral("GuideGeometry");
const QString viewKey = QStringLiteral("GuideView");
const QString nowNextPickKey = QStringLiteral("GuideNowNextPick");
const QString timelinePickKey = QStringLiteral("GuideTimelinePick");

QPushButton *button(const char *name, const QString &caption, const QString &tip, QWidget *parent)
{
    auto *result = new QPushButton(caption, parent);
    result->setObjectName(QLatin1String(name));
    // The accessible name drops the mnemonic marker, so "&Remind me" is read as "Remind me".
    result->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    result->setToolTip(tip);
    return result;
}

QString whenText(const Reminder &row)
{
    const QLocale locale;
    const QString time = DetailsText::time(row.startTime);
    // A one-off reminder names its date. Any other kind lists the days set in row.days, where
    // index 0 is passed to dayName as 1, Monday. Days 0 and 4 set give "every Monday, Friday at
    // 20:15".
    if (row.table == ReminderTable::JustOnce)
        return GuideWindow::tr("on %1 at %2").arg(locale.toString(row.startDate, QLocale::ShortFormat), time);
    QStringList days;
    for (int day = 0; day < 7; ++day) {
        if (row.days[static_cast<std::size_t>(day)])
            days << locale.dayName(day + 1);
    }
    return GuideWindow::tr("every %1 at %2").arg(days.join(QStringLiteral(", ")), time);
}
} // namespace

GuideWindow::GuideWindow(TvListings &listings, ReminderStore &store, RemovalHistory *history, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_listings(listings)
    , m_history(history)
    , m_defaults([] { return ReminderChoice{}; })
    , m_choice(DataPaths::channelChoiceFile())
{
    setObjectName(QStringLiteral("GuideWindow"));
    setWindowTitle(guideTitle());
    setAccessibleName(guideTitle());
    // GuideData is a child of the window and goes with it.
    m_data = new GuideData(listings.listing(), store, this);

    auto *layout = new QVBoxLayout(this);
    m_fetchBar = new FetchFailureBar(this);
    layout->addWidget(m_fetchBar);
    connect(m_fetchBar, &FetchFailureBar::listingSourceRequested, this, &GuideWindow::listingSourceRequested);
    auto *split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("splitGuide"));
    split->setChildrenCollapsible(false);
    layout->addWidget(split, 1);
    tabGuide = new QTabWidget(split);
    tabGuide->setObjectName(QStringLiteral("tabGuide"));
    // buildViews needs tabGuide. buildActions makes the buttons added just below, and its menu bar
    // needs the layout set above.
    buildViews();
    auto *side = new QWidget(split);
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    txtGuideDetails = new QTextBrowser(side);
    txtGuideDetails->setObjectName(QStringLiteral("txtGuideDetails"));
    txtGuideDetails->setAccessibleName(tr("Programme details"));
    txtGuideDetails->setOpenLinks(false);
    sideLayout->addWidget(txtGuideDetails, 1);
    buildActions();
    auto *actions = new QHBoxLayout;
    actions->addWidget(btnGuideRemindOnce);
    actions->addWidget(btnGuideRemindWeekly);
    actions->addWidget(btnGuideFollow);
    sideLayout->addLayout(actions);
    split->addWidget(tabGuide);
    split->addWidget(side);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    lblGuideStatus = new QLabel(this);
    lblGuideStatus->setObjectName(QStringLiteral("lblGuideStatus"));
    // A minimum width of 1 lets a long status message be cut off instead of widening the window.
    lblGuideStatus->setMinimumWidth(1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(lblGuideStatus, 1);
    bottom->addWidget(btnGuideChannels);
    layout->addLayout(bottom);
    // The bar's button and then Channels are the newest controls: they come after the others.
    setTabOrder(btnGuideFollow, m_fetchBar->sourceButton());
    setTabOrder(m_fetchBar->sourceButton(), btnGuideChannels);

    m_minute = new QTimer(this);
    m_minute->setObjectName(QStringLiteral("tmrGuideMinute"));
    // The timer fires once and armMinute starts it again each time, so each shot is aimed at the
    // next minute and does not drift.
    m_minute->setSingleShot(true);
    m_minute->setTimerType(Qt::PreciseTimer);
    connect(m_minute, &QTimer::timeout, this, &GuideWindow::minuteTick);

    connect(&m_listings, &TvListings::importFinished, this, &GuideWindow::listingChanged);
    connect(&m_listings, &TvListings::remindersChanged, this, &GuideWindow::reloadMarks);
    // The default size comes from the font, 190 average characters by 40 lines. Any geometry saved
    // earlier replaces it in restoreState.
    resize(fontMetrics().averageCharWidth() * 190, fontMetrics().height() * 40);
    // This picks the tab now. The saved selections wait in m_savedPicks until showGuide.
    restoreState();
    // A non-empty result from load is shown as the status, and the window still opens.
    const QString unreadChoice = m_choice.load();
    if (!unreadChoice.isEmpty())
        setStatus(unreadChoice);
    // This reads the channels, days and search results. goToNow is skipped here because the window
    // is not yet visible.
    listingChanged();
}

GuideWindow::~GuideWindow() = default;

void GuideWindow::buildViews()
{
    m_nowNext = new NowNextView(*m_data, tabGuide);
    // The & in each tab's text gives its Alt key: Alt+N, Alt+D, Alt+S.
    tabGuide->addTab(m_nowNext, tr("&Now and next"));

    auto *day = new QWidget(tabGuide);
    day->setObjectName(QStringLiteral("pageTimeline"));
    auto *dayLayout = new QVBoxLayout(day);
    dayLayout->setContentsMargins(0, 4, 0, 0);
    auto *row = new QHBoxLayout;
    auto *dayLabel = new QLabel(tr("Da&y:"), day);
    cboGuideDay = new QComboBox(day);
    cboGuideDay->setObjectName(QStringLiteral("cboGuideDay"));
    cboGuideDay->setAccessibleName(tr("Day"));
    dayLabel->setBuddy(cboGuideDay);
    btnGuideNow = button("btnGuideNow", tr("No&w"), tr("Today, scrolled to the current time"), day);
    btnGuideTonight = button("btnGuideTonight", tr("&Tonight"), tr("Today from 20:00"), day);
    row->addWidget(dayLabel);
    row->addWidget(cboGuideDay);
    row->addWidget(btnGuideNow);
    row->addWidget(btnGuideTonight);
    row->addStretch(1);
    dayLayout->addLayout(row);
    m_timeline = new TimelineView(*m_data, day);
    dayLayout->addWidget(m_timeline, 1);
    tabGuide->addTab(day, tr("&Day timeline"));
    setTabOrder(cboGuideDay, btnGuideNow);
    setTabOrder(btnGuideNow, btnGuideTonight);
    setTabOrder(btnGuideTonight, m_timeline);
    m_search = new SearchView(*m_data, tabGuide);
    tabGuide->addTab(m_search, tr("&Search"));

    // activated fires only on the user's choice, so the setCurrentIndex calls in goToNow, tonight
    // and fillDays do not move the timeline.
    connect(cboGuideDay, &QComboBox::activated, this, &GuideWindow::dayChosen);
    connect(btnGuideNow, &QPushButton::clicked, this, &GuideWindow::goToNow);
    connect(btnGuideTonight, &QPushButton::clicked, this, &GuideWindow::tonight);
    connect(tabGuide, &QTabWidget::currentChanged, this, [this] {
        // A view chosen by its key (Alt+N, Alt+D) takes the keyboard; one chosen on the tab bar
        // leaves it there.
        if (!tabGuide->tabBar()->hasFocus())
            viewFocus()->setFocus();
        // The results follow the clock only while they are shown.
        if (searching())
            m_search->followClock();
        // The details follow the selection of the tab now shown, and the tab is saved at once.
        updateDetails();
        saveState();
    });
    // Both painted views are wired the same way. A selection made in the tab that is not shown
    // leaves the details alone.
    for (GuideView *view : {static_cast<GuideView *>(m_nowNext), static_cast<GuideView *>(m_timeline)}) {
        connect(view, &GuideView::selectionChanged, this, [this, view] {
            if (view == currentView())
                updateDetails();
        });
        connect(view, &GuideView::detailsRequested, this, &GuideWindow::showDetails);
        connect(view, &GuideView::actionsRequested, this, &GuideWindow::openActions);
    }
    // The search view has its own signals: it is not a GuideView.
    connect(m_search, &SearchView::selectionChanged, this, [this] {
        if (searching())
            updateDetails();
    });
    connect(m_search, &SearchView::detailsRequested, this, &GuideWindow::showDetails);
    connect(m_search, &SearchView::actionsRequested, this, &GuideWindow::openActions);
    // A failed search reports in the status line, not in a message box.
    connect(m_search, &SearchView::failed, this, &GuideWindow::setStatus);
}

void GuideWindow::buildActions()
{
    btnGuideRemindOnce = button("btnGuideRemindOnce", tr("&Remind me"),
                                tr("A reminder for this programme; on a marked one, remove its reminder"), this);
    btnGuideRemindWeekly =
        button("btnGuideRemindWeekly", tr("Every w&eek"), tr("A weekly reminder on this weekday at this time"), this);
    btnGuideFollow = button("btnGuideFollow", tr("F&ollow"),
                            tr("Remind me of every coming programme with this title on this channel"), this);
    connect(btnGuideRemindOnce, &QPushButton::clicked, this, &GuideWindow::remindOnce);
    connect(btnGuideRemindWeekly, &QPushButton::clicked, this, &GuideWindow::remindWeekly);
    connect(btnGuideFollow, &QPushButton::clicked, this, &GuideWindow::followSelected);

    mnuGuideActions = new QMenu(this);
    mnuGuideActions->setObjectName(QStringLiteral("mnuGuideActions"));
    // The menu repeats the three buttons and adds Details. A handler reads whatever is selected
    // when it is triggered.
    mnuGuideActions->addAction(tr("&Remind me"), this, &GuideWindow::remindOnce);
    mnuGuideActions->addAction(tr("Every w&eek"), this, &GuideWindow::remindWeekly);
    mnuGuideActions->addAction(tr("F&ollow"), this, &GuideWindow::followSelected);
    mnuGuideActions->addSeparator();
    mnuGuideActions->addAction(tr("&Details"), this, &GuideWindow::showDetails);

    // Actions added to the window work as shortcuts while the window is active, even though they
    // appear in no menu.
    auto *undo = new QAction(tr("Undo Remove"), this);
    undo->setObjectName(QStringLiteral("actGuideUndo"));
    undo->setShortcut(QKeySequence::Undo);
    connect(undo, &QAction::triggered, this, &GuideWindow::undoRemove);
    addAction(undo);
    auto *find = new QAction(tr("Find"), this);
    find->setObjectName(QStringLiteral("actGuideFind"));
    find->setShortcut(QKeySequence::Find);
    connect(find, &QAction::triggered, this, [this] {
        tabGuide->setCurrentWidget(m_search);
        m_search->focusField();
    });
    addAction(find);
    auto *close = new QAction(tr("Close"), this);
    close->setShortcut(QKeySequence::Close);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    // The same Close action serves the shortcut and the Guide menu.
    buildChannelChoice(close);
}

void GuideWindow::buildChannelChoice(QAction *close)
{
    btnGuideChannels = button("btnGuideChannels", tr("C&hannels..."), tr("Choose the channels the guide shows, and their order"), this);
    connect(btnGuideChannels, &QPushButton::clicked, this, &GuideWindow::chooseChannels);
    auto *menus = new QMenuBar(this);
    menus->setObjectName(QStringLiteral("mnuGuideBar"));
    // Set on the layout, the menu bar sits above the fetch bar at the top of the window.
    layout()->setMenuBar(menus);
    QMenu *guide = menus->addMenu(tr("&Guide"));
    guide->addAction(tr("&Channels..."), this, &GuideWindow::chooseChannels);
    guide->addSeparator();
    guide->addAction(close);
}

void GuideWindow::chooseChannels()
{
    QList<Channel> guide;
    try {
        // The full list of the listing's channels is read, not only the shown ones, so hidden
        // channels can be ticked again.
        guide = m_listings.listing().channels();
    } catch (const ListingError &error) {
        warn(error.message());
        return;
    }
    ChannelsDialog dialog(m_choice.rows(guide), m_choice.showNew(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The choice is saved first. If saving fails, the guide keeps its old channels and selections.
    if (!m_choice.choose(dialog.rows(), dialog.showNew())) {
        warn(tr("Your choice of channels could not be saved to %1. The guide shows the channels as before.")
                 .arg(m_choice.path()));
        return;
    }
    // The rows are other channels now: each view selects its programme again where its channel went.
    const ViewPicks chosen = picks();
    showChoice(guide);
    selectPicks(chosen);
    m_search->refresh(SearchView::Place::Kept);
    updateDetails();
    // Example: "Channels chosen: the guide shows 12 of 40."
    setStatus(tr("Channels chosen: the guide shows %1 of %2.").arg(m_data->channels().size()).arg(guide.size()));
}

void GuideWindow::showChoice(const QList<Channel> &guide)
{
    // arrange gives the shown channels in the chosen order, and hidden gives the ids of those left
    // out.
    m_data->setChannels(m_choice.arrange(guide), m_choice.hidden(guide));
}

std::optional<GuideWindow::ChannelPick> GuideWindow::pickOf(const GuideView *view) const
{
    const std::optional<GuidePick> pick = view->selection();
    if (!pick)
        return std::nullopt;
    // The channel is kept by id, not by row, because rows move when the choice changes.
    return ChannelPick{m_data->channels().at(pick->row).id, pick->cell.start, pick->cell.stop};
}

GuideWindow::ViewPicks GuideWindow::picks() const
{
    return {pickOf(m_nowNext), pickOf(m_timeline)};
}

namespace {
// Returns -1 when the channel is not shown, whether it is hidden or gone from the listing.
int rowOf(const QList<Channel> &channels, const QString &id)
{
    for (int row = 0; row < channels.size(); ++row) {
        if (channels.at(row).id == id)
            return row;
    }
    return -1;
}
} // namespace

void GuideWindow::selectPicks(const ViewPicks &picks)
{
    const int nowNextRow = picks.nowNext ? rowOf(m_data->channels(), picks.nowNext->channel) : -1;
    // Now and next falls back to the current programme when the picked channel is not shown.
    if (nowNextRow >= 0)
        m_nowNext->goToChannel(nowNextRow, picks.nowNext->start);
    else
        m_nowNext->goToNow();
    const int timelineRow = picks.timeline ? rowOf(m_data->channels(), picks.timeline->channel) : -1;
    // With no pick, the timeline goes to the current time. With a pick whose channel is not shown,
    // it keeps the time and is given row -1.
    m_timeline->goToTime(picks.timeline ? picks.timeline->start : Clock::current().now().toSecsSinceEpoch(), timelineRow);
}

void GuideWindow::restorePicks()
{
    // The saved picks are taken out, so they are restored only at the first showGuide after they
    // were read.
    ViewPicks saved = std::exchange(m_savedPicks, ViewPicks());
    const QDateTime now = Clock::current().now();
    if (saved.timeline && rowOf(m_data->channels(), saved.timeline->channel) < 0)
        saved.timeline.reset();
    // Example: a programme picked from 23:30 yesterday to 01:00, with the time now 00:20. It has
    // not ended, and the later of its start day and today is today, so today's timeline shows it.
    if (saved.timeline && saved.timeline->stop > now.toSecsSinceEpoch()) {
        // A programme on since an earlier day shows on today's timeline.
        const QDate day = std::max(QDateTime::fromSecsSinceEpoch(saved.timeline->start).date(), now.date());
        m_data->setDay(day);
        cboGuideDay->setCurrentIndex(cboGuideDay->findData(day));
    } else if (saved.timeline) {
        // Over by now: the channel is kept, at the current time.
        saved.timeline->start = now.toSecsSinceEpoch();
    }
    selectPicks(saved);
}

void GuideWindow::setDefaults(std::function<ReminderChoice()> defaults)
{
    m_defaults = std::move(defaults);
}

bool GuideWindow::searching() const
{
    return tabGuide->currentWidget() == m_search;
}

QWidget *GuideWindow::viewFocus() const
{
    return searching() ? m_search->focusTarget() : currentView();
}

GuideView *GuideWindow::currentView() const
{
    // Index 0 is now and next. Every other index, the search tab included, gives the timeline, so
    // callers test searching() first where it matters.
    return tabGuide->currentIndex() == 0 ? static_cast<GuideView *>(m_nowNext) : static_cast<GuideView *>(m_timeline);
}

void GuideWindow::listingChanged()
{
    try {
        const QList<Channel> guide = m_listings.listing().channels();
        // adopt takes channels new in the listing into the choice. If that fails to save, it is
        // only reported, and the guide still shows the listing.
        if (!m_choice.adopt(guide))
            setStatus(tr("The new channels could not be added to your choice in %1.").arg(m_choice.path()));
        showChoice(guide);
        // The channels are set before reload, and each emits changed.
        m_data->reload();
    } catch (const ListingError &error) {
        setStatus(error.message());
    }
    // This runs even when reading the channels failed, and then lists the days read before.
    fillDays();
    // The results' keys are those of the listing searched.
    m_search->refresh();
    // Hidden during construction, so nothing moves. showGuide calls goToNow itself.
    if (isVisible())
        goToNow();
}

void GuideWindow::fillDays()
{
    const QLocale locale;
    cboGuideDay->clear();
    for (const QDate &day : m_data->days())
        cboGuideDay->addItem(locale.toString(day, QStringLiteral("ddd d MMM")), day);
    // A day that is not in the listing gives index -1, which leaves the box blank.
    cboGuideDay->setCurrentIndex(cboGuideDay->findData(m_data->day()));
}

void GuideWindow::dayChosen()
{
    const QDate day = cboGuideDay->currentData().toDate();
    // The day is invalid when the box is empty.
    if (!day.isValid())
        return;
    // The same time of day on the chosen day.
    const QTime shown = QDateTime::fromSecsSinceEpoch(m_timeline->selection() ? m_timeline->selection()->cell.start
                                                                               : Clock::current().now().toSecsSinceEpoch())
                            .time();
    m_data->setDay(day);
    // Example: with 21:15 selected on Tuesday, choosing Thursday shows Thursday at 21:15. With no
    // selection, the current time of day is used.
    m_timeline->goToTime(QDateTime(day, shown).toSecsSinceEpoch());
}

void GuideWindow::goToNow()
{
    const QDate today = Clock::current().now().date();
    // The day is set first, so that now falls on the timeline's day.
    m_data->setDay(today);
    cboGuideDay->setCurrentIndex(cboGuideDay->findData(today));
    m_timeline->goToNow();
    m_nowNext->goToNow();
    updateDetails();
}

void GuideWindow::tonight()
{
    const QDate today = Clock::current().now().date();
    m_data->setDay(today);
    cboGuideDay->setCurrentIndex(cboGuideDay->findData(today));
    // The tab page is the timeline's parent, which holds the day row above it.
    tabGuide->setCurrentWidget(m_timeline->parentWidget());
    // 20:00 local time today.
    m_timeline->goToTime(QDateTime(today, QTime(20, 0)).toSecsSinceEpoch());
    m_timeline->setFocus();
}

void GuideWindow::showGuide()
{
    // The marks are read again, because reminders may have changed while the guide was closed.
    reloadMarks();
    // What has ended since the guide was last shown goes from the results.
    m_search->refresh(SearchView::Place::Kept);
    show();
    // goToNow runs first and the saved picks then replace it, so a pick that cannot be found still
    // leaves the views at now.
    goToNow();
    if (m_savedPicks.nowNext || m_savedPicks.timeline) {
        restorePicks();
        updateDetails();
    }
    raise();
    activateWindow();
    // The focus goes into the shown view, or into the search field on the search tab.
    viewFocus()->setFocus();
    armMinute();
}

void GuideWindow::armMinute()
{
    // While hidden the timer is not started again. showGuide starts it when the window is shown.
    if (!isVisible())
        return;
    const QDateTime now = Clock::current().now();
    // The wait runs to the next whole minute plus 50 ms. At 12:00:45.300 it is 60000 - 45300 + 50
    // = 14750 ms, which fires at 12:01:00.050, just after the minute has turned.
    m_minute->start(static_cast<int>(60000 - (now.toMSecsSinceEpoch() % 60000) + 50));
}

void GuideWindow::minuteTick()
{
    // Repaint only. The now and next cache in GuideData turns over by itself when the minute
    // changes.
    m_nowNext->viewport()->update();
    m_timeline->viewport()->update();
    if (searching())
        m_search->followClock();
    armMinute();
}

void GuideWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Reminders may have been changed in the main window meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        reloadMarks();
}

void GuideWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape leaves the details for the view they came from, and closes the window from there.
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier)
        return QWidget::keyPressEvent(event);
    // Escape from the details returns the focus to the view. From anywhere else it closes the
    // window. Escape with a modifier goes to the base class.
    if (txtGuideDetails->hasFocus())
        viewFocus()->setFocus(Qt::OtherFocusReason);
    else
        close();
}

void GuideWindow::closeEvent(QCloseEvent *event)
{
    // Saved on close. A window opened through GuideHolder is deleted after it closes, so this save
    // is the last one.
    saveState();
    m_minute->stop();
    event->accept();
}

namespace {
// "start stop channel": the channel's guide id may hold blanks, so it comes last.
QString pickText(const std::optional<GuideWindow::ChannelPick> &pick)
{
    // Example: start 3600, stop 7200, channel "ch 5" give "3600 7200 ch 5". On reading,
    // parts.mid(2) joins "ch 5" again. No selection gives empty text.
    return pick ? QStringLiteral("%1 %2 %3").arg(pick->start).arg(pick->stop).arg(pick->channel) : QString();
}

std::optional<GuideWindow::ChannelPick> pickFrom(const QString &text)
{
    // Empty text splits into one part and is rejected.
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() < 3)
        return std::nullopt;
    bool startRead = false;
    bool stopRead = false;
    GuideWindow::ChannelPick pick{parts.mid(2).join(QLatin1Char(' ')), parts.at(0).toLongLong(&startRead),
                                  parts.at(1).toLongLong(&stopRead)};
    // A start or stop that is not a number, or an empty channel, rejects the whole pick.
    if (!startRead || !stopRead || pick.channel.isEmpty())
        return std::nullopt;
    return pick;
}
} // namespace

void GuideWindow::saveState() const
{
    // The geometry is stored as Base64 text.
    SettingsStore::setValue(geometryKey, QString::fromLatin1(saveGeometry().toBase64()));
    // Before the window is first shown its views have picked nothing yet.
    if (isVisible()) {
        // A view with nothing selected saves empty text, which clears the saved pick.
        SettingsStore::setValue(nowNextPickKey, pickText(pickOf(m_nowNext)));
        SettingsStore::setValue(timelinePickKey, pickText(pickOf(m_timeline)));
    }
    SettingsStore::setValue(viewKey, searching()                      ? QStringLiteral("search")
                                     : tabGuide->currentIndex() == 0 ? QStringLiteral("now")
                                                                     : QStringLiteral("day"));
}

void GuideWindow::restoreState()
{
    // A missing or unreadable value decodes to nothing, and the default size stays.
    const QByteArray geometry = QByteArray::fromBase64(SettingsStore::value(geometryKey).toLatin1());
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    m_savedPicks = {pickFrom(SettingsStore::value(nowNextPickKey)), pickFrom(SettingsStore::value(timelinePickKey))};
    const QString view = SettingsStore::value(viewKey);
    // Any other value, or none, opens now and next.
    if (view == QStringLiteral("search"))
        tabGuide->setCurrentWidget(m_search);
    else
        tabGuide->setCurrentIndex(view == QStringLiteral("day") ? 1 : 0);
}

std::optional<ListingEntry> GuideWindow::selectedEntry() const
{
    // The search already holds whole entries.
    if (searching())
        return m_search->selection();
    const std::optional<GuidePick> pick = currentView()->selection();
    if (!pick)
        return std::nullopt;
    try {
        // A cell carries only an id, so the full programme is read from the listing.
        return m_listings.listing().programme(pick->cell.id);
    } catch (const ListingError &error) {
        // The method is const, but a read error must still reach the status line.
        const_cast<GuideWindow *>(this)->setStatus(error.message());
    }
    return std::nullopt;
}

void GuideWindow::updateDetails()
{
    const std::optional<ListingEntry> entry = selectedEntry();
    // The three action buttons are enabled only while a programme is selected.
    for (QPushButton *b : {btnGuideRemindOnce, btnGuideRemindWeekly, btnGuideFollow})
        b->setEnabled(entry.has_value());
    if (!entry) {
        txtGuideDetails->setHtml(tr("<p>No programme selected.</p>"));
        return;
    }
    // Whether a reminder covers the entry decides the "Reminder set" line.
    txtGuideDetails->setHtml(DetailsText::html(*entry, m_data->marked(*entry)));
}

void GuideWindow::showDetails()
{
    updateDetails();
    // The focus moves to the details, from which Escape returns to the view.
    txtGuideDetails->setFocus(Qt::OtherFocusReason);
}

void GuideWindow::openActions(const QPoint &globalPos)
{
    // The menu opens only with a selection, so the menu key with nothing selected does nothing.
    if (searching() ? m_search->selection().has_value() : currentView()->selection().has_value())
        mnuGuideActions->popup(globalPos);
}

void GuideWindow::reloadMarks()
{
    try {
        m_data->reloadMarks();
    } catch (const StoreError &error) {
        setStatus(error.message());
        return;
    }
    updateDetails();
}

void GuideWindow::remindOnce()
{
    remind(false);
}

void GuideWindow::remindWeekly()
{
    remind(true);
}

bool GuideWindow::offerRemoval(const ListingEntry &entry, bool weekly)
{
    // Returns true when the click is used up by offering to remove an existing reminder, whether
    // it was then removed, kept or failed. For Every week only weekly reminders count, so a
    // one-off reminder on the same showing does not block a weekly one.
    QList<Reminder> covering = m_data->covering(entry);
    if (weekly) {
        covering.removeIf([](const Reminder &row) { return row.table != ReminderTable::Weekly; });
    }
    if (covering.isEmpty())
        return false;
    // Only the first covering reminder is offered.
    const Reminder &row = covering.first();
    if (!MessageBox::question(
            this, guideTitle(),
            tr("A reminder is already set for \"%1\" %2.\n\nRemove that reminder?").arg(row.showName, whenText(row)))) {
        return true;
    }
    try {
        if (m_history)
            m_history->remove(row.table, row.id);
    } catch (const StoreError &error) {
        warn(error.message());
        return true;
    }
    // The removal goes through the history, so undoRemove (Ctrl+Z) can put it back.
    reloadMarks();
    emit remindersChanged();
    setStatus(tr("Removed the reminder for \"%1\". Undo with Ctrl+Z").arg(entry.title));
    return true;
}

void GuideWindow::remind(bool weekly)
{
    const std::optional<ListingEntry> entry = selectedEntry();
    if (!entry || offerRemoval(*entry, weekly))
        return;
    Reminder stored;
    try {
        // The defaults are read at the click, so the current lead and sound apply.
        stored = weekly ? m_listings.remindWeekly(*entry, m_defaults()) : m_listings.remindOnce(*entry, m_defaults());
    } catch (const ListingError &error) {
        warn(error.message());
        return;
    } catch (const StoreError &error) {
        warn(error.message());
        return;
    }
    setStatus(SaveMessage::text(stored, Clock::current().now()));
}

void GuideWindow::followSelected()
{
    const std::optional<ListingEntry> entry = selectedEntry();
    if (!entry)
        return;
    const ReminderChoice choice = m_defaults();
    // Follows this title on this channel, with the lead and sound from the defaults.
    FollowRule rule;
    rule.title = entry->title;
    rule.channelId = entry->channelId;
    rule.channelName = entry->channelName;
    rule.remind = choice.remind;
    rule.sound = choice.sound;
    FollowReport report;
    try {
        report = m_listings.follow(rule);
    } catch (const ListingError &error) {
        warn(error.message());
        return;
    } catch (const StoreError &error) {
        warn(error.message());
        return;
    }
    // followPattern gives text with %1 left for the title.
    setStatus(SaveMessage::followPattern(report.created, report.firstCreated, Clock::current().now()).arg(rule.title));
}

void GuideWindow::undoRemove()
{
    if (!m_history)
        return;
    QList<Reminder> restored;
    try {
        restored = m_history->undo();
    } catch (const StoreError &error) {
        warn(tr("The reminder could not be put back.\n\n%1").arg(error.message()));
        return;
    }
    // Nothing to undo: no message.
    if (restored.isEmpty())
        return;
    reloadMarks();
    emit remindersChanged();
    // One restored reminder is described in full. More are counted, so 3 gives "Put back 3
    // reminders."
    setStatus(restored.size() == 1 ? SaveMessage::text(restored.constFirst(), Clock::current().now())
                                   : tr("Put back %n reminders.", nullptr, static_cast<int>(restored.size())));
}

void GuideWindow::setFetchFailure(const QString &reason)
{
    // The bar shows the reason's first line, and an empty reason hides it.
    m_fetchBar->setReason(reason);
}

void GuideWindow::setStatus(const QString &text)
{
    lblGuideStatus->setText(text);
    // The accessible name is set to the same text, so screen readers hear the current message.
    lblGuideStatus->setAccessibleName(text);
}

void GuideWindow::warn(const QString &text)
{
    MessageBox::warning(this, guideTitle(), text);
}
