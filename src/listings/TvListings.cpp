// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/TvListings.h"

#include "listings/ListingError.h"
#include "listings/Log.h"
#include "platform/core/Clock.h"
#include "store/ReminderStore.h"
#include "store/StoreError.h"

#include <QFileInfo>
#include <utility>

TvListings::TvListings(ReminderStore &store, const Clock &clock, const QString &listingFile, QObject *parent,
                       int watchSettleMs)
    : QObject(parent)
    , m_store(store)
    , m_clock(clock)
    , m_listing(std::make_unique<Listing>(listingFile))
    , m_follows(store.connection())
    , m_importer(listingFile)
    , m_watcher(watchSettleMs)
{
    // The connections are made before the rebuild import below can start, so the progress and the
    // finish of that import reach this object like those of any other import.
    connect(&m_importer, &ListingImporter::progress, this, &TvListings::importProgress);
    connect(&m_importer, &ListingImporter::finished, this, &TvListings::importDone);
    connect(&m_watcher, &ListingWatcher::changed, this, &TvListings::watchedFileChanged);
    // This runs before the rebuild below starts an import on the same listing file.
    ListingImport::removeLeftovers(listingFile);
    // A cache of an earlier layout is built again from the guide it came from, if that is still there.
    const QString outdated = m_listing->outdatedSource();
    // The rebuild goes through importFile(), so it counts as a running import. A later watchFile()
    // on the same guide then marks it as the watched import instead of importing the file a second
    // time.
    if (!outdated.isEmpty() && QFileInfo(outdated).isFile()) {
        qCInfo(lcListings) << "Importing" << outdated << "again for the listing cache's new layout";
        importFile(outdated);
    }
}

TvListings::~TvListings() = default;

TvListings::ImportRequest TvListings::importFile(const QString &guideFile)
{
    // The path is made absolute first, so m_queued and m_importingFile hold one form for each
    // file, and importQueued() names the file the same way every time.
    const QString file = QFileInfo(guideFile).absoluteFilePath();
    if (isImporting()) {
        // Only one file can wait. A new request overwrites the older one: with a running,
        // importing b and then c leaves only c queued, and importQueued() is emitted for each of
        // the two.
        m_queued = file;
        emit importQueued(file);
        return ImportRequest::Queued;
    }
    start(file);
    return ImportRequest::Started;
}

void TvListings::start(const QString &file)
{
    // m_importingWatched is decided here, so importDone() can tell whether a failure belongs to
    // the watched file. With no file watched, it stays false even if the file path is empty.
    m_importer.start(file, m_clock.now().toSecsSinceEpoch());
    m_importingFile = file;
    m_importingWatched = !m_watcher.file().isEmpty() && file == m_watcher.file();
}

void TvListings::cancelImport()
{
    // The queue is cleared before cancelling, so when the cancelled import reports through
    // importDone(), no queued file is started after it.
    m_queued.clear();
    m_importer.cancel();
}

bool TvListings::isImporting() const
{
    return m_importer.isRunning();
}

void TvListings::importDone(const ImportOutcome &outcome)
{
    // The report stays all zero unless the import succeeded. A failure of the follow rules is
    // caught as UserError and passed on as followError, so the import is still reported rather
    // than an exception escaping the slot.
    FollowReport report;
    QString followError;
    if (outcome.status == ImportOutcome::Status::Imported) {
        m_listing->reload();
        try {
            report = SeriesFollower(m_follows, m_store).apply(*m_listing, m_clock.now());
        } catch (const UserError &error) {
            followError = error.message();
        }
    }
    // Only the first Failed after a success, or after watchFile(), emits watchedImportFailed.
    // Later failures stay silent until an Imported clears the flag. Statuses other than Imported
    // and Failed leave the flag unchanged.
    if (m_importingWatched) {
        if (outcome.status == ImportOutcome::Status::Imported) {
            m_watchedFailureShown = false;
        } else if (outcome.status == ImportOutcome::Status::Failed && !m_watchedFailureShown) {
            m_watchedFailureShown = true;
            emit watchedImportFailed(outcome.error);
        }
    }
    // Both are cleared before the queued start, which sets them again for the next file.
    m_importingWatched = false;
    m_importingFile.clear();
    // The newest request waiting starts before this one is reported, so isImporting() tells
    // the receivers whether more is coming.
    if (!m_queued.isEmpty())
        start(std::exchange(m_queued, QString()));
    emit importFinished(outcome, report, followError);
    // Covered showings write no rows, so only created or moved reminders ask for a refresh.
    if (report.created + report.moved > 0)
        emit remindersChanged();
}

Reminder TvListings::remindOnce(const ListingEntry &entry, const ReminderChoice &choice)
{
    const Reminder stored = ProgrammeReminders::remindOnce(m_store, entry, choice, m_clock.now());
    emit remindersChanged();
    return stored;
}

Reminder TvListings::remindWeekly(const ListingEntry &entry, const ReminderChoice &choice)
{
    const Reminder stored = ProgrammeReminders::remindWeekly(m_store, entry, choice);
    emit remindersChanged();
    return stored;
}

std::optional<Reminder> TvListings::covering(const ListingEntry &entry)
{
    return ProgrammeReminders::covering(m_store, entry);
}

FollowReport TvListings::follow(FollowRule rule)
{
    // A typed title keeps to the time of its first coming showing.
    if (rule.timeOfDay < 0) {
        // A timeOfDay below zero marks a rule with no time. It becomes the minutes since midnight
        // of the first coming showing: a start at 21:25 gives 21*60+25 = 1285. With no coming
        // showing the rule keeps its negative value.
        const QList<ListingEntry> coming = m_listing->comingWithTitle(rule.title, rule.channelId, m_clock.now());
        if (!coming.isEmpty())
            rule.timeOfDay = coming.first().start.time().hour() * 60 + coming.first().start.time().minute();
    }
    // A rule whose reminders could not be written is not kept: the user is told it failed.
    const FollowReport report = m_follows.inTransaction([&] {
        // addRule and applyWithin run inside one transaction, so if either one throws, the
        // exception leaves follow() and neither the rule nor its reminders are kept.
        m_follows.addRule(rule);
        return SeriesFollower(m_follows, m_store).applyWithin(*m_listing, m_clock.now());
    });
    if (report.created + report.moved > 0)
        emit remindersChanged();
    return report;
}

FollowReport TvListings::setRuleOptions(qint64 ruleId, bool newOnly, bool aroundOnly)
{
    // The options change and the rules are applied again in one transaction, the same way follow()
    // does it.
    const FollowReport report = m_follows.inTransaction([&] {
        m_follows.setRuleOptions(ruleId, newOnly, aroundOnly);
        return SeriesFollower(m_follows, m_store).applyWithin(*m_listing, m_clock.now());
    });
    if (report.created + report.moved > 0)
        emit remindersChanged();
    return report;
}

void TvListings::unfollow(qint64 ruleId)
{
    m_follows.removeRule(ruleId);
}

QList<FollowRule> TvListings::rules()
{
    return m_follows.rules();
}

void TvListings::watchFile(const QString &guideFile)
{
    // The failure flag is reset so that the new path gets its first failure reported.
    m_watcher.setFile(guideFile);
    m_watchedFailureShown = false;
    if (guideFile.isEmpty())
        return;
    // The file being imported already (the cache's rebuild at start) is not imported twice.
    if (isImporting() && m_importingFile == m_watcher.file())
        m_importingWatched = true;
    else
        watchedFileChanged(m_watcher.file());
}

void TvListings::watchedFileChanged(const QString &path)
{
    // A notice for a path other than the one watched now is dropped.
    if (path == m_watcher.file())
        importFile(path);
}
