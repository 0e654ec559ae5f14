// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "listings/FollowStore.h"
#include "listings/ProgrammeReminders.h"
#include "listings/SeriesFollower.h"
#include "store/Reminder.h"

#include <QSet>
#include <QWidget>
#include <functional>
#include <optional>

struct ImportOutcome;
class ListingResults;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableView;
class QTabWidget;
class TvListings;
struct ListingEntry;

// The "TV Listing" panel: imports a guide (progress and Cancel), finds programmes as the user
// types, and turns the selected one into a reminder or a followed series.
class TvListingPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TvListingPanel(QWidget *parent = nullptr);

    // listings must outlive this panel.
    void setListings(TvListings *listings);
    // The lead and sound that reminders from the listing get, read at each use.
    void setDefaults(std::function<ReminderChoice()> defaults);
    // Removes a reminder so that the user can put it back (the list's removal history); returns
    // the row removed, nullopt when it was gone already; throws StoreError.
    using Remover = std::function<std::optional<Reminder>(ReminderTable table, qint64 id)>;
    void setRemover(Remover remover);

    // Asks for a guide file and imports it.
    void chooseAndImport();
    // Imports file, as the user asked; a failure is shown in a message box.
    void importGuide(const QString &file);
    // Searches again with the current text, day and channel.
    void search();

    void remindOnce();
    void remindWeekly();
    void followSelected();
    void followTyped();
    void unfollowSelected();
    // Applies the ticks under the followed series to the selected one.
    void changeSelectedRule();

signals:
    // The user asked for the TV guide window.
    void guideRequested();
    // Remind me or Every week stored this row.
    void saved(const Reminder &stored);
    // Following title made the reminders report tells.
    void followed(const QString &title, const FollowReport &report);

private:
    void buildImportRow();
    void buildProgrammesTab(QTabWidget *tabs);
    void buildFollowTab(QTabWidget *tabs);
    void buildFollowOptions();
    void sizeColumns();
    void fillChoices();
    void fillRules();
    void importProgress(qint64 done, qint64 total);
    void importFinished(const ImportOutcome &outcome, const FollowReport &report, const QString &followError);
    void importQueued(const QString &file);
    void setImporting(bool importing);
    void setStatus(const QString &text);
    void updateButtons();
    const ListingEntry *selectedEntry() const;
    void remind(bool weekly);
    void follow(FollowRule rule);
    void offerRemoval(const ListingEntry &entry, const Reminder &cover);
    void tellMovedEdits(const FollowReport &report);
    void showSelectedRule();
    void warn(const QString &text);

    TvListings *m_listings = nullptr;
    std::function<ReminderChoice()> m_defaults;
    Remover m_remover;
    QList<FollowRule> m_rules; // as lstFollowRules lists them
    QSet<QString> m_asked; // imports asked for here (absolute paths), not by the watched file

    QPushButton *btnImportListing = nullptr;
    QProgressBar *prgImport = nullptr;
    QPushButton *btnCancelImport = nullptr;
    QLabel *lblListingStatus = nullptr;
    QLineEdit *txtListingSearch = nullptr;
    QComboBox *cboListingDay = nullptr;
    QComboBox *cboListingChannel = nullptr;
    QTableView *grdListing = nullptr;
    ListingResults *m_model = nullptr;
    QLabel *lblListingCount = nullptr;
    QPushButton *btnRemindOnce = nullptr;
    QPushButton *btnRemindWeekly = nullptr;
    QPushButton *btnFollow = nullptr;
    QLineEdit *txtFollowTitle = nullptr;
    QPushButton *btnFollowTitle = nullptr;
    QListWidget *lstFollowRules = nullptr;
    QPushButton *btnUnfollow = nullptr;
    QCheckBox *chkFollowNewOnly = nullptr;
    QCheckBox *chkFollowAround = nullptr;
    QCheckBox *chkRuleNewOnly = nullptr;
    QCheckBox *chkRuleAround = nullptr;
    QPushButton *btnOpenGuide = nullptr;
};
