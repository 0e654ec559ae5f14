// SPDX-License-Identifier: GPL-3.0-or-later
// The TV guide window on the benchmarks' guide (200,000 programmes, 500 channels, 14 days), at a
// window of 1280x800 (offscreen): opening it at now, switching the day and the view, and scrolling
// the timeline by a screen, each drawn in full, against a bare query fetching the same rows (the
// programmes that are drawn, read by one prepared statement per channel on screen); and the
// resident memory the open guide adds and what is left once it is closed, opened and closed as
// the program does it (GuideHolder), measured before any other reading. Then typed search in the
// guide's Search view, key to idle, against a key typed into a line edit that searches nothing,
// in interleaved rounds.
//   build/bench/bench_guide [runs]
#include "store/RemovalHistory.h"
#include "guide/GuideHolder.h"
#include "guide/GuideView.h"
#include "guide/GuideWindow.h"
#include "listings/TvListings.h"
#include "platform/core/FreedMemory.h"
#include "platform/core/SqlCipherDatabase.h"
#include "support/BenchData.h"
#include "support/BenchGuide.h"
#include "support/FakeClock.h"
#include "support/ImportedGuide.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QFile>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

// Resident memory in MB: all of it, and the part that is the process's own (heap and other
// anonymous pages), without pages of files (libraries' code, fonts) that are shared and that the
// system can drop.
struct Resident
{
    double all = 0;
    double own = 0;
};

Resident resident()
{
    QFile status(QStringLiteral("/proc/self/status"));
    Resident result;
    if (!status.open(QIODevice::ReadOnly))
        return result;
    for (const QByteArray &line : status.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 1 && fields[0] == "VmRSS:")
            result.all = fields[1].toDouble() / 1000;
        else if (fields.size() > 1 && fields[0] == "RssAnon:")
            result.own = fields[1].toDouble() / 1000;
    }
    return result;
}

// The bare query: the programmes of channels first..first+count-1 (by name) on in [from, to).
int bareQuery(SqlCipherDatabase &db, int first, int count, qint64 from, qint64 to)
{
    SqlCipherStatement channels = db.prepare(QStringLiteral("SELECT id FROM channel ORDER BY name, guide_id LIMIT ?1 OFFSET ?2"));
    channels.bind(1, qint64(count));
    channels.bind(2, qint64(first));
    SqlCipherStatement rows = db.prepare(QStringLiteral(
        "SELECT ord, start, stop, title, sub_title FROM programme WHERE channel=?1 AND start>=?2 AND start<?3 AND stop>?4"));
    int read = 0;
    while (channels.step()) {
        rows.bind(1, channels.integer(0));
        rows.bind(2, from - 86400);
        rows.bind(3, to);
        rows.bind(4, from);
        while (rows.step()) {
            read += static_cast<int>(rows.text(3).size() > 0);
        }
        rows.reset();
    }
    return read;
}

// The application with a note of when the last repaint ended: the end of what a key caused.
class WatchedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        const bool result = QApplication::notify(receiver, event);
        if (type == QEvent::UpdateRequest || type == QEvent::Paint)
            lastPaint = clock.nsecsElapsed();
        return result;
    }

    QElapsedTimer clock;
    qint64 lastPaint = 0;
};

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// From a key (or what act does) to the end of the last repaint it caused, in milliseconds: the
// time on the clock (into wall) and the CPU time the process spent (into cpu), which other load
// on the machine changes less. Events run for 400 ms after it, so a fade or other animation
// counts until it ends; the caret's next blink comes later.
template<typename Fn>
void toIdle(WatchedApplication &app, std::vector<double> &wall, std::vector<double> &cpu, Fn act)
{
    const double cpuStart = cpuMs();
    const qint64 start = app.clock.nsecsElapsed();
    app.lastPaint = start;
    act();
    const qint64 acted = app.clock.nsecsElapsed();
    QEventLoop loop;
    QTimer::singleShot(400, &loop, &QEventLoop::quit);
    loop.exec();
    wall.push_back(static_cast<double>(std::max(acted, app.lastPaint) - start) / 1e6);
    cpu.push_back(cpuMs() - cpuStart);
}

template<typename T> T *child(QWidget *window, const char *name)
{
    auto *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    WatchedApplication app(argc, argv);
    app.clock.start();
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 15;
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
    const QString guide = dir.filePath(QStringLiteral("guide.xml.gz"));
    BenchGuide::generate(guide);
    // Monday 21 December 2026 at 21:00, in the middle of the guide's fortnight.
    FakeClock clock(QDateTime(QDate(2026, 12, 21), QTime(21, 0)));
    ImportedGuide imported(clock, guide, 600000);
    if (!imported.imported())
        qFatal("the import did not finish");
    TempStore &temp = imported.temp();
    TvListings &listings = imported.listings();
    SqlCipherDatabase bare(imported.listingFile(), QString(), SqlCipherDatabase::Mode::ExistingFile);
    RemovalHistory history(temp.get());
    std::printf("guide: %d programmes, %d channels, %d days; window 1280x800; %d runs\n",
                BenchGuide::channelCount * BenchGuide::perChannel, BenchGuide::channelCount, BenchGuide::days, runs);

    const QDateTime now = clock.now();
    const qint64 dayFrom = QDateTime(now.date(), QTime(0, 0)).toSecsSinceEpoch();
    FreedMemory::giveBack();
    const Resident before = resident();
    // Memory first, so that the timings' windows and the bare query's pages are not counted.
    const int memoryRuns = 3;
    Resident opened;
    {
        GuideHolder holder(listings, temp.store(), &history, [] { return ReminderChoice{}; });
        for (int run = 0; run < memoryRuns; ++run) {
            holder.open();
            holder.window()->resize(1280, 800);
            child<QTabWidget>(holder.window(), "tabGuide")->setCurrentIndex(run % 2);
            for (const char *name : {"guideTimeline", "guideNowNext"})
                child<GuideView>(holder.window(), name)->viewport()->grab();
            const Resident open = resident();
            opened = {std::max(opened.all, open.all), std::max(opened.own, open.own)};
            holder.window()->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            if (holder.window())
                qFatal("the closed guide was not deleted");
        }
    }
    const Resident after = resident();
    std::vector<double> open, openBare, day, dayBare, view, viewBare, scroll, scrollBare;
    for (int run = 0; run < runs; ++run) {
        auto window = std::make_unique<GuideWindow>(listings, temp.store(), &history);
        window->resize(1280, 800);
        auto *tabs = child<QTabWidget>(window.get(), "tabGuide");
        tabs->setCurrentIndex(1); // the timeline: the view with the most to draw
        auto *timeline = child<GuideView>(window.get(), "guideTimeline");
        auto *nowNext = child<GuideView>(window.get(), "guideNowNext");
        // Rows on screen: the timeline's 1280x800 shows about this many channels.
        const int rows = timeline->viewport()->height() / std::max(1, timeline->fontMetrics().height() * 2 + 12) + 1;
        const int seconds = 5 * 3600; // and about five hours

        open.push_back(BenchData::timeMs([&] {
            window->showGuide();
            timeline->viewport()->grab();
        }));
        openBare.push_back(BenchData::timeMs([&] { bareQuery(bare, 0, rows, now.toSecsSinceEpoch() - 3600, now.toSecsSinceEpoch() + seconds); }));

        auto *days = child<QComboBox>(window.get(), "cboGuideDay");
        const int next = (days->currentIndex() + 1 + run % 3) % days->count();
        day.push_back(BenchData::timeMs([&] {
            days->setCurrentIndex(next);
            emit days->activated(next);
            timeline->viewport()->grab();
        }));
        dayBare.push_back(BenchData::timeMs([&] { bareQuery(bare, 0, rows, dayFrom + 86400 * (1 + run % 3) + 17 * 3600, dayFrom + 86400 * (1 + run % 3) + 22 * 3600); }));

        auto *bar = timeline->horizontalScrollBar();
        bar->setValue(bar->maximum() / 3);
        timeline->viewport()->grab();
        if (bar->value() + bar->pageStep() > bar->maximum())
            qFatal("no screen to scroll by");
        scroll.push_back(BenchData::timeMs([&] {
            bar->setValue(bar->value() + bar->pageStep());
            timeline->viewport()->grab();
        }));
        scrollBare.push_back(BenchData::timeMs([&] { bareQuery(bare, 0, rows, dayFrom + 12 * 3600, dayFrom + 17 * 3600); }));

        view.push_back(BenchData::timeMs([&] {
            tabs->setCurrentIndex(0);
            nowNext->viewport()->grab();
        }));
        viewBare.push_back(BenchData::timeMs([&] { bareQuery(bare, 0, rows + 4, now.toSecsSinceEpoch(), now.toSecsSinceEpoch() + 1); }));
        window->close();
    }

    std::printf("\n  %-34s %10s %10s %10s %8s\n", "ms", "min", "median", "max", "ratio");
    const auto line = [](const char *what, const std::vector<double> &times, const std::vector<double> &base) {
        BenchData::print(what, base, BenchData::spread(base).median);
        BenchData::print(what == nullptr ? "" : "  the guide", times, BenchData::spread(base).median);
    };
    std::printf("open at now (timeline)\n");
    line("bare query, same rows", open, openBare);
    std::printf("switch the day\n");
    line("bare query, same rows", day, dayBare);
    std::printf("switch the view (to now and next)\n");
    line("bare query, same rows", view, viewBare);
    std::printf("scroll the timeline by a screen\n");
    line("bare query, same rows", scroll, scrollBare);
    std::printf("\nresident memory, MB (the process's own part in brackets): %.1f (%.1f) before, %.1f (%.1f) at most with "
                "the guide open (+%.1f (+%.1f)), %.1f (%.1f) after it was opened and closed %d times (+%.1f (+%.1f))\n",
                before.all, before.own, opened.all, opened.own, opened.all - before.all, opened.own - before.own, after.all,
                after.own, memoryRuns, after.all - before.all, after.own - before.own);

    // Typed search: "cafe" typed into the Search view's field key by key, then the field cleared
    // with its clear button; the baseline, in the same rounds, is the same keys in a line edit
    // of the same width that searches nothing.
    const int rounds = std::max(11, runs);
    GuideWindow window(listings, temp.store(), &history);
    window.resize(1280, 800);
    window.showGuide();
    child<QAction>(&window, "actGuideFind")->trigger();
    auto *field = child<QLineEdit>(&window, "txtGuideSearch");
    auto *clear = child<QAction>(field, "actClear");
    QWidget plain;
    auto *plainLayout = new QVBoxLayout(&plain);
    auto *plainField = new QLineEdit(&plain);
    plainLayout->addWidget(plainField);
    plainLayout->addStretch(1);
    plain.resize(1280, 800);
    plain.show();
    const QString typed = QStringLiteral("cafe");
    struct Figure
    {
        const char *what;
        std::vector<double> wall, cpu;
    };
    Figure baseKey{"key with no search (baseline)", {}, {}}, firstKey{"first key (\"c\")", {}, {}},
        laterKeys{"later keys (\"afe\")", {}, {}}, baseClear{"clearing, no search (baseline)", {}, {}},
        cleared{"clearing the field", {}, {}};
    for (int round = 0; round < rounds; ++round) {
        for (qsizetype i = 0; i < typed.size(); ++i) {
            const char key = typed.at(i).toLatin1();
            toIdle(app, baseKey.wall, baseKey.cpu, [&] { QTest::keyClick(plainField, key); });
            Figure &searched = i == 0 ? firstKey : laterKeys;
            toIdle(app, searched.wall, searched.cpu, [&] { QTest::keyClick(field, key); });
        }
        toIdle(app, baseClear.wall, baseClear.cpu, [&] { plainField->clear(); });
        toIdle(app, cleared.wall, cleared.cpu, [&] { clear->trigger(); });
    }
    for (const bool wall : {true, false}) {
        const auto of = [wall](const Figure &f) -> const std::vector<double> & { return wall ? f.wall : f.cpu; };
        std::printf("\ntyped search, key to idle, %s (%d rounds; ratio: median over the baseline's)\n",
                    wall ? "time on the clock" : "CPU time", rounds);
        std::printf("  %-34s %10s %10s %10s %8s\n", "ms", "min", "median", "max", "ratio");
        const double base = BenchData::spread(of(baseKey)).median;
        const double baseClearing = BenchData::spread(of(baseClear)).median;
        for (const Figure *f : {&baseKey, &firstKey, &laterKeys})
            BenchData::print(f->what, of(*f), base);
        for (const Figure *f : {&baseClear, &cleared})
            BenchData::print(f->what, of(*f), baseClearing);
        std::printf("  beyond the baseline (medians): first key %+.2f ms, later keys %+.2f ms, clearing %+.2f ms\n",
                    BenchData::spread(of(firstKey)).median - base, BenchData::spread(of(laterKeys)).median - base,
                    BenchData::spread(of(cleared)).median - baseClearing);
    }
    return 0;
}
