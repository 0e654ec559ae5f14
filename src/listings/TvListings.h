// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "listings/FollowStore.h"
#include "listings/Listing.h"
#include "listings/ListingImporter.h"
#include "listings/ListingWatcher.h"
#include "listings/ProgrammeReminders.h"
#include "listings/SeriesFollower.h"

#include <QObject>
#include <memory>

class Clock;
class ReminderStore;

// Everything a TV listing panel drives, in one object: importing a guide (progress, cancel),
// searching the listing, reminders from a programme, followed series, and a watched guide file.
// After every completed import the listing is read anew and the follow rules are applied. A cache
// of an earlier layout is imported again from its guide file at construction.
class TvListings : public QObject
{
    Q_OBJECT

public:
    // store and clock must outlive this. listingFile: the cache (DataPaths::listingCacheFile()).
    TvListings(ReminderStore &store, const Clock &clock, const QString &listingFile, QObject *parent = nullptr,
               int watchSettleMs = 2000);
    ~TvListings() override;

    const Listing &listing() const { return *m_listing; }

    // Starts an import, or while one runs queues the file to be imported after it: one file
    // waits at most, the newest request replacing an older one (importQueued() tells). Every
    // import started ends with importFinished().
    enum class ImportRequest { Started, Queued };
    ImportRequest importFile(const QString &guideFile);
    // Cancels the running import and drops the one waiting.
    void cancelImport();
    bool isImporting() const;

    // "Remind me" / "Every week" on a programme of the listing. Throw ListingError or StoreError
    // with a message for the user; remindersChanged() follows a written row, which is returned.
    Reminder remindOnce(const ListingEntry &entry, const ReminderChoice &choice);
    Reminder remindWeekly(const ListingEntry &entry, const ReminderChoice &choice);
    // The reminder that already covers the programme's showing, if any (StoreError passes).
    std::optional<Reminder> covering(const ListingEntry &entry);

    // Adds a rule and applies it to the current listing at once; a rule and its reminders are
    // written together or not at all. A rule without a time of day takes that of its first
    // coming showing. Throws ListingError (empty or already followed title) or StoreError, and
    // then keeps no rule.
    FollowReport follow(FollowRule rule);
    void unfollow(qint64 ruleId);
    QList<FollowRule> rules();
    // Changes a rule's "New episodes only" and "Around this time" and applies the rules again.
    FollowReport setRuleOptions(qint64 ruleId, bool newOnly, bool aroundOnly);

    // The guide file imported again whenever it changes; an empty path stops watching. A new
    // path is imported at once.
    void watchFile(const QString &guideFile);
    QString watchedFile() const { return m_watcher.file(); }

signals:
    void importProgress(qint64 done, qint64 total);
    // guideFile (absolute) waits for the running import to end.
    void importQueued(const QString &guideFile);
    // The listing has been reloaded (when imported) and the rules applied by now; report holds
    // what they added. followError is a message when the rules could not be applied.
    void importFinished(const ImportOutcome &outcome, const FollowReport &report, const QString &followError);
    // Reminder rows were added or moved: the list of reminders needs refreshing.
    void remindersChanged();
    // An import of the watched file failed. Once per run of failures: the next comes only after
    // an import of it has succeeded (or another file is watched).
    void watchedImportFailed(const QString &message);

private:
    void start(const QString &file);
    void importDone(const ImportOutcome &outcome);
    void watchedFileChanged(const QString &path);

    ReminderStore &m_store;
    const Clock &m_clock;
    std::unique_ptr<Listing> m_listing;
    FollowStore m_follows;
    ListingImporter m_importer;
    ListingWatcher m_watcher;
    QString m_importingFile; // absolute path of the running import's guide
    QString m_queued;        // the file to import next, if any
    bool m_importingWatched = false; // the running import is of the watched file
    bool m_watchedFailureShown = false;
};
