// SPDX-License-Identifier: GPL-3.0-or-later
// Time to build the merged list and fill the grid, for growing numbers of reminders, against
// a 10-row baseline measured in the same run.
#include "platform/core/SqlCipherDatabase.h"
#include "reminderlist/ReminderListPanel.h"
#include "store/ReminderStore.h"
#include "support/FakeClock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString key = QStringLiteral("qerdamp");

// Fills a new file with count rows, half one-off and half weekly, in one transaction.
void fillDatabase(const QString &path, int count, const Clock &clock)
{
    ReminderStore::open(path, key, clock); // creates the tables
    SqlCipherDatabase db(path, key, SqlCipherDatabase::Mode::ExistingFile);
    db.execute(QStringLiteral("BEGIN"));
    SqlCipherStatement once = db.prepare(QStringLiteral(
        "INSERT INTO tblJustOnce(ShowName,Channel,Duration,StartDate,StartTime,Remind,Sound) "
        "VALUES(?1,?2,'00:30',?3,?4,5,'')"));
    SqlCipherStatement weekly = db.prepare(QStringLiteral(
        "INSERT INTO tblWeekly(ShowName,Channel,Duration,StartTime,Remind,Sound,Monday,Friday) "
        "VALUES(?1,?2,'00:30',?4,5,'',1,?3)"));
    for (int i = 0; i < count; ++i) {
        SqlCipherStatement &statement = i % 2 ? weekly : once;
        statement.bind(1, QStringLiteral("show number %1").arg((i * 7919) % count));
        statement.bind(2, QStringLiteral("Channel %1").arg(i % 40));
        if (i % 2)
            statement.bind(3, qint64(i % 3 == 0));
        else
            statement.bind(3, QDate(2026, 12, 1).addDays(i % 60).toString(QStringLiteral("yyyy-MM-dd")));
        statement.bind(4, QTime(0, 0).addSecs(60 * ((i * 37) % 1440)).toString(QStringLiteral("HH:mm")));
        statement.run();
        statement.reset();
    }
    db.execute(QStringLiteral("COMMIT"));
}

// Median milliseconds of runs calls of fn.
template<typename Fn>
double medianMs(int runs, Fn fn)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        fn();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FakeClock clock(QDateTime(QDate(2026, 12, 14), QTime(6, 0)));
    QTemporaryDir dir;

    std::printf("%8s %14s %14s %14s %10s %10s\n", "rows", "list all ms", "sorted ms", "todays ms", "x base", "x sorted");
    double baseAll = 0;
    double baseSorted = 0;
    for (int count : {10, 1000, 10000}) {
        const QString path = dir.filePath(QStringLiteral("bench%1.dat").arg(count));
        fillDatabase(path, count, clock);
        auto store = ReminderStore::open(path, key, clock);
        ReminderListPanel panel(store.get());
        panel.resize(417, 245);
        panel.show();
        const int runs = count >= 10000 ? 5 : 15;
        const double all = medianMs(runs, [&] { panel.setList(QStringLiteral("list all"), QString()); });
        const double sorted = medianMs(runs, [&] { panel.lblSort_Click(2); });
        const double todays = medianMs(runs, [&] { panel.setList(QStringLiteral("list todays"), QStringLiteral("StartTime ASC")); });
        if (count == 10) {
            baseAll = all;
            baseSorted = sorted;
        }
        std::printf("%8d %14.2f %14.2f %14.2f %10.1f %10.1f\n", count, all, sorted, todays, all / baseAll, sorted / baseSorted);
    }
    return 0;
}
