// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuideFiles.h"
#include "listings/TvListings.h"
#include "platform/core/SqlCipherDatabase.h"
#include "store/StoreError.h"
#include "store/ReminderStore.h"
#include "support/FakeClock.h"
#include "support/TempStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// A valid guide of count programmes on one channel, an hour each from 2026-12-14 00:00 UTC.
QByteArray guide(int count, const QString &title = QStringLiteral("Krimi"))
{
    // The XML is built in memory: one channel and count hourly programmes, each with the
    // description "Part i". guide(48) spans Dec 14 00:00 to Dec 16 00:00 UTC.
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n"
                      "<channel id=\"one.example.org\"><display-name>One</display-name></channel>\n";
    const QDateTime first(QDate(2026, 12, 14), QTime(0, 0), Qt::UTC);
    for (int i = 0; i < count; ++i) {
        // Times are written as yyyyMMddHHmmss followed by an explicit +0000 offset, so they do not
        // depend on the local zone.
        const QString start = first.addSecs(i * 3600).toString(QStringLiteral("yyyyMMddHHmmss"));
        const QString stop = first.addSecs((i + 1) * 3600).toString(QStringLiteral("yyyyMMddHHmmss"));
        text += QStringLiteral("<programme start=\"%1 +0000\" stop=\"%2 +0000\" channel=\"one.example.org\">"
                               "<title>%3</title><desc>Part %4</desc></programme>\n")
                    .arg(start, stop, title)
                    .arg(i)
                    .toUtf8();
    }
    return text + "</tv>\n";
}

ImportOutcome::Status status(const QSignalSpy &spy, qsizetype index)
{
    // The first signal argument is an ImportOutcome; only its status is read.
    return spy.at(index).at(0).value<ImportOutcome>().status;
}

} // namespace

class tst_TvListings : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // A fixed instant, 12:00 UTC on Dec 14, given in local time. Counts such as the 35 reminders
    // below depend on it.
    FakeClock m_clock{QDateTime(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC).toLocalTime()};
    std::unique_ptr<TempStore> m_temp;
    ReminderStore *m_store = nullptr;
    std::unique_ptr<TvListings> m_listings;

    QString path(const QString &name) const { return m_dir->filePath(name); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_temp = std::make_unique<TempStore>(m_clock);
        m_store = m_temp->get();
        // The cache sits in a "cache" subfolder that does not exist yet when the object is built.
        m_listings = std::make_unique<TvListings>(*m_store, m_clock, path(QStringLiteral("cache/listing.db")), nullptr, 0);
    }

    void cleanup()
    {
        m_listings.reset();
        m_temp.reset();
    }

    // Progress up to the file's size, then the listing is read anew and the rules applied.
    void importReportsProgressThenAppliesTheRules()
    {
        // The rule is added before any guide exists; it is applied when the import finishes.
        m_listings->follow({0, QStringLiteral("Krimi"), {}, {}, 5, {}});
        QVERIFY(GuideFiles::write(path(QStringLiteral("guide.xml")), guide(48)));
        QSignalSpy progress(m_listings.get(), &TvListings::importProgress);
        QSignalSpy finished(m_listings.get(), &TvListings::importFinished);
        QSignalSpy reminders(m_listings.get(), &TvListings::remindersChanged);
        // importFile returns at once and the import runs in the background. isImporting() stays
        // true until importFinished.
        QCOMPARE(m_listings->importFile(path(QStringLiteral("guide.xml"))), TvListings::ImportRequest::Started);
        QVERIFY(m_listings->isImporting());
        QVERIFY(finished.wait(20000));
        QVERIFY(!m_listings->isImporting());
        QCOMPARE(status(finished, 0), ImportOutcome::Status::Imported);
        // Programme i starts at i:00 UTC. Those after 12:00 are i = 13 to 47, which makes 35; the
        // one at exactly 12:00 is not counted.
        QCOMPARE(finished.at(0).at(1).value<FollowReport>().created, 35); // those starting after 12:00 UTC
        QCOMPARE(reminders.size(), 1);
        QVERIFY(!progress.isEmpty());
        // The last progress signal reports the done amount equal to the total.
        QCOMPARE(progress.last().at(0).toLongLong(), progress.last().at(1).toLongLong());
        // An empty search matches every programme, so the total is the listing's size.
        QCOMPARE(m_listings->listing().search({}).total, 48);
        QCOMPARE(m_store->allJustOnce().size(), 35);
    }

    void aCancelledImportKeepsTheListing()
    {
        QVERIFY(GuideFiles::write(path(QStringLiteral("small.xml")), guide(3)));
        QSignalSpy finished(m_listings.get(), &TvListings::importFinished);
        m_listings->importFile(path(QStringLiteral("small.xml")));
        QVERIFY(finished.wait(20000));
        // 20000 gzipped programmes keep the import busy long enough for the cancel to land while
        // it runs.
        QVERIFY(GuideFiles::write(path(QStringLiteral("big.xml.gz")), GuideFiles::gzip(guide(20000))));
        m_listings->importFile(path(QStringLiteral("big.xml.gz")));
        m_listings->cancelImport();
        QVERIFY(finished.wait(20000));
        // Index 1 is the big import. The listing still holds the small guide's 3 programmes.
        QCOMPARE(status(finished, 1), ImportOutcome::Status::Cancelled);
        QCOMPARE(m_listings->listing().search({}).total, 3);
    }

    // A cache of an earlier layout reads as no listing and is built again from its guide, once
    // also when that guide is the watched file.
    void anOutdatedCacheIsImportedAgainFromItsGuide()
    {
        const QString guideFile = path(QStringLiteral("tv.xml"));
        QVERIFY(GuideFiles::write(guideFile, guide(4)));
        QSignalSpy finished(m_listings.get(), &TvListings::importFinished);
        m_listings->importFile(guideFile);
        QVERIFY(finished.wait(20000));
        m_listings.reset();
        {
            // The scope closes this connection before a new TvListings opens the cache. Lowering
            // user_version makes the file read as an earlier layout.
            SqlCipherDatabase db(path(QStringLiteral("cache/listing.db")), QString(), SqlCipherDatabase::Mode::ExistingFile);
            db.execute(QStringLiteral("PRAGMA user_version=2"));
        }
        m_listings = std::make_unique<TvListings>(*m_store, m_clock, path(QStringLiteral("cache/listing.db")), nullptr, 0);
        QVERIFY(m_listings->listing().isEmpty());
        // The new object starts importing on its own, from the guide the cache was built from.
        QVERIFY(m_listings->isImporting());
        QSignalSpy again(m_listings.get(), &TvListings::importFinished);
        // Watching the same guide must not start a second import; the single finish must report
        // Imported.
        m_listings->watchFile(guideFile);
        QVERIFY(again.wait(20000));
        QCOMPARE(status(again, 0), ImportOutcome::Status::Imported);
        QCOMPARE(m_listings->listing().search({}).total, 4);
        QVERIFY(!m_listings->isImporting());
    }

    // A follow whose reminders cannot be written is reported as failed and keeps no rule.
    void aFollowThatFailsStoresNothing()
    {
        QVERIFY(GuideFiles::write(path(QStringLiteral("guide.xml")), guide(48)));
        QSignalSpy finished(m_listings.get(), &TvListings::importFinished);
        m_listings->importFile(path(QStringLiteral("guide.xml")));
        QVERIFY(finished.wait(20000));
        // The raw connection adds a trigger that aborts every insert into tblJustOnce, so the
        // reminders cannot be written.
        m_temp->openRaw()->execute(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON tblJustOnce BEGIN SELECT RAISE(ABORT, 'the disk is full'); END"));
        try {
            m_listings->follow({0, QStringLiteral("Krimi"), {}, {}, 5, {}});
            QFAIL("the follow was reported as done");
        } catch (const StoreError &error) {
            // The StoreError carries the trigger's message.
            QVERIFY2(error.message().contains(QStringLiteral("the disk is full")), qPrintable(error.message()));
        }
        // The failed follow leaves neither a rule nor any reminders.
        QCOMPARE(m_listings->rules().size(), 0);
        QCOMPARE(m_store->allJustOnce().size(), 0);
    }

    // Requests during an import are answered at once: each waits in place of the one before,
    // and only the newest is imported after the running one.
    void requestsDuringAnImportWaitAndTheNewestWins()
    {
        QVERIFY(GuideFiles::write(path(QStringLiteral("big.xml.gz")), GuideFiles::gzip(guide(20000))));
        for (int i = 1; i <= 20; ++i)
            QVERIFY(GuideFiles::write(path(QStringLiteral("g%1.xml").arg(i)), guide(i)));
        QSignalSpy finished(m_listings.get(), &TvListings::importFinished);
        QSignalSpy queued(m_listings.get(), &TvListings::importQueued);
        // The big import takes the worker; the 20 small guides g1 to g20 hold 1 to 20 programmes.
        QCOMPARE(m_listings->importFile(path(QStringLiteral("big.xml.gz"))), TvListings::ImportRequest::Started);
        for (int i = 1; i <= 20; ++i)
            QCOMPARE(m_listings->importFile(path(QStringLiteral("g%1.xml").arg(i))), TvListings::ImportRequest::Queued);
        QCOMPARE(queued.size(), 20);
        // One queued signal per request; the last one names g20.
        QCOMPARE(queued.last().at(0).toString(), path(QStringLiteral("g20.xml")));
        while (finished.size() < 2)
            QVERIFY(finished.wait(30000));
        QVERIFY(!m_listings->isImporting());
        // Only two finishes: the big import and g20. g1 to g19 were each replaced by the next
        // request, and the listing holds g20's 20 programmes.
        QCOMPARE(finished.at(1).at(0).value<ImportOutcome>().guideFile, path(QStringLiteral("g20.xml")));
        QCOMPARE(m_listings->listing().search({}).total, 20);
    }

    // However long a guide's comment, a cancel ends its import within a second.
    void aCancelEndsAHostileImportWithinASecond()
    {
        const QString bomb = path(QStringLiteral("bomb.xml.gz"));
        // 256 << 20 is 268435456, the size of the filler placed inside a single XML comment, so no
        // programme is ever found.
        QVERIFY(GuideFiles::writeBomb(bomb, "<?xml version=\"1.0\"?>\n<tv><!--", "      ", qint64(256) << 20, "--></tv>"));
        QSignalSpy finished(m_listings.get(), &TvListings::importFinished);
        QSignalSpy progress(m_listings.get(), &TvListings::importProgress);
        m_listings->importFile(bomb);
        // The first progress signal shows the import is running, so the cancel is timed against an
        // import in progress.
        QVERIFY(progress.wait(5000)); // under way
        QElapsedTimer answer;
        answer.start();
        m_listings->cancelImport();
        QVERIFY(finished.wait(5000));
        QVERIFY2(answer.elapsed() < 1000, qPrintable(QString::number(answer.elapsed())));
        QCOMPARE(status(finished, 0), ImportOutcome::Status::Cancelled);
    }

    // A FIFO waits for a writer and a device never ends: they are refused at once, and the
    // next import runs as usual.
    void sourcesWithoutAnEndAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        // This row uses the device path as it is; the other two rows create their source below.
        QTest::newRow("endless device") << "/dev/zero";
        QTest::newRow("folder") << "folder";
    }
    void sourcesWithoutAnEndAreRefused()
    {
        QFETCH(QString, kind);
        QString source = kind;
        if (kind == u"fifo") {
            source = path(QStringLiteral("guide.fifo"));
            // Mode 0600; nothing ever opens the FIFO for writing.
            QCOMPARE(::mkfifo(QFile::encodeName(source).constData(), 0600), 0);
        } else if (kind == u"folder") {
            source = path(QStringLiteral("guides"));
            QVERIFY(QDir().mkpath(source));
        }
        QSignalSpy finished(m_listings.get(), &TvListings::importFinished);
        // Even these sources are Started; the refusal comes back in importFinished as Failed.
        QCOMPARE(m_listings->importFile(source), TvListings::ImportRequest::Started);
        QVERIFY(finished.wait(5000));
        const ImportOutcome outcome = finished.at(0).at(0).value<ImportOutcome>();
        QCOMPARE(outcome.status, ImportOutcome::Status::Failed);
        QVERIFY2(outcome.error.contains(QStringLiteral("not a regular file")), qPrintable(outcome.error));
        // A normal guide afterwards must import, which shows the refused source left nothing
        // stuck.
        QVERIFY(GuideFiles::write(path(QStringLiteral("tv.xml")), guide(2)));
        QCOMPARE(m_listings->importFile(path(QStringLiteral("tv.xml"))), TvListings::ImportRequest::Started);
        QVERIFY(finished.wait(20000));
        QCOMPARE(status(finished, 1), ImportOutcome::Status::Imported);
    }

    // An import killed by SIGKILL leaves its work file; the next start removes it.
    void workFilesOfAKilledImportAreRemoved()
    {
        const QString big = path(QStringLiteral("big.xml.gz"));
        QVERIFY(GuideFiles::write(big, GuideFiles::gzip(guide(100000))));
        const QString cache = path(QStringLiteral("cache/listing.db"));
        // Lists the *.partial files in the cache folder.
        const auto workFiles = [&] {
            return QDir(path(QStringLiteral("cache"))).entryList({QStringLiteral("*.partial")}, QDir::Files);
        };
        QProcess child;
        // The child runs this same test binary in the import mode that main() handles.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--import-child"), big, cache});
        QVERIFY(child.waitForStarted());
        QDeadlineTimer limit(20000);
        // Polls every 10 ms until a work file appears, the child exits, or 20 s pass.
        while (workFiles().isEmpty() && child.state() == QProcess::Running && !limit.hasExpired())
            child.waitForFinished(10);
        QVERIFY2(!workFiles().isEmpty(), "the child's import left no work file to kill it over");
        child.kill(); // SIGKILL
        QVERIFY(child.waitForFinished(5000));
        QVERIFY(!workFiles().isEmpty());
        // The old object is released before a new one is built on the same cache; the new one's
        // constructor removes the leftover work file.
        m_listings.reset();
        m_listings = std::make_unique<TvListings>(*m_store, m_clock, cache, nullptr, 0);
        QCOMPARE(workFiles(), QStringList());
    }

    // The watched file is imported when named and whenever it is rewritten or replaced; its
    // failures are told once until an import of it succeeds again.
    void aWatchedFileIsImportedAgainAndItsFailuresToldOnce()
    {
        const QString watched = path(QStringLiteral("tv.xml"));
        QVERIFY(GuideFiles::write(watched, guide(2)));
        QSignalSpy finished(m_listings.get(), &TvListings::importFinished);
        QSignalSpy failed(m_listings.get(), &TvListings::watchedImportFailed);
        // watchFile imports the file at once, before any change to it.
        m_listings->watchFile(watched);
        QVERIFY(finished.wait(20000));
        QCOMPARE(m_listings->listing().search({}).total, 2);

        const auto rewrite = [&](const QByteArray &text, ImportOutcome::Status expected) {
            // The finish count from before the rewrite lets the wait below pick out the next
            // import.
            const qsizetype before = finished.size();
            // Written beside it and renamed into place, as download scripts do.
            const QString fresh = path(QStringLiteral("tv.xml.new"));
            // std::rename replaces the watched file in one step.
            if (!GuideFiles::write(fresh, text) || std::rename(qPrintable(fresh), qPrintable(watched)) != 0)
                return false;
            while (finished.size() == before) {
                if (!finished.wait(20000))
                    return false;
            }
            // Only the newest finish is checked against the expected status.
            return status(finished, finished.size() - 1) == expected;
        };
        QVERIFY(rewrite(guide(5), ImportOutcome::Status::Imported));
        QCOMPARE(m_listings->listing().search({}).total, 5);
        // Two different broken guides in a row raise watchedImportFailed only once, and the
        // listing keeps its 5 programmes.
        QVERIFY(rewrite("<tv><programme>", ImportOutcome::Status::Failed));
        QVERIFY(rewrite("<tv><programme></tv>", ImportOutcome::Status::Failed));
        QCOMPARE(failed.size(), 1);
        QVERIFY(failed.at(0).at(0).toString().contains(watched));
        QCOMPARE(m_listings->listing().search({}).total, 5);
        QVERIFY(rewrite(guide(7), ImportOutcome::Status::Imported));
        // After the successful import of 7, a new failure is reported again, which brings the
        // count to 2.
        QVERIFY(rewrite("<tv>", ImportOutcome::Status::Failed));
        QCOMPARE(failed.size(), 2);
    }
};

// "--import-child GUIDE LISTING": imports as a process of its own, for a test to kill.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // Exactly four arguments with the flag run one import and exit; any other command line runs
    // the tests.
    if (arguments.size() == 4 && arguments[1] == u"--import-child") {
        const std::atomic_bool cancelled = false;
        // The fixed time is the same 12:00 UTC instant the fake clock uses.
        ListingImport::importGuide(arguments[2], arguments[3], {}, QDateTime(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC).toSecsSinceEpoch(), {}, cancelled);
        return 0;
    }
    tst_TvListings test;
    // Sets the source path that QTest would otherwise set in its own main macro.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_TvListings.moc"
