// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/ListingImporter.h"

#include "listings/ListingError.h"
#include "listings/Log.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

ListingImporter::ListingImporter(const QString &listingFile, QObject *parent)
    : QObject(parent)
    , m_listingFile(listingFile)
{
    // Registered so that finished(), which carries an ImportOutcome, can also reach receivers
    // connected across threads by a queued connection.
    qRegisterMetaType<ImportOutcome>();
}

ListingImporter::~ListingImporter()
{
    // Raising the flag makes importGuide throw ImportCancelled at its next check. The wait is
    // needed because a QThread may not be deleted while it runs. The done() call it queued then
    // finds the QPointer empty and does nothing.
    if (m_thread) {
        m_cancelled->store(true);
        m_thread->wait();
        delete m_thread;
    }
}

bool ListingImporter::start(const QString &guideFile, qint64 nowUtc, const QStringList &languages)
{
    if (m_thread)
        return false;
    // A fresh flag for each import, so a cancel raised for an earlier one does not carry over. The
    // thread holds its own shared copy, so the flag outlives the importer if need be.
    m_cancelled = std::make_shared<std::atomic_bool>(false);
    const auto cancelled = m_cancelled;
    const QString listingFile = m_listingFile;
    QPointer<ListingImporter> self(this);
    m_thread = QThread::create([self, cancelled, guideFile, listingFile, languages, nowUtc] {
        ImportOutcome outcome;
        outcome.guideFile = guideFile;
        // Progress goes out only when the whole percent changes. Total 1000 with done 345 and then
        // 349 sends 34 once, so there are at most 101 signals. A total of 0 always gives 0.
        int lastPercent = -1;
        // Runs on the worker thread; the signal is queued to the importer's thread.
        const auto progress = [&](qint64 done, qint64 total) {
            const int percent = total > 0 ? static_cast<int>(done * 100 / total) : 0;
            if (percent == lastPercent)
                return;
            lastPercent = percent;
            QMetaObject::invokeMethod(self, [self, done, total] {
                if (self)
                    emit self->progress(done, total);
            }, Qt::QueuedConnection);
        };
        // The status stays Failed unless the import returns or is cancelled; any other
        // std::exception becomes a sentence naming the guide file.
        try {
            outcome.summary = ListingImport::importGuide(guideFile, listingFile, languages, nowUtc, progress, *cancelled);
            outcome.status = ImportOutcome::Status::Imported;
        } catch (const ListingError &error) {
            outcome.error = error.message();
        } catch (const ImportCancelled &) {
            outcome.status = ImportOutcome::Status::Cancelled;
        } catch (const std::exception &error) {
            outcome.error =
                QCoreApplication::translate("ListingImporter", "The TV listing \"%1\" could not be imported: %2")
                    .arg(guideFile, QString::fromUtf8(error.what()));
        }
        QMetaObject::invokeMethod(self, [self, outcome] {
            if (self)
                self->done(outcome);
        }, Qt::QueuedConnection);
    });
    m_took.start();
    m_thread->start();
    return true;
}

void ListingImporter::cancel()
{
    if (m_cancelled)
        m_cancelled->store(true);
}

void ListingImporter::done(const ImportOutcome &outcome)
{
    // Reached only after the thread body has queued this call, so wait() returns almost at once.
    // m_thread is cleared before finished() so that isRunning() is false and start() works for
    // receivers.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    // A receiver may start the next import.
    const QElapsedTimer took = m_took;
    emit finished(outcome);
    // After the receivers have taken the new listing in: the time the user waited for it.
    static const char *const ended[] = {"imported", "failed", "cancelled"};
    // The names follow the order of Status: Imported, Failed, Cancelled.
    qCInfo(lcListings).nospace() << "Import of " << outcome.guideFile << " " << ended[static_cast<int>(outcome.status)]
                                 << " after " << took.elapsed() << " ms";
}
