// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuideFiles.h"
#include "listings/Listing.h"
#include "listings/ListingError.h"
#include "listings/ListingImport.h"
#include "listings/ListingSchema.h"
#include "platform/core/SqlCipherDatabase.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <ctime>

namespace {

// Collects the titles of the returned entries in the order search gives them, so each data row can
// be compared with one list.
QStringList titles(const ListingResult &result)
{
    QStringList list;
    for (const ListingEntry &e : result.entries)
        list << e.title;
    return list;
}

// Builds a query. A default QDate and an empty channel id are what the tests pass for no day or
// channel filter, and the limit caps the entries returned.
ListingQuery query(const QString &text, const QDate &day = {}, const QString &channel = {}, int limit = 500)
{
    ListingQuery q;
    q.text = text;
    q.day = day;
    q.channelId = channel;
    q.limit = limit;
    return q;
}

// Formats a time as local minutes, or "none" for an invalid time such as a missing stop, so that
// QCOMPARE failures show readable values.
QString at(const QDateTime &time)
{
    return time.isValid() ? time.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QStringLiteral("none");
}

} // namespace

class tst_Listing : public QObject
{
    Q_OBJECT

private:
    // Imports into this test's cache with a cancel flag that stays false and no progress callback.
    // The fixed m_now is the reference for which programme dates are kept.
    ImportSummary import(const QString &guide, const QStringList &languages = {QStringLiteral("ru"), QStringLiteral("en")})
    {
        const std::atomic_bool cancelled = false;
        return ListingImport::importGuide(guide, m_listingFile, languages, m_now, {}, cancelled);
    }

    // Lists the plain files beside the listing; comparing them before and after an import shows
    // whether it left anything else behind.
    QStringList filesInCache() const
    {
        return QDir(QFileInfo(m_listingFile).absolutePath()).entryList(QDir::Files);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_listingFile;
    // A fixed "now" of 2026-12-14 12:00 UTC is handed to every import, and the kept date window is
    // measured from it, so results do not depend on when the tests run.
    qint64 m_now = QDateTime(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();

private slots:
    void initTestCase()
    {
        // Local times below are central European, with both clock changes of 2026.
        qputenv("TZ", "Europe/Berlin");
        // tzset makes the C runtime reread TZ after it is changed, so local-time conversions done
        // after this point use Berlin time.
        tzset();
    }

    void init()
    {
        // QTest runs init before each test function and each data row, so every case gets an empty
        // temporary directory and its own cache path.
        m_dir = std::make_unique<QTemporaryDir>();
        // The cache directory does not exist yet. The imports here run without creating it first,
        // and aMissingOrForeignCacheIsAnEmptyListing makes it by hand before writing there.
        m_listingFile = m_dir->filePath(QStringLiteral("cache/Showbell/listing.db"));
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QStringList>("expected");
        // A null date and a null channel id leave the search unfiltered by day and by channel.
        const QDate any;
        const QString all;
        QTest::newRow("accents and word prefixes") << "cafe cr" << any << all << QStringList{"Café Crème"};
        QTest::newRow("capitals with an accent") << "CAFÉ" << any << all << QStringList{"Café Crème"};
        QTest::newRow("Cyrillic prefix") << "новост" << any << all << QStringList{"Новости"};
        QTest::newRow("Cyrillic capitals") << "НОВОСТИ" << any << all << QStringList{"Новости"};
        QTest::newRow("sub-title") << "edition spec" << any << all << QStringList{"Новости"};
        QTest::newRow("channel name") << "france" << any << all << QStringList{"Новости"};
        QTest::newRow("words from title and channel") << "channel news" << any << all << QStringList{"The News"};
        // Words match from their start only, so "ews", which sits inside "News", finds nothing.
        QTest::newRow("inside a word is no match") << "ews" << any << all << QStringList{};
        QTest::newRow("every word must match") << "late news" << any << all << QStringList{};
        // Quotes, a leading minus and OR act as no search syntax. They count as words that must
        // all match, and no entry matches them all.
        QTest::newRow("typed operators are words") << "\"the\" -news OR" << any << all << QStringList{};
        QTest::newRow("quotes and stars are ignored") << "\"late* sh" << any << all << QStringList{"Late Show"};
        // Empty text with a day lists every programme starting on that local day, ordered by start
        // time.
        QTest::newRow("a day, sorted by start") << "" << QDate(2026, 12, 14) << all
                                                << QStringList{"The News", "Новости", "Café Crème", "Late Show"};
        // Last One starts after local midnight, so it belongs to the 15th even though the rest of
        // the evening is on the 14th.
        QTest::newRow("after local midnight is the next day") << "" << QDate(2026, 12, 15) << all
                                                               << QStringList{"Last One"};
        QTest::newRow("a channel") << "" << any << "deux.example.org" << QStringList{"Новости"};
        QTest::newRow("text, day and channel") << "show" << QDate(2026, 12, 14) << "eins.example.org"
                                               << QStringList{"Late Show"};
    }
    void search()
    {
        import(GuideFiles::fixture(QStringLiteral("languages.xml")));
        Listing listing(m_listingFile);
        QFETCH(QString, text);
        QFETCH(QDate, day);
        QFETCH(QString, channel);
        // A limit of 100 is above the fixture's five programmes, so the total must equal the
        // number of entries returned.
        const ListingResult result = listing.search(query(text, day, channel, 100));
        QTEST(titles(result), "expected");
        QCOMPARE(result.total, result.entries.size());
    }

    // A guide larger than the batch of words held at a time, one channel after the other (the
    // second steps back in time): the words of every batch are found, the first and the last.
    void wordsOfALargeGuideAreAllFound()
    {
        // 35000 programmes per channel, 70000 in all, so the matches have to be found across many
        // batches.
        constexpr int perChannel = 35000;
        const QDateTime first(QDate(2026, 12, 14), QTime(20, 0));
        QStringList lines;
        for (const QString &channel : {QStringLiteral("One"), QStringLiteral("Two")}) {
            for (int i = 0; i < perChannel; ++i) {
                // Only the first programme of One is Alpha and only the last of Two is Omega, so
                // the two words sit at opposite ends of the import.
                const QString title = channel == QLatin1String("One") && i == 0 ? QStringLiteral("Alpha")
                                      : channel == QLatin1String("Two") && i == perChannel - 1
                                          ? QStringLiteral("Omega")
                                          : QStringLiteral("Filler");
                // Starts are 600 s apart and Two's are shifted by 300 s. Two's first start, 20:05
                // on the 14th, lies far before One's last, so the import steps back in time
                // between channels.
                lines << QStringLiteral("%1|%2|10|%3|Part %4")
                             .arg(channel, first.addSecs(600LL * i + (channel == QLatin1String("Two") ? 300 : 0))
                                               .toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                                  title)
                             .arg(i);
            }
        }
        const QString path = m_dir->filePath(QStringLiteral("large.xml"));
        QVERIFY(GuideFiles::write(path, GuideFiles::guide(lines)));
        QCOMPARE(import(path).programmes, 2 * perChannel);
        Listing listing(m_listingFile);
        QCOMPARE(titles(listing.search(query(QStringLiteral("alpha"), QDate(), QString(), 10))), QStringList{"Alpha"});
        QCOMPARE(titles(listing.search(query(QStringLiteral("omega"), QDate(), QString(), 10))), QStringList{"Omega"});
        // With a limit of 10 the total still counts every match: 70000 minus Alpha and Omega is
        // 69998.
        QCOMPARE(listing.search(query(QStringLiteral("filler"), QDate(), QString(), 10)).total, 2 * perChannel - 2);
    }

    void resultsAreCappedWithTheirCount()
    {
        import(GuideFiles::fixture(QStringLiteral("languages.xml")));
        // A limit of 2 keeps the two earliest starts, while the total still reports all five
        // matches.
        const ListingResult result = Listing(m_listingFile).search(query(QString(), QDate(), QString(), 2));
        QCOMPARE(titles(result), (QStringList{"The News", "Новости"}));
        QCOMPARE(result.total, 5);
    }

    // Local times; a missing stop is the next start on the channel, and the last one has none.
    void entriesCarryLocalTimesAndFilledStops()
    {
        const ImportSummary summary = import(GuideFiles::fixture(QStringLiteral("languages.xml")));
        QCOMPARE(summary.channels, 2);
        QCOMPARE(summary.programmes, 5);
        Listing listing(m_listingFile);
        // A default query returns all five rows, which are indexed below in start order.
        const QList<ListingEntry> rows = listing.search({}).entries;
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows[0].channelName, QStringLiteral("Channel One"));
        QCOMPARE(rows[0].episode, QStringLiteral("S2 E5 P1/2"));
        QCOMPARE(rows[0].categories, QStringList{"News"});
        // Markup characters in the description come back as plain text.
        QCOMPARE(rows[0].description, QStringLiteral("Headlines <live> & weather"));
        QCOMPARE(rows[0].novelty, Novelty::Unknown);
        QCOMPARE(rows[3].novelty, Novelty::Repeat);
        QCOMPARE(rows[4].novelty, Novelty::New);
        QCOMPARE(at(rows[0].start), QStringLiteral("2026-12-14 20:00"));
        QCOMPARE(at(rows[0].stop), QStringLiteral("2026-12-14 21:15"));
        QCOMPARE(rows[2].title, QStringLiteral("Café Crème"));
        QCOMPARE(at(rows[2].start), QStringLiteral("2026-12-14 21:15"));
        QCOMPARE(at(rows[2].stop), QStringLiteral("2026-12-14 23:00"));
        // The last programme has no later start on its channel to take a stop from, so its stop
        // stays invalid.
        QCOMPARE(at(rows[4].stop), QStringLiteral("none"));
        QCOMPARE(listing.channels().size(), 2);
        QCOMPARE(listing.channels()[1].name, QStringLiteral("France Deux"));
        // days() lists only the local dates on which programmes start, here the 14th and the 15th.
        QCOMPARE(listing.days(), (QList<QDate>{QDate(2026, 12, 14), QDate(2026, 12, 15)}));
        // programme() looks a row up by the id that a search returned.
        QCOMPARE(listing.programme(rows[3].id)->title, rows[3].title);
        // The listing remembers the guide it was imported from as an absolute path.
        QCOMPARE(listing.sourceFile(), QFileInfo(GuideFiles::fixture(QStringLiteral("languages.xml"))).absoluteFilePath());
    }

    // Programmes centuries away are left out with one note; the days offered are those with
    // programmes, not every day between the first and the last.
    void farDatesAreLeftOutAndOnlyDaysWithProgrammesOffered()
    {
        const QString guide = m_dir->filePath(QStringLiteral("far.xml"));
        QFile file(guide);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<tv><channel id=\"a\"><display-name>A</display-name></channel>\n");
        // Measured from m_now, 2026-12-14 noon UTC, the dates in year 1, 9999-12-31 and 2029-12-14
        // fall outside the window of a year back to two years ahead, which leaves three
        // programmes.
        for (const char *start : {"00010101000000 +0000", "20261214200000 +0000", "99991231230000 +0000",
                                  "20261217200000 +0000", "20270101000000 +0000", "20291214200000 +0000"})
            file.write(QByteArray("<programme start=\"") + start + "\" channel=\"a\"><title>T</title></programme>\n");
        file.write("</tv>\n");
        file.close();
        const ImportSummary summary = import(guide);
        QCOMPARE(summary.programmes, 3);
        QCOMPARE(summary.notes, QStringList{"3 programmes dated more than a year back or two years ahead were left out."});
        // The 15th and 16th have no programme and are not offered, although they lie between the
        // first and the last dates.
        QCOMPARE(Listing(m_listingFile).days(), (QList<QDate>{QDate(2026, 12, 14), QDate(2026, 12, 17), QDate(2027, 1, 1)}));
    }

    // The days programmes are on: besides those they start on, the days after midnight they run
    // into (a 30-hour marathon's two, an evening film's next morning; a programme ending at
    // midnight adds none), also in a cache without the longest programme kept.
    void coveredDaysAreEveryDayAProgrammeIsOn()
    {
        const QString guide = m_dir->filePath(QStringLiteral("nights.xml"));
        QFile file(guide);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<tv><channel id=\"a\"><display-name>A</display-name></channel>\n");
        // All times are +0100, Berlin winter time. 13th 20:00 to 15th 02:00 covers three dates,
        // 17th 22:00 to 18th 00:00 covers only the 17th, and 20th 23:00 to 21st 01:00 covers two.
        for (const auto &[start, stop] : {std::pair("20261213200000", "20261215020000"), std::pair("20261217220000", "20261218000000"),
                                          std::pair("20261220230000", "20261221010000")}) {
            file.write(QByteArray("<programme start=\"") + start + " +0100\" stop=\"" + stop
                       + " +0100\" channel=\"a\"><title>T</title></programme>\n");
        }
        file.write("</tv>\n");
        file.close();
        QCOMPARE(import(guide).programmes, 3);
        const QList<QDate> covered{QDate(2026, 12, 13), QDate(2026, 12, 14), QDate(2026, 12, 15),
                                   QDate(2026, 12, 17), QDate(2026, 12, 20), QDate(2026, 12, 21)};
        QCOMPARE(Listing(m_listingFile).coveredDays(), covered);
        // days() still lists only start dates, one for each programme.
        QCOMPARE(Listing(m_listingFile).days(), (QList<QDate>{QDate(2026, 12, 13), QDate(2026, 12, 17), QDate(2026, 12, 20)}));
        // Deleting the 'longest' row from the about table leaves the cache without its stored
        // longest duration. coveredDays must then work out the same dates without it.
        SqlCipherDatabase(m_listingFile, QString(), SqlCipherDatabase::Mode::ExistingFile)
            .execute(QStringLiteral("DELETE FROM about WHERE name='longest'"));
        QCOMPARE(Listing(m_listingFile).coveredDays(), covered);
    }

    void clockChangeDays_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QStringList>("expected"); // "title start-stop", local
        // Spätfilm starts on the 28th and is listed only there, not on the 29th that it runs into.
        QTest::newRow("before spring") << QDate(2026, 3, 28) << QStringList{"Spätfilm 23:30-01:30"};
        // Spring forward skips from 02:00 to 03:00, so Uhrenwechsel's 01:30-03:30 lasts one hour.
        QTest::newRow("spring, 23 hours") << QDate(2026, 3, 29)
                                          << QStringList{"Uhrenwechsel 01:30-03:30", "Langer Sonntag 03:30-23:30"};
        // On 25 October the clocks fall back from 03:00 CEST to 02:00 CET. Doppelte Stunde runs
        // from 02:30 CEST (00:30 UTC) to 02:00 CET (01:00 UTC), which is 30 minutes, although the
        // stop reads earlier than the start.
        QTest::newRow("autumn, 25 hours") << QDate(2026, 10, 25)
                                          << QStringList{"Erste Stunde 01:30-02:30", "Doppelte Stunde 02:30-02:00",
                                                         "Langer Herbstsonntag 02:00-23:00"};
    }
    // Builds "title start-stop" strings in local HH:mm from one day's search, in the form of the
    // expected column.
    void clockChangeDays()
    {
        import(GuideFiles::fixture(QStringLiteral("dst.xml")));
        QFETCH(QDate, day);
        QStringList shown;
        for (const ListingEntry &e : Listing(m_listingFile).search(query(QString(), day)).entries)
            shown << QStringLiteral("%1 %2-%3").arg(e.title, e.start.toString(QStringLiteral("HH:mm")),
                                                    e.stop.toString(QStringLiteral("HH:mm")));
        QTEST(shown, "expected");
    }

    // A failed, empty or cancelled import leaves the listing as it was and no file behind.
    void onlyACompleteImportReplacesTheListing_data()
    {
        QTest::addColumn<QByteArray>("guide");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("error");
        const QByteArray valid = GuideFiles::read(GuideFiles::fixture(QStringLiteral("dst.xml")));
        // Cutting 200 bytes off the end of a valid guide makes it malformed, and the error must
        // mention a line.
        QTest::newRow("malformed") << valid.left(valid.size() - 200) << false << "line ";
        QTest::newRow("no programmes") << QByteArray("<tv><channel id=\"a.b\"><display-name>A</display-name></channel></tv>")
                                       << false << "holds no programmes";
        // The first 300 bytes of the gzip-compressed guide form a truncated stream.
        QTest::newRow("truncated gzip") << GuideFiles::gzip(valid).left(300) << false << "truncated";
        // A cancelled import throws ImportCancelled, not ListingError, so there is no message to
        // check.
        QTest::newRow("cancelled") << valid << true << "";
    }
    void onlyACompleteImportReplacesTheListing()
    {
        QFETCH(QByteArray, guide);
        QFETCH(bool, cancel);
        QFETCH(QString, error);
        import(GuideFiles::fixture(QStringLiteral("languages.xml")));
        // The listing is opened on the old cache before the failing import, to show that an open
        // listing keeps working.
        Listing listing(m_listingFile);
        const QStringList before = filesInCache();

        const QString path = m_dir->filePath(QStringLiteral("new.xml"));
        QVERIFY(GuideFiles::write(path, guide));
        std::atomic_bool cancelled = false;
        // When the row asks for a cancel, the callback sets the flag as soon as progress is
        // reported, and the import then stops with ImportCancelled.
        const auto progress = [&](qint64, qint64) {
            if (cancel)
                cancelled = true;
        };
        try {
            ListingImport::importGuide(path, m_listingFile, {}, m_now, progress, cancelled);
            QFAIL("the import did not fail");
        } catch (const ListingError &e) {
            QVERIFY(!cancel);
            // Every error message must include the guide's path as well as the row's fragment.
            QVERIFY2(e.message().contains(error) && e.message().contains(path), qPrintable(e.message()));
        } catch (const ImportCancelled &) {
            QVERIFY(cancel);
        }
        // No temporary or partial file may remain beside the listing, and both the open listing
        // and a reloaded one still see the five old programmes.
        QCOMPARE(filesInCache(), before);
        QCOMPARE(listing.search({}).total, 5);
        listing.reload();
        QCOMPARE(listing.search({}).total, 5);
    }

    void aCompleteImportReplacesTheListing()
    {
        import(GuideFiles::fixture(QStringLiteral("languages.xml")));
        Listing listing(m_listingFile);
        std::atomic_bool cancelled = false;
        QList<qint64> done;
        qint64 size = 0;
        // The progress callback records every bytes-read value and the last total it reports.
        ListingImport::importGuide(GuideFiles::fixture(QStringLiteral("dst.xml")), m_listingFile, {}, m_now,
                                   [&](qint64 read, qint64 total) { done << read; size = total; }, cancelled);
        // Progress starts at 0 and ends at the total, which is the size of the guide file in
        // bytes.
        QCOMPARE(done.first(), 0);
        QCOMPARE(done.last(), size);
        QCOMPARE(size, QFileInfo(GuideFiles::fixture(QStringLiteral("dst.xml"))).size());
        // The open listing keeps reading the file it opened until reload(), which then sees
        // dst.xml's six programmes.
        QCOMPARE(listing.search({}).total, 5); // the old file, until reloaded
        listing.reload();
        QCOMPARE(listing.search({}).total, 6);
        // Only listing.db remains, and it is readable by neither group nor others.
        QCOMPARE(filesInCache(), QStringList{QStringLiteral("listing.db")});
        QCOMPARE(QFileInfo(m_listingFile).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    }

    // A 30-hour marathon and an all-night loop over midnight are read on every day they cover,
    // and are on now on the days after their start.
    void longProgrammesShowOnEveryDayTheyCover_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QStringList>("cells");
        const QString marathon = QStringLiteral("marathon.example.org");
        const QString night = QStringLiteral("night.example.org");
        QTest::newRow("marathon, its first day") << marathon << QDate(2026, 12, 13) << QStringList{"Dreißig Stunden Ring"};
        QTest::newRow("marathon, a whole day") << marathon << QDate(2026, 12, 14) << QStringList{"Dreißig Stunden Ring"};
        QTest::newRow("marathon, its last night")
            << marathon << QDate(2026, 12, 15) << QStringList{"Dreißig Stunden Ring", "Frühstück"};
        QTest::newRow("marathon, the day after") << marathon << QDate(2026, 12, 16) << QStringList{};
        QTest::newRow("night loop, its evening") << night << QDate(2026, 12, 14) << QStringList{"Abendfilm", "Nachtschleife"};
        QTest::newRow("night loop, its morning") << night << QDate(2026, 12, 15) << QStringList{"Nachtschleife", "Morgenmagazin"};
    }
    void longProgrammesShowOnEveryDayTheyCover()
    {
        QFETCH(QString, channel);
        QFETCH(QDate, day);
        QCOMPARE(import(GuideFiles::fixture(QStringLiteral("long.xml"))).programmes, 5);
        const Listing listing(m_listingFile);
        QStringList shown;
        // The day runs from local midnight to the next local midnight, passed as seconds since the
        // epoch.
        for (const GuideCell &cell : listing.cellsBetween(channel, QDateTime(day, QTime(0, 0)).toSecsSinceEpoch(),
                                                          QDateTime(day.addDays(1), QTime(0, 0)).toSecsSinceEpoch()))
            shown << cell.title;
        QTEST(shown, "cells");

        // Now and next at 01:00 on the next morning.
        const qint64 early = QDateTime(QDate(2026, 12, 15), QTime(1, 0)).toSecsSinceEpoch();
        QStringList onNow;
        // At 01:00 on the 15th, the programme running on the channel comes first and the one after
        // it comes second.
        for (const GuideCell &cell : listing.nowAndNext(channel, early))
            onNow << cell.title;
        QCOMPARE(onNow, channel.startsWith(QLatin1String("marathon")) ? QStringList({"Dreißig Stunden Ring", "Frühstück"})
                                                                     : QStringList({"Nachtschleife", "Morgenmagazin"}));

        // A cache written before the longest programme was kept reads the same, from further back.
        SqlCipherDatabase cache(m_listingFile, QString(), SqlCipherDatabase::Mode::ExistingFile);
        // The marathon's 30 hours, 108000 seconds, are kept as the cache's longest programme.
        QCOMPARE(ListingSchema::longestProgramme(cache), std::optional<qint64>(30 * 3600));
        // With that row deleted, a fresh Listing has to reach back far enough on its own to still
        // find programmes that started days earlier.
        cache.execute(QStringLiteral("DELETE FROM about WHERE name='longest'"));
        QStringList older;
        for (const GuideCell &cell : Listing(m_listingFile).cellsBetween(channel, QDateTime(day, QTime(0, 0)).toSecsSinceEpoch(),
                                                                         QDateTime(day.addDays(1), QTime(0, 0)).toSecsSinceEpoch()))
            older << cell.title;
        // The cells must equal those read while the longest duration was known.
        QCOMPARE(older, shown);
    }

    void aMissingOrForeignCacheIsAnEmptyListing()
    {
        // No file exists at the cache path yet, since init made only the temporary directory.
        Listing missing(m_listingFile);
        QVERIFY(missing.isEmpty());
        QCOMPARE(missing.search(query(QStringLiteral("news"))).total, 0);
        QDir().mkpath(QFileInfo(m_listingFile).absolutePath());
        // Bytes that are not a database leave the listing empty rather than failing.
        QVERIFY(GuideFiles::write(m_listingFile, "not a database"));
        QVERIFY(Listing(m_listingFile).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_Listing)
#include "tst_Listing.moc"
