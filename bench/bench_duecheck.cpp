// SPDX-License-Identifier: GPL-3.0-or-later
// The minute due check (one tick: the rows due in the new minute and the next-show bar) at
// growing numbers of one-off and weekly reminders, against one indexed lookup (a row by its key)
// on the same file in the same run. Rounds are interleaved: each round times a lookup and a
// check on every file in turn. Prints min/median/max and the ratio of the medians; with
// --data FILE also writes "rows min median max lookup" lines for the plot.
//   build/bench/bench_duecheck [--runs N] [--data FILE]
#include "platform/core/SqlCipherDatabase.h"
#include "platform/core/SqlCipherStatement.h"
#include "schedule/DueCheck.h"
#include "store/ReminderStore.h"
#include "support/BenchData.h"
#include "support/FakeClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <random>

namespace {

struct Subject
{
    int rows;
    std::unique_ptr<ReminderStore> store;
    std::unique_ptr<DueCheck> check;
    std::vector<double> tickMs;
    std::vector<double> lookupMs;
    int alerts = 0;
};

double msOf(const QElapsedTimer &timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int runs = 30;
    QString dataPath;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--data"))
            dataPath = args[i + 1];
    }

    // A Monday evening, when weekly and one-off rows are due alike.
    FakeClock clock(QDateTime(QDate(2026, 12, 14), QTime(19, 0, 5)));
    QTemporaryDir dir;
    const std::vector<int> sizes{100, 1000, 10000, 30000, 100000};
    std::vector<Subject> subjects;
    subjects.reserve(sizes.size()); // each check's alert counter refers to its subject
    for (int rows : sizes) {
        const QString path = dir.filePath(QStringLiteral("bench%1.dat").arg(rows));
        BenchData::fill(path, rows, clock);
        Subject subject{rows, ReminderStore::open(path, BenchData::key, clock), nullptr, {}, {}, 0};
        subjects.push_back(std::move(subject));
        Subject &s = subjects.back();
        s.check = std::make_unique<DueCheck>(s.store.get(), [&s](const Reminder &) { ++s.alerts; });
        s.check->tick(clock.now()); // the first check, which starts the count of minutes
    }

    std::mt19937 random(14);
    for (int run = 0; run < runs; ++run) {
        clock.advanceSecs(60);
        for (Subject &s : subjects) {
            SqlCipherStatement lookup = s.store->connection().prepare(
                QStringLiteral("SELECT ShowName, StartTime FROM tblJustOnce WHERE ID = ?1"));
            lookup.bind(1, qint64(std::uniform_int_distribution<int>(1, std::max(1, s.rows / 2))(random)));
            QElapsedTimer timer;
            timer.start();
            if (lookup.step())
                (void)lookup.text(0);
            s.lookupMs.push_back(msOf(timer));

            timer.restart();
            s.check->tick(clock.now());
            s.tickMs.push_back(msOf(timer));
        }
    }

    std::printf("Due check, one minute (%d interleaved rounds; the lookup reads one row by its key)\n", runs);
    std::printf("%8s %10s %10s %10s %12s %12s %8s\n", "rows", "min ms", "median ms", "max ms", "lookup ms", "x lookup",
                "alerts");
    QFile data(dataPath);
    QTextStream out(&data);
    if (!dataPath.isEmpty() && !data.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(dataPath));
        return 1;
    }
    for (const Subject &s : subjects) {
        const BenchData::Spread tick = BenchData::spread(s.tickMs);
        const BenchData::Spread lookup = BenchData::spread(s.lookupMs);
        std::printf("%8d %10.3f %10.3f %10.3f %12.4f %12.1f %8d\n", s.rows, tick.min, tick.median, tick.max, lookup.median,
                    tick.median / lookup.median, s.alerts);
        if (data.isOpen())
            out << s.rows << ' ' << tick.min << ' ' << tick.median << ' ' << tick.max << ' ' << lookup.median << '\n';
    }
    return 0;
}
