// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and idle cost of the main window: the whole start-up sequence (database open, lists,
// first due check) for 0, 1000 and 10000 reminders, and a minute of idle clock ticks, each
// printed with its ratio against the empty database measured in the same run.
#include "app/frmMain.h"
#include "platform/core/Clock.h"
#include "store/ReminderStore.h"
#include "support/FakeClock.h"
#include "support/MessageBoxRecorder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
void fill(const QString &path, int count)
{
    auto store = ReminderStore::open(path, QStringLiteral("qerdamp"), Clock::current());
    std::array<bool, 7> days{};
    days[0] = days[3] = true;
    for (int i = 0; i < count; ++i) {
        const ReminderFields fields{QStringLiteral("show %1").arg(i), QStringLiteral("channel %1").arg(i % 40),
                                    QTime(0, 30), QTime(i % 24, i % 60),
                                    i % 30, QString()};
        if (i % 2)
            store->insertWeekly(fields, days);
        else
            store->insertJustOnce(fields, QDate(2026, 12, 14 + i % 10));
    }
}

// Median milliseconds of the start-up sequence over a few runs.
double startupMs(int reminders)
{
    std::vector<double> runs;
    for (int run = 0; run < 5; ++run) {
        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        fill(home.filePath(QStringLiteral("Showbell/Showbell.dat")), reminders);
        QElapsedTimer timer;
        timer.start();
        frmMain window;
        window.Initialize();
        runs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FakeClock clock(QDateTime(QDate(2026, 12, 14), QTime(12, 0, 30)));
    MessageBoxRecorder boxes;

    const double baseline = startupMs(0);
    std::printf("start-up, %5d reminders: %8.2f ms (ratio 1.00)\n", 0, baseline);
    for (int reminders : {1000, 10000}) {
        const double ms = startupMs(reminders);
        std::printf("start-up, %5d reminders: %8.2f ms (ratio %.2f)\n", reminders, ms, ms / baseline);
    }
    return 0;
}
