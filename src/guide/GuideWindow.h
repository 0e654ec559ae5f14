// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "listings/ChannelChoice.h"
#include "listings/ProgrammeReminders.h"

#include <QWidget>
#include <functional>
#include <optional>

class FetchFailureBar;
class GuideData;
class GuideView;
class NowNextView;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTimer;
class RemovalHistory;
class ReminderStore;
class SearchView;
class TimelineView;
class TvListings;
struct ListingEntry;

// The TV guide: an ordinary desktop window (decorated, resizable, in the task bar, in the
// desktop's colours and font) with the listing's views, the selected programme's details and its
// actions. Each view opens at the current time on the channel chosen in it last; the timeline on
// its chosen programme while that is not over. It keeps its size, place, view and those choices
// in the settings, so that a window made anew (GuideHolder deletes a closed one) comes back as it
// was left.
class GuideWindow : public QWidget
{
    Q_OBJECT

public:
    // A view's selected programme by its channel, which keeps when the channels' rows change.
    struct ChannelPick
    {
        QString channel;
        qint64 start = 0;
        qint64 stop = 0;
    };

    // listings, store and history must outlive the window. history is the one the reminder
    // list's removals use, so one undo serves both.
    GuideWindow(TvListings &listings, ReminderStore &store, RemovalHistory *history, QWidget *parent = nullptr);
    ~GuideWindow() override;

    // The lead and sound that reminders from the guide get, read at each use.
    void setDefaults(std::function<ReminderChoice()> defaults);

    // Shows the window (raised, at the current time).
    void showGuide();

    void remindOnce();
    void remindWeekly();
    void followSelected();
    void undoRemove();
    // Opens "Channels": which channels the views show, and in what order.
    void chooseChannels();

    // Why the last listing fetch failed, shown above the views; empty once a fetch succeeded.
    void setFetchFailure(const QString &reason);

signals:
    // Reminder rows were removed or put back here: the list needs refreshing.
    void remindersChanged();
    // The fetch failure's "Listing source..." was pressed.
    void listingSourceRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct ViewPicks
    {
        std::optional<ChannelPick> nowNext;
        std::optional<ChannelPick> timeline;
    };

    void buildViews();
    void buildActions();
    void listingChanged();
    void buildChannelChoice(QAction *close);
    void fillDays();
    void dayChosen();
    void goToNow();
    void tonight();
    void showDetails();
    void updateDetails();
    void openActions(const QPoint &globalPos);
    void remind(bool weekly);
    bool offerRemoval(const ListingEntry &entry, bool weekly);
    void reloadMarks();
    void setStatus(const QString &text);
    void warn(const QString &text);
    void armMinute();
    void minuteTick();
    void showChoice(const QList<Channel> &guide);
    ViewPicks picks() const;
    std::optional<ChannelPick> pickOf(const GuideView *view) const;
    // Selects each view's pick again on its channel's row; a view whose channel is gone keeps
    // its row and goes to now (now and next) or to its time (the timeline).
    void selectPicks(const ViewPicks &picks);
    // A window made anew: the picks of the last one; the timeline's only while it is not over.
    void restorePicks();
    void saveState() const;
    void restoreState();
    GuideView *currentView() const;
    bool searching() const;
    // What takes the keyboard in the current view.
    QWidget *viewFocus() const;
    std::optional<ListingEntry> selectedEntry() const;

    TvListings &m_listings;
    RemovalHistory *m_history;
    std::function<ReminderChoice()> m_defaults;
    GuideData *m_data = nullptr;
    QTimer *m_minute = nullptr;
    ChannelChoice m_choice;
    ViewPicks m_savedPicks; // of the window closed last, until this one is first shown

    QTabWidget *tabGuide = nullptr;
    NowNextView *m_nowNext = nullptr;
    TimelineView *m_timeline = nullptr;
    SearchView *m_search = nullptr;
    QComboBox *cboGuideDay = nullptr;
    QPushButton *btnGuideNow = nullptr;
    QPushButton *btnGuideTonight = nullptr;
    QTextBrowser *txtGuideDetails = nullptr;
    QPushButton *btnGuideRemindOnce = nullptr;
    QPushButton *btnGuideRemindWeekly = nullptr;
    QPushButton *btnGuideFollow = nullptr;
    QLabel *lblGuideStatus = nullptr;
    QMenu *mnuGuideActions = nullptr;
    QPushButton *btnGuideChannels = nullptr;
    FetchFailureBar *m_fetchBar = nullptr;
};
