// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/BenchData.h"

#include "platform/core/SqlCipherDatabase.h"
#include "platform/core/SqlCipherStatement.h"
#include "store/ReminderStore.h"

#include <QDate>

namespace BenchData {

// Order matters: the store's open makes the file and its tables, and only then can the engine open
// it in ExistingFile mode for the bulk inserts.
void fill(const QString &path, int count, const Clock &clock, std::optional<QTime> quietFrom)
{
    ReminderStore::open(path, key, clock); // creates the tables
    SqlCipherDatabase db(path, key, SqlCipherDatabase::Mode::ExistingFile);
    // One transaction for every row; with SQLite, each insert outside it would commit, and sync,
    // on its own.
    db.execute(QStringLiteral("BEGIN"));
    SqlCipherStatement once = db.prepare(QStringLiteral(
        "INSERT INTO tblJustOnce(ShowName,Channel,Duration,StartDate,StartTime,Remind,Sound) "
        "VALUES(?1,?2,'00:30',?3,?4,?5,'')"));
    static const char *const dayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    std::vector<SqlCipherStatement> weekly;
    // Column names cannot be bound, so each first weekday gets its own statement with the two day
    // columns spliced in. Example: weekly[0] sets Monday to 1 and Thursday to ?3.
    for (int first = 0; first < 7; ++first) {
        // The row's first weekday, and the one three days on for every other row.
        weekly.push_back(db.prepare(QStringLiteral("INSERT INTO tblWeekly(ShowName,Channel,Duration,StartTime,Remind,Sound,%1,%2) "
                                                   "VALUES(?1,?2,'00:30',?4,?5,'',1,?3)")
                                        .arg(QLatin1String(dayNames[first]), QLatin1String(dayNames[(first + 3) % 7]))));
    }
    const QDate firstDate(2026, 12, 14);
    for (int i = 0; i < count; ++i) {
        // Odd rows are weekly and even rows one-off, so each table gets half. Weekly rows cycle
        // through the seven statements.
        const bool isWeekly = i % 2;
        SqlCipherStatement &statement = isWeekly ? weekly[static_cast<size_t>((i / 2) % 7)] : once;
        // Multiplying by 7919 scatters the name numbers. Example: with count 10, i = 1 gives "show
        // number 9".
        statement.bind(1, QStringLiteral("show number %1").arg((i * 7919) % std::max(count, 1)));
        statement.bind(2, QStringLiteral("Channel %1").arg(i % 40));
        // ?3 is 1 for every other weekly row, which then also falls on the day three on.
        if (isWeekly)
            statement.bind(3, qint64((i / 2) % 2));
        else
            statement.bind(3, firstDate.addDays((i / 2) % 365).toString(QStringLiteral("yyyy-MM-dd")));
        // With quietFrom at 20:00 (1200), start runs from 1440 to 2579, which is 00:00 to 18:59
        // after the wrap. That leaves 19:00 to 23:59 free. Without it, i = 2 gives minute 74,
        // which is 01:14.
        const int start = quietFrom ? quietFrom->msecsSinceStartOfDay() / 60000 + 240 + (i * 37) % (1440 - 300)
                                    : (i * 37) % 1440;
        statement.bind(4, QTime(0, 0).addSecs(60 * (start % 1440)).toString(QStringLiteral("HH:mm")));
        statement.bind(5, qint64(i % 30));
        statement.run();
        statement.reset();
    }
    db.execute(QStringLiteral("COMMIT"));
}

} // namespace BenchData
