// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuideFiles.h"
#include "listings/TvListings.h"
#include "platform/core/SqlCipherDatabase.h"
#include "store/ReminderStore.h"
#include "support/FakeClock.h"
#include "support/TempStore.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A valid guide of count programmes on one channel, an hour each from 2026-12-14 00:00 UTC.
QByteArray guide(int count, const QString &title = QStringLiteral("Krimi"))
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n"
                      "<channel id=\"one.example.org\"><display-name>One</display-name></channel>\n";
    const QDateTime first(QDate(2026, 12, 14), QTime(0, 0), Qt::UTC);
    for (int i = 0; i < count; ++i) {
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
    return spy.at(index).at(0).value<ImportOutcome>().status;
}

} // namespace

class tst_TvListings : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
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
        m_listings->follow({0, QStringLiteral("Krimi"), {}, {}, 5, {}});
        QVERIFY(GuideFiles::write(path(QStringLiteral("guide.xml")), guide(48)));
        QSignalSpy progress(m_listings.get(), &TvListings::importProgress);
        QSignalSpy finished(m_listings.get(), &TvListings::importFinished);
        QSignalSpy reminders(m_listings.get(), &TvListings::remindersChanged);
        QVERIFY(m_listings->importFile(path(QStringLiteral("guide.xml"))));
        QVERIFY(m_listings->isImporting());
        QVERIFY(!m_listings->importFile(path(QStringLiteral("guide.xml"))));
        QVERIFY(finished.wait(20000));
        QVERIFY(!m_listings->isImporting());
        QCOMPARE(status(finished, 0), ImportOutcome::Status::Imported);
        QCOMPARE(finished.at(0).at(1).value<FollowReport>().created, 35); // those starting after 12:00 UTC
        QCOMPARE(reminders.size(), 1);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toLongLong(), progress.last().at(1).toLongLong());
        QCOMPARE(m_listings->listing().search({}).total, 48);
        QCOMPARE(m_store->allJustOnce().size(), 35);
    }

    void aCancelledImportKeepsTheListing()
    {
        QVERIFY(GuideFiles::write(path(QStringLiteral("small.xml")), guide(3)));
        QSignalSpy finished(m_listings.get(), &TvListings::importFinished);
        m_listings->importFile(path(QStringLiteral("small.xml")));
        QVERIFY(finished.wait(20000));
        QVERIFY(GuideFiles::write(path(QStringLiteral("big.xml.gz")), GuideFiles::gzip(guide(20000))));
        m_listings->importFile(path(QStringLiteral("big.xml.gz")));
        m_listings->cancelImport();
        QVERIFY(finished.wait(20000));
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
            SqlCipherDatabase db(path(QStringLiteral("cache/listing.db")), QString(), SqlCipherDatabase::Mode::ExistingFile);
            db.execute(QStringLiteral("PRAGMA user_version=2"));
        }
        m_listings = std::make_unique<TvListings>(*m_store, m_clock, path(QStringLiteral("cache/listing.db")), nullptr, 0);
        QVERIFY(m_listings->listing().isEmpty());
        QVERIFY(m_listings->isImporting());
        QSignalSpy again(m_listings.get(), &TvListings::importFinished);
        m_listings->watchFile(guideFile);
        QVERIFY(again.wait(20000));
        QCOMPARE(status(again, 0), ImportOutcome::Status::Imported);
        QCOMPARE(m_listings->listing().search({}).total, 4);
        QVERIFY(!m_listings->isImporting());
    }

    // The watched file is imported when named and whenever it is rewritten or replaced; its
    // failures are told once until an import of it succeeds again.
    void aWatchedFileIsImportedAgainAndItsFailuresToldOnce()
    {
        const QString watched = path(QStringLiteral("tv.xml"));
        QVERIFY(GuideFiles::write(watched, guide(2)));
        QSignalSpy finished(m_listings.get(), &TvListings::importFinished);
        QSignalSpy failed(m_listings.get(), &TvListings::watchedImportFailed);
        m_listings->watchFile(watched);
        QVERIFY(finished.wait(20000));
        QCOMPARE(m_listings->listing().search({}).total, 2);

        const auto rewrite = [&](const QByteArray &text, ImportOutcome::Status expected) {
            const qsizetype before = finished.size();
            // Written beside it and renamed into place, as download scripts do.
            const QString fresh = path(QStringLiteral("tv.xml.new"));
            if (!GuideFiles::write(fresh, text) || std::rename(qPrintable(fresh), qPrintable(watched)) != 0)
                return false;
            while (finished.size() == before) {
                if (!finished.wait(20000))
                    return false;
            }
            return status(finished, finished.size() - 1) == expected;
        };
        QVERIFY(rewrite(guide(5), ImportOutcome::Status::Imported));
        QCOMPARE(m_listings->listing().search({}).total, 5);
        QVERIFY(rewrite("<tv><programme>", ImportOutcome::Status::Failed));
        QVERIFY(rewrite("<tv><programme></tv>", ImportOutcome::Status::Failed));
        QCOMPARE(failed.size(), 1);
        QVERIFY(failed.at(0).at(0).toString().contains(watched));
        QCOMPARE(m_listings->listing().search({}).total, 5);
        QVERIFY(rewrite(guide(7), ImportOutcome::Status::Imported));
        QVERIFY(rewrite("<tv>", ImportOutcome::Status::Failed));
        QCOMPARE(failed.size(), 2);
    }
};

QTEST_GUILESS_MAIN(tst_TvListings)
#include "tst_TvListings.moc"
