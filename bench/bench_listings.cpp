// SPDX-License-Identifier: GPL-3.0-or-later
// TV listing import and search on a generated guide of 200,000 programmes (500 channels over 14
// days, gzip-compressed) and one of 1,000,000 (over 70 days): the bare pass (the stream reader
// over the inflated file, reading every field and keeping nothing), the import (parse, store,
// index, put in place) with its ratio against the bare pass of the same rounds, the import's peak
// memory and what it holds once done (in a process of its own), and search times. Each figure is
// min/median/max over interleaved rounds (a bare pass, then an import); the 1,000,000 guide gets
// a third of the rounds (at least 3).
//   build/bench/bench_listings [runs]
//   build/bench/bench_listings --bare GUIDE | --generate GUIDE PROGRAMMES
#include "support/BenchGuide.h"
#include "listings/GuideStream.h"
#include "listings/Listing.h"
#include "listings/ListingImport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <vector>
#include <zlib.h>

namespace {

using BenchGuide::channelCount;
using BenchGuide::days;
using BenchGuide::perChannel;

// Reads every element, attribute and text of the guide; keeps only a checksum.
qint64 barePass(const QString &path)
{
    GuideStream stream(path);
    stream.openFile();
    QXmlStreamReader xml(&stream);
    qint64 sum = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            for (const QXmlStreamAttribute &a : xml.attributes())
                sum += a.value().size();
            sum += xml.name().size();
            break;
        case QXmlStreamReader::Characters:
            sum += xml.text().size();
            break;
        default:
            break;
        }
    }
    if (xml.hasError())
        std::fprintf(stderr, "bare pass: %s\n", qPrintable(xml.errorString()));
    return sum;
}

struct Figures
{
    double min, median, max;
};

Figures figures(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back()};
}

void print(const char *what, const Figures &f, const char *unit)
{
    std::printf("%-40s min %9.2f  median %9.2f  max %9.2f %s\n", what, f.min, f.median, f.max, unit);
}

double seconds(const QElapsedTimer &timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

void importOnce(const QString &guide, const QString &listing)
{
    const std::atomic_bool cancelled = false;
    // Now is the guide's first day, so every programme is in the window of dates kept.
    const qint64 now = QDateTime(QDate(2026, 12, 14), QTime(6, 0), Qt::UTC).toSecsSinceEpoch();
    ListingImport::importGuide(guide, listing, {QStringLiteral("en")}, now, {}, cancelled);
}

// A figure of the process's memory in MB from the kernel: VmHWM (the peak resident memory) or
// VmRSS (resident now).
double megabytes(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

struct Ratio
{
    Figures bare, import;
};

// Interleaved rounds of a bare pass and an import of guide.
Ratio rounds(const QString &guide, const QString &listingFile, int runs)
{
    std::vector<double> bare, import;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        barePass(guide);
        bare.push_back(seconds(timer));
        timer.start();
        importOnce(guide, listingFile);
        import.push_back(seconds(timer));
    }
    return {figures(bare), figures(import)};
}

// The import's peak and what it holds once done, each in a process of its own, runs times.
void memory(const char *what, const QString &guide, const QString &listingFile, int runs)
{
    std::vector<double> peaks, after;
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--import"), guide, listingFile});
        child.waitForFinished(-1);
        const QList<QByteArray> values = child.readAllStandardOutput().trimmed().split(' ');
        peaks.push_back(values.value(0).toDouble());
        after.push_back(values.value(1).toDouble());
    }
    print(QByteArray("import peak memory, ").append(what).constData(), figures(peaks), "MB");
    print(QByteArray("resident once done, ").append(what).constData(), figures(after), "MB");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--bare"))
        return barePass(args[2]) > 0 ? 0 : 1;
    // A guide for the desktop figures (bench/import.sh).
    if (args.size() == 4 && args[1] == QLatin1String("--generate")) {
        BenchGuide::generate(args[2], args[3].toInt());
        return 0;
    }
    // The child process that measures one import's peak memory.
    if (args.size() == 4 && args[1] == QLatin1String("--import")) {
        importOnce(args[2], args[3]);
        std::printf("%.1f %.1f\n", megabytes("VmHWM"), megabytes("VmRSS"));
        return 0;
    }
    const int runs = args.size() > 1 ? std::max(1, args[1].toInt()) : 5;

    QTemporaryDir dir;
    const QString guide = dir.filePath(QStringLiteral("guide.xml.gz"));
    const QString bigGuide = dir.filePath(QStringLiteral("big.xml.gz"));
    const QString listingFile = dir.filePath(QStringLiteral("listing.db"));
    const QString scratch = dir.filePath(QStringLiteral("scratch.db"));
    BenchGuide::generate(guide);
    BenchGuide::generate(bigGuide, 1000000);
    std::printf("guides: %d programmes, %d channels, %d days, %.1f MB gzip; 1,000,000 programmes over %d days, "
                "%.1f MB gzip\n",
                channelCount * perChannel, channelCount, days, static_cast<double>(QFile(guide).size()) / 1e6,
                days * 1000000 / (channelCount * perChannel), static_cast<double>(QFile(bigGuide).size()) / 1e6);

    const Ratio usual = rounds(guide, listingFile, runs);
    print("bare pass (read every field)", usual.bare, "s");
    print("import (parse, store, index)", usual.import, "s");
    std::printf("%-34s %.2f (target <= 1.75)\n", "import / bare pass, medians", usual.import.median / usual.bare.median);
    const Ratio big = rounds(bigGuide, scratch, std::max(3, runs / 3));
    print("bare pass, 1,000,000 programmes", big.bare, "s");
    print("import, 1,000,000 programmes", big.import, "s");
    std::printf("%-34s %.2f\n", "import / bare pass, medians", big.import.median / big.bare.median);

    memory("200,000", guide, scratch, std::min(runs, 3));
    memory("1,000,000", bigGuide, scratch, std::min(runs, 3));

    Listing listing(listingFile);
    const QDate day(2026, 12, 20);
    const QList<ListingQuery> queries = {
        {QStringLiteral("cafe cr"), {}, {}, 500, {}, {}},        {QStringLiteral("новост"), {}, {}, 500, {}, {}},
        {QStringLiteral("detective garden"), {}, {}, 500, {}, {}}, {QStringLiteral("m"), {}, {}, 500, {}, {}},
        {QStringLiteral("straße"), day, {}, 500, {}, {}},          {QString(), day, {}, 500, {}, {}},
        {QString(), day, QStringLiteral("c42.example.org"), 500, {}, {}}, {QStringLiteral("quiz 7"), {}, {}, 500, {}, {}},
        {QStringLiteral("episode 12"), {}, {}, 500, {}, {}},       {QStringLiteral("channel 4"), day, {}, 500, {}, {}},
    };
    std::vector<double> searches;
    for (const ListingQuery &query : queries) {
        std::vector<double> times;
        int total = 0;
        for (int run = 0; run < std::max(runs, 5); ++run) {
            QElapsedTimer timer;
            timer.start();
            total = listing.search(query).total;
            times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
        searches.insert(searches.end(), times.begin(), times.end());
        const QByteArray what = QStringLiteral("  \"%1\"%2%3 (%4 found)")
                                    .arg(query.text, query.day.isValid() ? QStringLiteral(", a day") : QString(),
                                         query.channelId.isEmpty() ? QString() : QStringLiteral(", a channel"))
                                    .arg(total)
                                    .toUtf8();
        print(what.constData(), figures(times), "ms");
    }
    print("search, all queries (first 500 read)", figures(searches), "ms (target median < 50)");
    return 0;
}
