// SPDX-License-Identifier: GPL-3.0-or-later
// "All Reminders" in the list panel (rows read, merged, sorted and shown in the grid) and a
// header click that sorts it, against the bare query reading every column of the same rows in
// the same process. Rounds are interleaved (query, list, sort); each figure is min/median/max
// with the ratio of its median to the bare query's.
//   build/bench/bench_list [--runs N]
#include "platform/core/SqlCipherDatabase.h"
#include "platform/core/SqlCipherStatement.h"
#include "reminderlist/ReminderListPanel.h"
#include "store/ReminderStore.h"
#include "support/BenchData.h"
#include "support/FakeClock.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

namespace {

// Every column of every row of both tables, each read as the program would keep it.
int bareQuery(SqlCipherDatabase &db)
{
    int rows = 0;
    for (const char *table : {"tblJustOnce", "tblWeekly"}) {
        SqlCipherStatement statement = db.prepare(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)));
        QList<QStringList> kept;
        while (statement.step()) {
            QStringList row;
            for (int column = 0; column < (table[3] == 'J' ? 8 : 14); ++column)
                row.append(statement.text(column));
            kept.append(row);
            ++rows;
        }
    }
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int runs = 15;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
    }
    FakeClock clock(QDateTime(QDate(2026, 12, 14), QTime(6, 0)));
    QTemporaryDir dir;

    std::printf("All Reminders against the bare query of the same rows (%d interleaved rounds)\n", runs);
    std::printf("  %-34s %10s %10s %10s %8s\n", "", "min ms", "median ms", "max ms", "x query");
    for (int count : {1000, 10000}) {
        const QString path = dir.filePath(QStringLiteral("bench%1.dat").arg(count));
        BenchData::fill(path, count, clock);
        auto store = ReminderStore::open(path, BenchData::key, clock);
        ReminderListPanel panel(store.get());
        panel.resize(417, 245);
        panel.show();
        std::vector<double> query, all, sorted;
        for (int run = 0; run < runs; ++run) {
            query.push_back(BenchData::timeMs([&] { bareQuery(store->connection()); }));
            all.push_back(BenchData::timeMs([&] {
                panel.setList(QStringLiteral("list all"), QString());
                QApplication::processEvents();
            }));
            sorted.push_back(BenchData::timeMs([&] {
                panel.lblSort_Click(2);
                QApplication::processEvents();
            }));
        }
        const double base = BenchData::spread(query).median;
        std::printf("%d rows\n", count);
        BenchData::print("bare query", query, base);
        BenchData::print("All Reminders", all, base);
        BenchData::print("header click (Starts)", sorted, base);
    }
    return 0;
}
