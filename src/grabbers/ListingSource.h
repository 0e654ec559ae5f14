// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grabbers/FetchSchedule.h"
#include "grabbers/GrabberFetch.h"

#include <QObject>
#include <QString>
#include <QTimer>

class Clock;
class TvListings;
struct FollowReport;
struct ImportOutcome;

// Keeps the listing filled from the chosen grabber: fetches at start when the last fetch is more
// than a day old, at the daily time (checked every minute, also after a sleep), and when asked;
// one fetch at a time, never blocking. A fetched listing goes through the listing's own import
// (so followed series apply); a fetch or import that fails leaves the listing as it was, and the
// next scheduled fetch tries again.
class ListingSource : public QObject
{
    Q_OBJECT

public:
    // listings and clock must outlive this. outputFile: where the grabber writes (in Showbell's
    // cache folder); configFile(name) gives a grabber's configuration file.
    ListingSource(TvListings &listings, const Clock &clock, const QString &outputFile,
                  std::function<QString(const QString &)> configFile, QObject *parent = nullptr);
    ~ListingSource() override;

    // At start: fetches when a grabber is chosen and its listing is stale. Then checks each minute.
    void begin();
    // One schedule check at the clock's now (the minute timer calls it; tests call it).
    void check();
    // "Refresh now". False, with a message in *why, when nothing could start.
    bool refreshNow(QString *why = nullptr);
    void cancel();
    bool isFetching() const { return m_fetching; }
    // The last failure's message, until a fetch succeeds.
    QString lastError() const { return m_lastError; }
    QString configFileOf(const QString &grabberName) const { return m_configFile(grabberName); }

    GrabberFetch &fetch() { return m_fetch; }

signals:
    void started(const QString &grabberDescription);
    void progress(const QString &line);
    // ok: the listing was imported; else message tells why (empty when cancelled).
    void finished(bool ok, const QString &message);

private:
    void fetched(const FetchOutcome &outcome);
    void imported(const ImportOutcome &outcome, const FollowReport &report, const QString &followError);
    void done(bool ok, const QString &message);

    TvListings &m_listings;
    const Clock &m_clock;
    QString m_outputFile;
    std::function<QString(const QString &)> m_configFile;
    GrabberFetch m_fetch;
    FetchSchedule m_schedule;
    QTimer m_minute;
    bool m_fetching = false;
    bool m_importing = false;
    QString m_lastError;
};
