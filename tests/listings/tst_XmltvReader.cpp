// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuideFiles.h"
#include "listings/GuideStream.h"
#include "listings/ListingError.h"
#include "listings/XmltvReader.h"
#include "listings/XmltvTime.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Collected : XmltvReader::Handler
{
    QList<Channel> channels;
    QList<Programme> programmes;
    void channel(const Channel &c) override { channels << c; }
    void programme(const Programme &p) override { programmes << p; }
};

Collected readFile(const QString &path, const QStringList &languages)
{
    // Opening the file is the caller's job before read(); a failed open is turned into the same
    // ListingError that read() itself throws, so the tests catch one error type for every failure.
    GuideStream stream(path);
    if (!stream.openFile())
        throw ListingError(stream.errorString());
    // Collects every channel and programme that read() reports, in the order the reader reports
    // them, so tests can index them by position in the guide.
    Collected collected;
    XmltvReader(languages).read(stream, path, collected);
    return collected;
}

// The error read() gives for text, or an empty string when it reads without one.
QString errorFor(const QByteArray &text)
{
    // Reads from memory instead of a file, so a malformed guide needs no temporary file on disk.
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    Collected collected;
    try {
        // The path is only a name for the messages and is never opened;
        // malformedGuidesAreRefusedWithTheLine checks that it appears in the message's prefix.
        XmltvReader({QStringLiteral("en")}).read(buffer, QStringLiteral("/guides/bad.xml"), collected);
    } catch (const ListingError &error) {
        return error.message();
    }
    // An empty result means read() returned normally, with no ListingError.
    return {};
}

qint64 utc(int y, int mo, int d, int h, int mi)
{
    // Expected values are written as UTC wall times and turned into epoch seconds, the same unit
    // XmltvTime::parse and Programme::start use.
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC).toSecsSinceEpoch();
}

// Peak resident memory of this process since the last reset, in bytes.
qint64 peakMemory()
{
    // Linux-only; where the file cannot be opened the result is -1 rather than an error.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // A line such as "VmHWM:   2048 kB" gives "2048" once the label is cut and the unit split
        // off, and 2048 * 1024 = 2097152 bytes.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    // -1 also when the kernel lists no VmHWM line.
    return -1;
}

bool resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // True only if the file opens and the single byte is written whole; otherwise the memory test
    // is skipped rather than failed.
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// The address sanitizer holds freed memory back (up to 256 MiB) to catch a later use of it, so a
// peak measured under it is the sanitizer's, not the reader's.
#ifdef __SANITIZE_ADDRESS__
constexpr bool peakIsTheReaders = false;
#else
constexpr bool peakIsTheReaders = true;
#endif

const QByteArray head = "<?xml version=\"1.0\"?>\n<tv>\n<channel id=\"a.example.org\"><display-name>A</display-name></channel>\n";

} // namespace

// Runs without a GUI; each *_data() slot feeds rows to the slot of the same name without the
// suffix.
class tst_XmltvReader : public QObject
{
    Q_OBJECT

private slots:
    // The fixtures are valid guides by the format's own validator, so the parser is tested on
    // what real grabbers produce.
    void fixturesAreValidGuides_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("languages") << QStringLiteral("languages.xml");
        QTest::newRow("dst") << QStringLiteral("dst.xml");
        QTest::newRow("follow, first") << QStringLiteral("follow-first.xml");
        QTest::newRow("follow, second") << QStringLiteral("follow-second.xml");
    }
    void fixturesAreValidGuides()
    {
        QFETCH(QString, name);
        // The test fails rather than skips when the validator is missing, so a machine without it
        // cannot pass the suite silently.
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("tv_validate_file"));
        QVERIFY2(!validator.isEmpty(), "tv_validate_file (xmltv-util) is not installed; scripts/install-deps.sh installs it");
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Points the validator at the system's XMLTV supplement files; the rest of the environment
        // is inherited unchanged.
        environment.insert(QStringLiteral("XMLTV_SUPPLEMENT"), QStringLiteral("/usr/share/xmltv"));
        process.setProcessEnvironment(environment);
        // Merged output lets the validator's complaints become the failure message when the exit
        // code is not zero.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(validator, {GuideFiles::fixture(name)});
        // Allows up to 60 seconds before treating the validator as hung.
        QVERIFY(process.waitForFinished(60000));
        QVERIFY2(process.exitCode() == 0, process.readAll().constData());
    }

    void times_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("expected"); // -1: not a time
        // Local 21:25 at UTC+1 is 20:25 UTC: the offset is subtracted.
        QTest::newRow("positive offset") << "20261214212500 +0100" << utc(2026, 12, 14, 20, 25);
        // 21:30 at UTC-5 plus five hours is 02:30 the next day, so the date rolls over.
        QTest::newRow("negative offset over midnight") << "20261214213000 -0500" << utc(2026, 12, 15, 2, 30);
        // 12:00 minus 5 h 30 min gives 06:30 UTC, so offsets carry minutes as well as hours.
        QTest::newRow("half-hour offset") << "20261214120000 +0530" << utc(2026, 12, 14, 6, 30);
        QTest::newRow("no offset is UTC") << "20261214212500" << utc(2026, 12, 14, 21, 25);
        QTest::newRow("Z") << "202612142125 Z" << utc(2026, 12, 14, 21, 25);
        QTest::newRow("minutes only") << "202612142125 +0000" << utc(2026, 12, 14, 21, 25);
        // A date with no time reads as midnight UTC.
        QTest::newRow("date only") << "20261214" << utc(2026, 12, 14, 0, 0);
        QTest::newRow("spaces") << "  20261214212500   +0100 " << utc(2026, 12, 14, 20, 25);
        QTest::newRow("empty") << "" << qint64(-1);
        // Thirteen digits: neither a whole date, a date with minutes, nor one with seconds.
        QTest::newRow("odd digits") << "2026121421250" << qint64(-1);
        // 30 February and hour 24 have the right digit count but no real time, so the parser must
        // reject them by value, not by form alone.
        QTest::newRow("no such day") << "20260230120000 +0000" << qint64(-1);
        QTest::newRow("hour 24") << "20261214240000 +0000" << qint64(-1);
        QTest::newRow("zone name") << "20261214212500 BST" << qint64(-1);
        QTest::newRow("offset without sign") << "20261214212500 0100" << qint64(-1);
        QTest::newRow("letters") << "2026-12-14 21:25" << qint64(-1);
    }
    void times()
    {
        QFETCH(QString, text);
        QFETCH(qint64, expected);
        const std::optional<qint64> parsed = XmltvTime::parse(text);
        // A negative expected value marks a row where parse() must give no value at all.
        if (expected < 0)
            QVERIFY(!parsed);
        else
            QCOMPARE(parsed.value_or(-1), expected);
    }

    // Texts in the user's language, else the first; entities and CDATA read as text; episode
    // numbers in people's counting; a missing stop stays missing (the listing fills it in).
    void readsEveryField()
    {
        // The region "de-AT" still picks the fixture's German texts; the second channel and the
        // last programme keep the first text the file gives, since no German one is expected for
        // them.
        const Collected g = readFile(GuideFiles::fixture(QStringLiteral("languages.xml")), {QStringLiteral("de-AT")});
        QCOMPARE(g.channels.size(), 2);
        QCOMPARE(g.channels[0].id, QStringLiteral("eins.example.org"));
        QCOMPARE(g.channels[0].name, QStringLiteral("Erstes Programm"));
        QCOMPARE(g.channels[1].name, QStringLiteral("France Deux"));
        QCOMPARE(g.programmes.size(), 5);

        const Programme &news = g.programmes[0];
        QCOMPARE(news.channelId, QStringLiteral("eins.example.org"));
        QCOMPARE(news.start, utc(2026, 12, 14, 19, 0));
        QCOMPARE(news.stop.value_or(-1), utc(2026, 12, 14, 20, 15));
        QCOMPARE(news.title, QStringLiteral("Tagesschau & Wetter"));
        QCOMPARE(news.subTitle, QStringLiteral("Ausgabe \u2116 5"));
        QCOMPARE(news.description, QStringLiteral("Headlines <live> & weather"));
        QCOMPARE(news.categories, (QStringList{"Nachrichten", "Wetter"}));
        QCOMPARE(news.novelty, Novelty::Unknown);
        QCOMPARE(news.episode, QStringLiteral("S2 E5 P1/2"));

        QCOMPARE(g.programmes[1].title, QStringLiteral("Caf\u00e9 Cr\u00e8me"));
        QCOMPARE(g.programmes[1].start, utc(2026, 12, 14, 20, 15));
        // No stop in the file leaves stop empty; the reader does not fill one in from the next
        // programme.
        QVERIFY(!g.programmes[1].stop);
        QCOMPARE(g.programmes[1].episode, QStringLiteral("Folge 12"));
        QCOMPARE(g.programmes[2].start, utc(2026, 12, 14, 22, 0));
        QCOMPARE(g.programmes[2].episode, QStringLiteral("E12/20"));
        QCOMPARE(g.programmes[2].novelty, Novelty::Repeat);
        QCOMPARE(g.programmes[3].novelty, Novelty::New);

        const Programme &journal = g.programmes[4];
        QCOMPARE(journal.title, QStringLiteral("Journal de 21 heures"));
        QCOMPARE(journal.subTitle, QStringLiteral("\u00c9dition sp\u00e9ciale"));
        QCOMPARE(journal.description, QStringLiteral("Les <titres> du jour."));
    }

    void choosesTheUsersLanguage_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("news");
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QString>("journal");
        // "en_GB", with an underscore and a region, still selects the English texts; the English
        // categories are just "News".
        QTest::newRow("English") << QStringList{"en_GB"} << "Channel One" << "The News" << QStringList{"News"}
                                 << "Journal de 21 heures";
        // Languages are tried in order per text: Russian wins where it exists (the journal) and
        // German covers the rest.
        QTest::newRow("Russian, then German") << QStringList{"ru-RU", "de"} << "Erstes Programm"
                                              << "Tagesschau & Wetter" << QStringList{"Nachrichten", "Wetter"} << "Новости";
        // With no match the first text of each element is taken, which gives English for channel
        // and title but German categories.
        QTest::newRow("none given: the first") << QStringList{"ja"} << "Channel One" << "The News"
                                               << QStringList{"Nachrichten", "Wetter"} << "Journal de 21 heures";
    }
    void choosesTheUsersLanguage()
    {
        QFETCH(QStringList, languages);
        const Collected g = readFile(GuideFiles::fixture(QStringLiteral("languages.xml")), languages);
        QTEST(g.channels[0].name, "channel");
        QTEST(g.programmes[0].title, "news");
        QTEST(g.programmes[0].categories, "categories");
        QTEST(g.programmes[4].title, "journal");
    }

    // ISO-8859-1 text and the offsets on both clock-change nights.
    void readsDeclaredEncodingAndDstOffsets()
    {
        // No languages at all: every text falls back to the first one in the file.
        const Collected g = readFile(GuideFiles::fixture(QStringLiteral("dst.xml")), {});
        QCOMPARE(g.programmes.size(), 6);
        QCOMPARE(g.programmes[0].title, QStringLiteral("Sp\u00e4tfilm"));
        // Durations are stop minus start in seconds, so each side's offset must be applied before
        // subtracting; one hour and thirty minutes respectively.
        QCOMPARE(*g.programmes[1].stop - g.programmes[1].start, 3600);
        QCOMPARE(*g.programmes[4].stop - g.programmes[4].start, 30 * 60);
        QCOMPARE(g.programmes[4].start, utc(2026, 10, 25, 0, 30));
    }

    void gzipReadsLikePlainText()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("guide.xml.gz"));
        // Same bytes as readsEveryField, only compressed, so the same counts and texts are
        // expected.
        const QByteArray plain = GuideFiles::read(GuideFiles::fixture(QStringLiteral("languages.xml")));
        QVERIFY(GuideFiles::write(path, GuideFiles::gzip(plain)));
        const Collected g = readFile(path, {QStringLiteral("en")});
        QCOMPARE(g.programmes.size(), 5);
        QCOMPARE(g.programmes[4].subTitle, QStringLiteral("\u00c9dition sp\u00e9ciale"));
    }

    // Many reads of the stream, each refilling from the compressed file.
    void aLargeGzipGuideReadsWhole()
    {
        QByteArray text = head;
        // Each programme starts one minute after the last; QTime wraps past midnight, so from i =
        // 1440 the times repeat within the same day and start times are not in order.
        for (int i = 0; i < 20000; ++i)
            text += "<programme start=\"20261214" + QTime(0, 0).addSecs(i * 60).toString(u"HHmmss").toLatin1()
                    + " +0000\" channel=\"a.example.org\"><title>Show " + QByteArray::number(i)
                    + "</title><desc>" + QByteArray(i % 300, 'x') + "</desc></programme>\n";
        text += "</tv>\n";
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("large.xml.gz"));
        QVERIFY(GuideFiles::write(path, GuideFiles::gzip(text)));
        const Collected g = readFile(path, {});
        QCOMPARE(g.programmes.size(), 20000);
        // The last title shows no programme was lost at the end of the file.
        QCOMPARE(g.programmes.last().title, QStringLiteral("Show 19999"));
    }

    // Guides of 32 MiB that pack into a few hundred KiB: however long a comment, a run of
    // blanks or a text, the reader holds a bounded amount; texts are cut and that is said.
    void hostileGuidesAreReadInBoundedMemory_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("piece");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("cut");
        // A programme with start, channel and title, so the one hostile part is the only thing
        // that can go wrong.
        const QByteArray open = "<programme start=\"20261214200000 +0000\" channel=\"a.example.org\">";
        const QByteArray close = "</programme>\n</tv>\n";
        // The repeated piece sits inside a comment, which carries no text into the guide, so
        // nothing is cut.
        QTest::newRow("comment") << head + "<!-- " << QByteArray("bomb ") << " -->" + open + "<title>T</title>" + close << false;
        QTest::newRow("blanks") << head << QByteArray("  \n\t") << open + "<title>T</title>" + close << false;
        // Text mixing an entity and a non-ASCII character grows the title past maxName, so
        // textsCut must be set.
        QTest::newRow("title") << head + open + "<title>T" << QByteArray("title &amp; \u00e9 ") << "</title>" + close << true;
        // "]] > x" looks like the end of CDATA but is not, so the CDATA section runs on for the
        // whole bomb.
        QTest::newRow("title in CDATA") << head + open + "<title><![CDATA[T" << QByteArray("]] > x") << "]]></title>" + close << true;
        // Markup inside the description splits it into many pieces, which must still be limited as
        // a whole.
        QTest::newRow("description in pieces")
            << head + open + "<title>T</title><desc>" << QByteArray("d<b>e</b>") << "</desc>" + close << true;
    }
    void hostileGuidesAreReadInBoundedMemory()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, piece);
        QFETCH(QByteArray, after);
        QFETCH(bool, cut);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bomb.xml.gz"));
        // 32 MiB of repeated pieces between before and after.
        QVERIFY(GuideFiles::writeBomb(path, before, piece, qint64(32) << 20, after));
        // The packed file must stay under 1 MiB, so the test's size claim holds.
        QVERIFY(QFileInfo(path).size() < 1 << 20);
        if (!resetPeakMemory())
            QSKIP("the peak memory cannot be reset here");
        // Both readings come from the same process, so their difference is what this read added to
        // the peak since the reset.
        const qint64 start = peakMemory();
        GuideStream stream(path);
        QVERIFY(stream.openFile());
        Collected collected;
        const XmltvReader::Notes notes = XmltvReader(QStringList()).read(stream, path, collected);
        const qint64 grown = peakMemory() - start;
        if (peakIsTheReaders)
            QVERIFY2(grown < 16 << 20, qPrintable(QStringLiteral("the peak grew by %1 MiB").arg(grown >> 20)));
        QCOMPARE(collected.programmes.size(), 1);
        const Programme &p = collected.programmes.first();
        QVERIFY(p.title.startsWith(u'T'));
        // Titles and descriptions are held to the reader's own limits even when cut.
        QVERIFY(p.title.size() <= XmltvReader::maxName);
        QVERIFY(p.description.size() <= XmltvReader::maxDescription);
        QCOMPARE(notes.textsCut, cut);
    }

    void damagedGzipIsReportedWithFileAndLine_data()
    {
        // -2 keeps half the bytes and -3 drops the last four; any other value leaves the length
        // alone.
        QTest::addColumn<int>("cut");    // bytes kept, -1: all
        QTest::addColumn<int>("flipAt"); // byte overwritten, -1: none
        QTest::addColumn<QString>("reason");
        QTest::newRow("truncated in the middle") << -2 << -1 << "truncated";
        QTest::newRow("truncated before its checksum") << -3 << -1 << "truncated";
        // Overwrites bytes 40 to 55 with 0xff while keeping the length, so the damage is found
        // while inflating rather than at the end.
        QTest::newRow("damaged data") << -1 << 40 << "damaged";
    }
    void damagedGzipIsReportedWithFileAndLine()
    {
        QFETCH(int, cut);
        QFETCH(int, flipAt);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("guide.xml.gz"));
        QByteArray data = GuideFiles::gzip(GuideFiles::read(GuideFiles::fixture(QStringLiteral("languages.xml"))));
        if (cut == -2)
            data.truncate(data.size() / 2);
        if (cut == -3)
            data.chop(4);
        if (flipAt >= 0) {
            for (int i = flipAt; i < flipAt + 16; ++i)
                data[i] = static_cast<char>(0xff);
        }
        QVERIFY(GuideFiles::write(path, data));
        try {
            // Reaching QFAIL means read() accepted the damaged file, so every row must throw.
            readFile(path, {});
            QFAIL("a damaged file was read without an error");
        } catch (const ListingError &error) {
            // The message must name the file, the line reached and the kind of damage.
            QVERIFY2(error.message().contains(path), qPrintable(error.message()));
            QVERIFY2(error.message().contains(QStringLiteral(": line ")), qPrintable(error.message()));
            QFETCH(QString, reason);
            QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
        }
    }

    void malformedGuidesAreRefusedWithTheLine_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty file") << QByteArray() << "line 1: the file holds no guide";
        QTest::newRow("not a guide") << QByteArray("<?xml version=\"1.0\"?>\n<html><body/></html>")
                                     << "line 2: this is not a TV guide in the XMLTV format (it starts with <html>";
        QTest::newRow("tags mismatch") << head + "<programme start=\"20261214200000\" channel=\"a.example.org\">\n"
                                                 "<title>X</titel>\n</programme></tv>"
                                       << "line 5: ";
        // With no closing tags the error is end of file, so only the wording is checked.
        QTest::newRow("cut short") << head + "<programme start=\"20261214200000\" channel=\"a.example.org\">\n<title>X"
                                   << "the file ends before the guide does";
        QTest::newRow("undeclared entity") << head + "<programme start=\"20261214200000\" channel=\"a.example.org\">\n"
                                                     "<title>Tom &amp Jerry</title>\n</programme></tv>"
                                           << "line 5: ";
        QTest::newRow("bad start") << head + "\n<programme start=\"2026-12-14 20:00\" channel=\"a.example.org\">\n"
                                             "<title>X</title></programme></tv>"
                                   << "line 5: the programme's start time \"2026-12-14 20:00\" is not a time";
        QTest::newRow("bad stop") << head + "<programme start=\"20261214200000\" stop=\"tomorrow\" channel=\"a.example.org\">"
                                            "<title>X</title></programme></tv>"
                                  << "line 4: the programme's stop time \"tomorrow\"";
        QTest::newRow("no start") << head + "<programme channel=\"a.example.org\"><title>X</title></programme></tv>"
                                  << "line 4: a programme has no start time.";
        QTest::newRow("no channel") << head + "<programme start=\"20261214200000\"><title>X</title></programme></tv>"
                                    << "line 4: a programme has no channel.";
        QTest::newRow("no title") << head + "<programme start=\"20261214200000\" channel=\"a.example.org\">\n"
                                            "<desc>?</desc></programme></tv>"
                                  << "line 4: a programme has no title.";
        QTest::newRow("garbage after the guide") << head + "</tv>\n<tv>" << "line 5: ";
    }
    void malformedGuidesAreRefusedWithTheLine()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        const QString message = errorFor(text);
        // Every refusal shares one prefix, with the source name and "line ", before the specific
        // reason.
        QVERIFY2(message.startsWith(QStringLiteral("The TV listing \"/guides/bad.xml\" cannot be read: line ")),
                 qPrintable(message));
        QVERIFY2(message.contains(expected), qPrintable(message));
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_XmltvReader)
#include "tst_XmltvReader.moc"
