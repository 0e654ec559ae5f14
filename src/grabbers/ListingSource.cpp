// SPDX-License-Identifier: GPL-3.0-or-later
#include "grabbers/ListingSource.h"

#include "grabbers/GrabberSettings.h"
#include "grabbers/Log.h"
#include "listings/TvListings.h"
#include "platform/core/Clock.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

ListingSource::ListingSource(TvListings &listings, const Clock &clock, const QString &outputFile,
                             std::function<QString(const QString &)> configFile, QObject *parent)
    : QObject(parent)
    , m_listings(listings)
    , m_clock(clock)
    , m_outputFile(outputFile)
    , m_configFile(std::move(configFile))
{
    connect(&m_fetch, &GrabberFetch::progress, this, &ListingSource::progress);
    connect(&m_fetch, &GrabberFetch::finished, this, &ListingSource::fetched);
    // importFinished reports every import the listings run, including ones not started here.
    // imported() filters them.
    connect(&m_listings, &TvListings::importFinished, this, &ListingSource::imported);
    // The daily time needs no precision finer than a minute.
    m_minute.setInterval(60 * 1000);
    connect(&m_minute, &QTimer::timeout, this, &ListingSource::check);
}

ListingSource::~ListingSource()
{
    // Ends an import this object started.
    if (m_importing)
        m_listings.cancelImport();
}

void ListingSource::begin()
{
    const QDateTime now = m_clock.now();
    // The answer is not used here. Whether to fetch at start is decided by staleAtStart below.
    m_schedule.due(now);
    m_minute.start();
    if (GrabberSettings::source() == GrabberSettings::Source::Grabber
        && FetchSchedule::staleAtStart(GrabberSettings::lastFetched(), now))
        refreshNow();
}

void ListingSource::check()
{
    // The time is read again at each check, so a changed setting applies by the next minute.
    m_schedule.setTime(GrabberSettings::fetchAt());
    // due() is evaluated on every check, before the source and running-fetch tests.
    if (m_schedule.due(m_clock.now()) && GrabberSettings::source() == GrabberSettings::Source::Grabber
        && !m_fetching)
        refreshNow();
}

bool ListingSource::refreshNow(QString *why)
{
    // Stores the reason when the caller asked for one, and returns false.
    const auto refuse = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    if (m_fetching)
        return refuse(QCoreApplication::translate("ListingSource", "A listing fetch is already running."));
    if (GrabberSettings::source() != GrabberSettings::Source::Grabber)
        return refuse(QCoreApplication::translate("ListingSource", "No grabber is chosen as the listing source."));
    const GrabberInfo grabber = GrabberSettings::grabber();
    const QString config = m_configFile(grabber.name);
    if (!QFileInfo::exists(config))
        return refuse(QCoreApplication::translate("ListingSource", "%1 is not set up yet.").arg(grabber.description));
    // Seconds become milliseconds, e.g. the default 1800 gives 1800000.
    m_fetch.setLimitMs(GrabberSettings::limitSeconds() * 1000);
    if (!m_fetch.start(grabber, config, GrabberSettings::days(), m_outputFile))
        return refuse(QCoreApplication::translate("ListingSource", "A listing fetch is already running."));
    // Stays true through the import that follows. Only done() clears it.
    m_fetching = true;
    emit started(grabber.description);
    return true;
}

void ListingSource::cancel()
{
    if (m_importing)
        m_listings.cancelImport();
    else
        m_fetch.cancel();
}

void ListingSource::fetched(const FetchOutcome &outcome)
{
    switch (outcome.status) {
    case FetchOutcome::Status::Cancelled:
        // A cancel reports no message, so lastError keeps the earlier failure.
        done(false, QString());
        return;
    case FetchOutcome::Status::Failed:
        done(false, outcome.message);
        return;
    case FetchOutcome::Status::Fetched:
        break;
    }
    // Waits for an import that runs, if any.
    m_listings.importFile(outcome.outputFile);
    // Marks that the next import of m_outputFile is the one this fetch started.
    m_importing = true;
}

void ListingSource::imported(const ImportOutcome &outcome, const FollowReport &, const QString &)
{
    // Absolute paths are compared so a relative and an absolute form of the same file match.
    // Imports of other files are ignored.
    if (!m_importing || QFileInfo(outcome.guideFile).absoluteFilePath() != QFileInfo(m_outputFile).absoluteFilePath())
        return;
    m_importing = false;
    // The grabber's output is removed whatever the import's result.
    QFile::remove(m_outputFile);
    switch (outcome.status) {
    case ImportOutcome::Status::Imported:
        // Only a successful import records the time, which staleAtStart reads at the next start.
        GrabberSettings::setLastFetched(m_clock.now());
        done(true, QString());
        return;
    case ImportOutcome::Status::Cancelled:
        done(false, QString());
        return;
    case ImportOutcome::Status::Failed:
        done(false, QCoreApplication::translate("ListingSource", "The listing the grabber wrote could not be read: %1")
                        .arg(outcome.error));
        return;
    }
}

void ListingSource::done(bool ok, const QString &message)
{
    m_fetching = false;
    if (ok)
        m_lastError.clear();
    else if (!message.isEmpty())
        m_lastError = message;
    if (!ok && !message.isEmpty())
        qCWarning(lcGrabbers).noquote() << "Listing fetch failed:" << message;
    emit finished(ok, message);
}
