// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/TvListings.h"

#include "listings/ListingError.h"
#include "platform/core/Clock.h"
#include "store/ReminderStore.h"
#include "store/StoreError.h"

#include <QFileInfo>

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
    connect(&m_importer, &ListingImporter::progress, this, &TvListings::importProgress);
    connect(&m_importer, &ListingImporter::finished, this, &TvListings::importDone);
    connect(&m_watcher, &ListingWatcher::changed, this, &TvListings::watchedFileChanged);
}

TvListings::~TvListings() = default;

bool TvListings::importFile(const QString &guideFile)
{
    if (!m_importer.start(guideFile))
        return false;
    m_importingWatched = !m_watcher.file().isEmpty() && QFileInfo(guideFile).absoluteFilePath() == m_watcher.file();
    return true;
}

void TvListings::cancelImport()
{
    m_importer.cancel();
}

bool TvListings::isImporting() const
{
    return m_importer.isRunning();
}

void TvListings::importDone(const ImportOutcome &outcome)
{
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
    if (m_importingWatched) {
        if (outcome.status == ImportOutcome::Status::Imported) {
            m_watchedFailureShown = false;
        } else if (outcome.status == ImportOutcome::Status::Failed && !m_watchedFailureShown) {
            m_watchedFailureShown = true;
            emit watchedImportFailed(outcome.error);
        }
    }
    m_importingWatched = false;
    emit importFinished(outcome, report, followError);
    if (report.created + report.moved > 0)
        emit remindersChanged();
    if (m_watchedPending) {
        m_watchedPending = false;
        importFile(m_watcher.file());
    }
}

qint64 TvListings::remindOnce(const ListingEntry &entry, const ReminderChoice &choice)
{
    const qint64 id = ProgrammeReminders::remindOnce(m_store, entry, choice, m_clock.now());
    emit remindersChanged();
    return id;
}

qint64 TvListings::remindWeekly(const ListingEntry &entry, const ReminderChoice &choice)
{
    const qint64 id = ProgrammeReminders::remindWeekly(m_store, entry, choice);
    emit remindersChanged();
    return id;
}

FollowReport TvListings::follow(const FollowRule &rule)
{
    m_follows.addRule(rule);
    const FollowReport report = SeriesFollower(m_follows, m_store).apply(*m_listing, m_clock.now());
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
    m_watcher.setFile(guideFile);
    m_watchedFailureShown = false;
    m_watchedPending = false;
    if (!guideFile.isEmpty())
        watchedFileChanged(m_watcher.file());
}

void TvListings::watchedFileChanged(const QString &path)
{
    if (path != m_watcher.file())
        return;
    if (!importFile(path))
        m_watchedPending = true;
}
