// SPDX-License-Identifier: GPL-3.0-or-later
// Where the start-up time goes, inside one process (no X server; the desktop figures come from
// bench/run): the engine opening an existing file with its key (the key derivation, with the
// file's settings, and the schema read), the reminder store opening it (the same plus the column
// checks and the indexes), both against the first; and the main window's whole start-up sequence
// (database open, tray, first due check) at 0, 10,000 and 100,000 reminders, against 0. The
// key derivation is also given as CPU time of the thread.
//   build/bench/bench_startup [--runs N]
#include "app/frmMain.h"
#include "platform/core/Clock.h"
#include "platform/core/SqlCipherDatabase.h"
#include "store/ReminderStore.h"
#include "support/BenchData.h"
#include "support/FakeClock.h"
#include "support/MessageBoxRecorder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <vector>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int runs = 5;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
    }
    FakeClock clock(QDateTime(QDate(2026, 12, 14), QTime(12, 0, 30)));
    MessageBoxRecorder boxes;

    // One home per size, so each run starts the program on the same file, as a second start does.
    QTemporaryDir homes;
    const std::vector<int> sizes{0, 10000, 100000};
    for (int reminders : sizes) {
        const QString home = homes.filePath(QString::number(reminders));
        const QString path = home + QStringLiteral("/Showbell/Showbell.dat");
        QDir().mkpath(QFileInfo(path).absolutePath());
        BenchData::fill(path, reminders, clock);
    }
    const auto useHome = [&](int reminders) {
        const QByteArray home = homes.filePath(QString::number(reminders)).toUtf8();
        qputenv("XDG_DATA_HOME", home);
        qputenv("XDG_CONFIG_HOME", home);
    };

    std::vector<double> keyed, keyedCpu, sqlOpen;
    std::vector<std::vector<double>> startup(sizes.size());
    const auto threadCpuMs = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    };
    for (int run = 0; run < runs; ++run) {
        const QString path = homes.filePath(QStringLiteral("0/Showbell/Showbell.dat"));
        // The engine opening the file with its key and reading the schema: the key derivation.
        const double cpuBefore = threadCpuMs();
        keyed.push_back(BenchData::timeMs([&] {
            SqlCipherDatabase db(path, BenchData::key, SqlCipherDatabase::Mode::ExistingFile);
            db.execute(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        }));
        keyedCpu.push_back(threadCpuMs() - cpuBefore);
        sqlOpen.push_back(BenchData::timeMs([&] { ReminderStore::open(path, BenchData::key, clock); }));
        for (size_t i = 0; i < sizes.size(); ++i) {
            useHome(sizes[i]);
            startup[i].push_back(BenchData::timeMs([&] {
                frmMain window;
                window.Initialize();
            }));
        }
    }
    std::printf("Start-up inside the process (%d interleaved rounds)\n", runs);
    std::printf("  %-34s %10s %10s %10s %8s\n", "", "min ms", "median ms", "max ms", "ratio");
    const double keyMedian = BenchData::spread(keyed).median;
    BenchData::print("file opened with its key", keyed, keyMedian);
    BenchData::print("the same, CPU of the thread", keyedCpu, keyMedian);
    BenchData::print("reminder store opened", sqlOpen, keyMedian);
    const double empty = BenchData::spread(startup[0]).median;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const QByteArray what = QStringLiteral("window start-up, %1 reminders").arg(sizes[i]).toUtf8();
        BenchData::print(what.constData(), startup[i], empty);
    }
    return 0;
}
