// SPDX-License-Identifier: GPL-3.0-or-later
// The minute due check (one tick: the rows due in the new minute and the next-show bar) at
// 0 to 1,000,000 one-off and weekly reminders, against one indexed lookup (a row by its key) on
// the same file in the same run. Every file holds the same rows due in the minutes measured:
// 10 in every other minute (5 one-off, 5 weekly), none in the minutes between, so what grows
// with the file is the check and not its alerts. Each round checks one minute with 10 due and
// one with none, and times a lookup before each, on every file in turn. Prints min/median/max,
// the empty check's median over the lookup's, and the alerts' own cost: the two checks' medians
// apart, per alert. With --data FILE also writes "rows min median max lookup due" lines (the
// empty check's spread, the lookup's and the check with 10 due's medians) for the plot.
//   build/bench/bench_duecheck [--runs N] [--data FILE]
// --locks N: N checks on a file of 1,000 reminders and nothing else, for counting the system
// calls of the checks under strace (bench/run does, against --locks 0).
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

constexpr int duePerMinute = 10;
// The first minute checked; no background row starts from an hour before it to four hours after.
const QDateTime firstMinute(QDate(2026, 12, 14), QTime(19, 0, 5)); // a Monday
constexpr int maxRounds = 100; // two minutes each, within the quiet four hours

struct Subject
{
    int rows;
    std::unique_ptr<ReminderStore> store;
    std::unique_ptr<DueCheck> check;
    std::vector<double> dueMs;
    std::vector<double> emptyMs;
    std::vector<double> lookupMs;
    int alerts = 0;
};

double msOf(const QElapsedTimer &timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// duePerMinute shows due in every other minute from the first minute checked on, each its own
// showing, alerted 5 minutes before it starts.
void addDue(ReminderStore &store, int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        const QTime due = firstMinute.time().addSecs(60 * (1 + 2 * round));
        const QTime start(due.addSecs(5 * 60).hour(), due.addSecs(5 * 60).minute());
        for (int i = 0; i < duePerMinute; ++i) {
            const ReminderFields fields{QStringLiteral("due %1 %2").arg(round).arg(i), QStringLiteral("Channel %1").arg(i),
                                        QTime(0, 30), start, 5, QString()};
            if (i % 2 == 0)
                store.insertJustOnce(fields, firstMinute.date());
            else
                store.insertDaily(fields, 0);
        }
    }
}

void measure(std::vector<Subject> &subjects, FakeClock &clock, int rounds, std::mt19937 &random)
{
    const auto lookup = [&random](Subject &s) {
        SqlCipherStatement statement = s.store->connection().prepare(
            QStringLiteral("SELECT ShowName, StartTime FROM tblJustOnce WHERE ID = ?1"));
        statement.bind(1, qint64(std::uniform_int_distribution<int>(1, std::max(1, s.rows / 2))(random)));
        QElapsedTimer timer;
        timer.start();
        if (statement.step())
            (void)statement.text(0);
        s.lookupMs.push_back(msOf(timer));
    };
    for (int round = 0; round < rounds; ++round) {
        for (std::vector<double> Subject::*times : {&Subject::dueMs, &Subject::emptyMs}) {
            clock.advanceSecs(60);
            for (Subject &s : subjects) {
                lookup(s);
                QElapsedTimer timer;
                timer.start();
                s.check->tick(clock.now());
                (s.*times).push_back(msOf(timer));
            }
        }
    }
}

// Checks of a file with nothing due, for the system calls per check.
int locks(int checks)
{
    FakeClock clock(firstMinute);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("locks.dat"));
    BenchData::fill(path, 1000, clock, firstMinute.time());
    const std::unique_ptr<ReminderStore> store = ReminderStore::open(path, BenchData::key, clock);
    DueCheck check(store.get(), [](const Reminder &) {});
    check.tick(clock.now());
    for (int i = 0; i < checks; ++i) {
        clock.advanceSecs(60);
        check.tick(clock.now());
    }
    return 0;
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
            runs = std::clamp(args[i + 1].toInt(), 1, maxRounds);
        else if (args[i] == QLatin1String("--data"))
            dataPath = args[i + 1];
        else if (args[i] == QLatin1String("--locks"))
            return locks(args[i + 1].toInt());
    }

    FakeClock clock(firstMinute);
    QTemporaryDir dir;
    const std::vector<int> sizes{0, 1000, 10000, 100000, 1000000};
    std::vector<Subject> subjects;
    subjects.reserve(sizes.size()); // each check's alert counter refers to its subject
    for (int rows : sizes) {
        const QString path = dir.filePath(QStringLiteral("bench%1.dat").arg(rows));
        BenchData::fill(path, rows, clock, firstMinute.time());
        Subject subject{rows, ReminderStore::open(path, BenchData::key, clock), nullptr, {}, {}, {}, 0};
        addDue(*subject.store, runs);
        subjects.push_back(std::move(subject));
        Subject &s = subjects.back();
        s.check = std::make_unique<DueCheck>(s.store.get(), [&s](const Reminder &) { ++s.alerts; });
        s.check->tick(clock.now()); // the first check, which starts the count of minutes
    }

    std::mt19937 random(14);
    measure(subjects, clock, runs, random);

    std::printf("Due check, one minute (%d interleaved rounds; the lookup reads one row by its key; %d due in "
                "every other minute)\n",
                runs, duePerMinute);
    std::printf("%8s %10s %10s %10s %10s %9s %12s %12s %7s\n", "rows", "min ms", "median ms", "max ms", "lookup ms",
                "x lookup", "10 due ms", "per alert ms", "alerts");
    QFile data(dataPath);
    QTextStream out(&data);
    if (!dataPath.isEmpty() && !data.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(dataPath));
        return 1;
    }
    for (const Subject &s : subjects) {
        const BenchData::Spread empty = BenchData::spread(s.emptyMs);
        const BenchData::Spread due = BenchData::spread(s.dueMs);
        const BenchData::Spread lookup = BenchData::spread(s.lookupMs);
        std::printf("%8d %10.3f %10.3f %10.3f %10.4f %9.1f %12.3f %12.4f %7d\n", s.rows, empty.min, empty.median,
                    empty.max, lookup.median, empty.median / lookup.median, due.median,
                    (due.median - empty.median) / duePerMinute, s.alerts);
        if (data.isOpen())
            out << s.rows << ' ' << empty.min << ' ' << empty.median << ' ' << empty.max << ' ' << lookup.median << ' '
                << due.median << '\n';
    }
    return 0;
}
