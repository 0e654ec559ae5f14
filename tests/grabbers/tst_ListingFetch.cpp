// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestGrabber.h"
#include "grabbers/GrabberSettings.h"
#include "grabbers/ListingSource.h"
#include "listings/TvListings.h"
#include "platform/core/SettingsStore.h"
#include "support/FakeClock.h"
#include "support/TempStore.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {
bool alive(qint64 pid)
{
    // Signal 0 sends nothing; kill only reports whether the process can be signalled, so a failing
    // call counts as not alive.
    return ::kill(static_cast<pid_t>(pid), 0) == 0;
}
} // namespace

// Fetching from the test grabber into the listing, and each way a fetch can fail: the listing
// stays as it was, the user gets the grabber's last words, and the next fetch works again.
class tst_ListingFetch : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // The fake day starts at 03:00, before the 04:30 fetch time used in the schedule test.
    FakeClock m_clock{QDateTime(QDate::currentDate(), QTime(3, 0))};
    // Built in init in this order and reset in cleanup in reverse, since the source works on the
    // listings and the listings on the temporary store.
    std::unique_ptr<TempStore> m_temp;
    std::unique_ptr<TvListings> m_listings;
    std::unique_ptr<ListingSource> m_source;

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString config() const { return path(QStringLiteral("config/tv_grab_zz_showbell.conf")); }
    QString output() const { return path(QStringLiteral("cache/fetched-listing.xml")); }
    // An empty query matches every programme, so its total is the whole listing.
    int programmes() const { return m_listings->listing().search({}).total; }

    // Runs one fetch to its end; returns finished()'s arguments.
    QVariantList fetchOnce(const std::function<void()> &whileRunning = {})
    {
        // The spy exists before refreshNow so that a finished signal sent while the fetch starts
        // is not missed.
        QSignalSpy finished(m_source.get(), &ListingSource::finished);
        QString why;
        // A refused start is returned in the same shape as finished's arguments, success flag then
        // message, so callers treat both alike.
        if (!m_source->refreshNow(&why))
            return {false, why};
        if (whileRunning)
            whileRunning();
        // wait() is false if finished already came during whileRunning, such as from a cancel, so
        // only an empty spy means the fetch never ended.
        if (!finished.wait(30000) && finished.isEmpty())
            return {false, QStringLiteral("(no end)")};
        return finished.at(0);
    }

private slots:
    void initTestCase()
    {
        // Settings go under the temporary folder, not the user's own configuration.
        qputenv("XDG_CONFIG_HOME", path(QStringLiteral("xdg")).toUtf8());
        QDir().mkpath(path(QStringLiteral("config")));
        QFile file(config());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Written once for all tests; the grabber is only ever given this file's path.
        file.write(TestGrabber::configuration());
    }

    void init()
    {
        // Each test starts with no failure mode, fresh settings, the test grabber, two days and
        // new store, listings and source.
        qunsetenv("SHOWBELL_TESTGRAB_MODE");
        QFile::remove(SettingsStore::filePath());
        GrabberSettings::setGrabber(TestGrabber::info());
        GrabberSettings::setSource(GrabberSettings::Source::Grabber);
        GrabberSettings::setDays(2);
        m_temp = std::make_unique<TempStore>(m_clock);
        m_listings = std::make_unique<TvListings>(m_temp->store(), m_clock, path(QStringLiteral("cache/listing.db")),
                                                  nullptr, 0);
        // Maps a grabber name to its configuration file: the test grabber's name gives config(),
        // the path the argument check below expects.
        m_source = std::make_unique<ListingSource>(
            *m_listings, m_clock, output(), [this](const QString &name) { return path(QStringLiteral("config/") + name + QStringLiteral(".conf")); });
    }

    void cleanup()
    {
        m_source.reset();
        m_listings.reset();
        m_temp.reset();
    }

    // The chosen channels' programmes for the days asked for, through the import.
    void aFetchFillsTheListing()
    {
        const QVariantList result = fetchOnce();
        QVERIFY2(result.at(0).toBool(), qPrintable(result.at(1).toString()));
        // 2 channels × 3 programmes × 2 days = 6.
        QCOMPARE(programmes(), 2 * 3); // channels one and three, three programmes a day, two days
        // A good fetch records the fake clock's time as the last fetch.
        QCOMPARE(GrabberSettings::lastFetched(), m_clock.now());
        // The fetched file is removed once it has been imported.
        QVERIFY(!QFile::exists(output()));
        // Only the configuration file's name goes to the grabber, never what is in it.
        const QStringList arguments = m_source->fetch().arguments();
        QVERIFY(!arguments.join(QLatin1Char(' ')).contains(QLatin1String(TestGrabber::secret)));
        QCOMPARE(arguments, (QStringList{QStringLiteral("--config-file"), config(), QStringLiteral("--days"),
                                         QStringLiteral("2"), QStringLiteral("--output"), output(),
                                         QStringLiteral("--quiet")}));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("told");
        // The message carries the exit status and then what the grabber wrote before failing.
        QTest::newRow("exit 1") << QStringLiteral("fail")
                                << QStringLiteral("failed (exit status 1).\nConnecting to the listing service\n"
                                                  "The listing service refused the access key.");
        QTest::newRow("invalid XML") << QStringLiteral("invalid") << QStringLiteral("could not be read");
        QTest::newRow("writes nothing") << QStringLiteral("empty") << QStringLiteral("wrote no listing");
    }

    void failures()
    {
        QFETCH(QString, mode);
        QFETCH(QString, told);
        // A good fetch first, so there is a listing and a last-fetch time that the failure must
        // leave alone.
        QVERIFY(fetchOnce().at(0).toBool());
        const QDateTime good = GrabberSettings::lastFetched();
        // An hour later, so a wrongly updated last-fetch time would differ from the good one.
        m_clock.advanceSecs(3600);

        qputenv("SHOWBELL_TESTGRAB_MODE", mode.toUtf8());
        const QVariantList result = fetchOnce();
        QVERIFY(!result.at(0).toBool());
        QVERIFY2(result.at(1).toString().contains(told), qPrintable(result.at(1).toString()));
        QCOMPARE(m_source->lastError(), result.at(1).toString());
        // Still the 6 programmes of the good fetch.
        QCOMPARE(programmes(), 6);
        QCOMPARE(GrabberSettings::lastFetched(), good);
        QVERIFY(!QFile::exists(output()));

        qunsetenv("SHOWBELL_TESTGRAB_MODE");
        // With the mode cleared, the next fetch works and the stored error is cleared.
        QVERIFY(fetchOnce().at(0).toBool());
        QVERIFY(m_source->lastError().isEmpty());
    }

    // A grabber that hangs is ended with the child it started, by Cancel or by the time limit.
    void aHangIsEnded_data()
    {
        QTest::addColumn<bool>("byCancel");
        QTest::newRow("cancel") << true;
        QTest::newRow("limit") << false;
    }

    void aHangIsEnded()
    {
        QFETCH(bool, byCancel);
        // The large limit keeps the time limit out of the Cancel case; the small one lets the
        // limit end the hang within fetchOnce's 30-second wait.
        SettingsStore::setValue(GrabberSettings::limitKey, byCancel ? QStringLiteral("600") : QStringLiteral("5"));
        const QString pidFile = path(QStringLiteral("child.pid"));
        QFile::remove(pidFile);
        qputenv("SHOWBELL_TESTGRAB_MODE", "hang");
        // The test grabber writes the pid of the child it starts to this file.
        qputenv("SHOWBELL_TESTGRAB_PIDFILE", pidFile.toUtf8());
        const int before = programmes();
        // Gives 0 while the file is missing or unreadable, so a value above 0 means the child has
        // started.
        const auto childOf = [&] {
            QFile file(pidFile);
            return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
        };
        const QVariantList result = fetchOnce([&] {
            QVERIFY(m_source->isFetching());
            // Only one fetch at a time.
            QString why;
            QVERIFY(!m_source->refreshNow(&why));
            QCOMPARE(why, QStringLiteral("A listing fetch is already running."));
            if (byCancel) {
                // Cancel only once the child exists, so the test can show that the child is ended
                // too.
                QTRY_VERIFY_WITH_TIMEOUT(childOf() > 0, 20000);
                QVERIFY(alive(childOf()));
                m_source->cancel();
            }
        });
        // The mode variable is cleared by the next init; the pid file variable is cleared here.
        qunsetenv("SHOWBELL_TESTGRAB_PIDFILE");
        QVERIFY(!result.at(0).toBool());
        if (byCancel)
            QCOMPARE(result.at(1).toString(), QString());
        else
            QVERIFY2(result.at(1).toString().contains(QStringLiteral("was ended after running for longer than")),
                     qPrintable(result.at(1).toString()));
        const qint64 child = childOf();
        QVERIFY(child > 0);
        // The child the grabber started must be gone as well, not just the grabber.
        QTRY_VERIFY_WITH_TIMEOUT(!alive(child), 5000);
        QVERIFY(!m_source->isFetching());
        // The listing is unchanged after the ended fetch.
        QCOMPARE(programmes(), before);
    }

    void aGrabberThatHasGone()
    {
        GrabberInfo gone = TestGrabber::info();
        // A program path in a folder that does not exist.
        gone.program = path(QStringLiteral("bin/tv_grab_zz_showbell"));
        GrabberSettings::setGrabber(gone);
        const QVariantList result = fetchOnce();
        QVERIFY(!result.at(0).toBool());
        QVERIFY2(result.at(1).toString().contains(QStringLiteral("is no longer installed")),
                 qPrintable(result.at(1).toString()));
    }

    // The daily time, and a check that finds a fetch running, start no second one.
    void theScheduleFetchesAtTheDailyTime()
    {
        GrabberSettings::setFetchAt(QTime(4, 30));
        // Fetched an hour ago (02:00), so begin() finds nothing due.
        GrabberSettings::setLastFetched(m_clock.now().addSecs(-3600));
        QSignalSpy started(m_source.get(), &ListingSource::started);
        QSignalSpy finished(m_source.get(), &ListingSource::finished);
        m_source->begin(); // fetched an hour ago: nothing at start
        QCOMPARE(started.size(), 0);
        // One minute before the daily time nothing starts.
        m_clock.set(QDateTime(m_clock.now().date(), QTime(4, 29)));
        m_source->check();
        QCOMPARE(started.size(), 0);
        m_clock.set(QDateTime(m_clock.now().date(), QTime(4, 30)));
        m_source->check();
        QCOMPARE(started.size(), 1);
        // A check while the fetch is still running starts no second one.
        m_source->check();
        QCOMPARE(started.size(), 1);
        QVERIFY(finished.wait(30000));
        QVERIFY(finished.at(0).at(0).toBool());

        // At start with a listing more than a day old.
        cleanup();
        init();
        GrabberSettings::setLastFetched(m_clock.now().addDays(-2));
        QSignalSpy startedAgain(m_source.get(), &ListingSource::started);
        m_source->begin();
        QCOMPARE(startedAgain.size(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_ListingFetch)
#include "tst_ListingFetch.moc"
