// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "listings/LanguagePick.h"
#include "listings/ListingImport.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

class QThread;

// How an import ended.
struct ImportOutcome
{
    enum class Status { Imported, Failed, Cancelled };
    Status status = Status::Failed;
    QString guideFile;
    ImportSummary summary; // when imported
    QString error;         // when failed: a sentence naming the file (and the line)
};
Q_DECLARE_METATYPE(ImportOutcome)

// Runs ListingImport::importGuide on a worker thread so that a window stays responsive: progress
// comes as signals (bytes read of the file's size), cancel() stops the read, and finished()
// always follows start(). One import at a time.
class ListingImporter : public QObject
{
    Q_OBJECT

public:
    explicit ListingImporter(const QString &listingFile, QObject *parent = nullptr);
    // Cancels a running import and waits for its thread.
    ~ListingImporter() override;

    // False (and nothing starts) while another import runs. nowUtc: see ListingImport::importGuide.
    bool start(const QString &guideFile, qint64 nowUtc, const QStringList &languages = LanguagePick::userLanguages());
    void cancel();
    bool isRunning() const { return m_thread != nullptr; }
    QString listingFile() const { return m_listingFile; }

signals:
    // At most about a hundred times per import.
    void progress(qint64 done, qint64 total);
    void finished(const ImportOutcome &outcome);

private:
    void done(const ImportOutcome &outcome);

    QString m_listingFile;
    QThread *m_thread = nullptr;
    std::shared_ptr<std::atomic_bool> m_cancelled;
    QElapsedTimer m_took;
};
