// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Statements.h"

namespace {

QString weekdayColumn(int weekday)
{
    // Turns the weekday index (0 = Monday) into its column name as a QString, ready for arg().
    return QLatin1String(weekdayColumns.at(static_cast<std::size_t>(weekday)));
}

// Builds an insert that sets each named day column to the literal 1. Unnamed day columns take
// their DEFAULT 0. With two columns, %1 is their names joined by a comma and %2 is "1,1". The ?4
// to ?6 parameters keep their numbers even though they come after the literals.
QString insertWeeklyWithDays(const QStringList &dayColumns)
{
    QStringList ones;
    for (qsizetype i = 0; i < dayColumns.size(); ++i)
        ones << QStringLiteral("1");
    return QStringLiteral("INSERT INTO tblWeekly(ShowName,Channel,Duration,%1,StartTime,Remind,Sound) "
                          "VALUES(?1,?2,?3,%2,?4,?5,?6)")
        .arg(dayColumns.join(QLatin1Char(',')), ones.join(QLatin1Char(',')));
}

// The minute of its day a row's StartTime stands for, and its alert minute; the indexes and the
// statements that read through them must spell these the same way.
const QString startMinute = QStringLiteral(
    "(CAST(substr(StartTime,1,2) AS INTEGER)*60 + CAST(substr(StartTime,4,2) AS INTEGER))");
// startMinute reads characters 1–2 and 4–5, so StartTime must start as zero-padded "HH:MM". For
// "20:15" with Remind 30, the start minute is 1215 and the alert minute is 1185. For "00:10" with
// Remind 20, the alert minute is -10, on the day before.
const QString alertMinute = startMinute + QStringLiteral(" - Remind");

} // namespace

QString Statements::createJustOnce()
{
    return QStringLiteral("CREATE TABLE tblJustOnce(ID INTEGER PRIMARY KEY AUTOINCREMENT, ShowName TEXT, "
                          "Channel TEXT, Duration TEXT, StartDate TEXT, StartTime TEXT, Remind INTEGER, "
                          "Sound TEXT)");
}

QString Statements::createWeekly()
{
    QString sql = QStringLiteral("CREATE TABLE tblWeekly(ID INTEGER PRIMARY KEY AUTOINCREMENT, ShowName TEXT, "
                                 "Channel TEXT, Duration TEXT, StartTime TEXT, Remind INTEGER, Sound TEXT");
    // The day columns are NOT NULL DEFAULT 0, so an insert that names only the ticked days leaves
    // the other days at 0.
    for (const char *day : weekdayColumns)
        sql += QStringLiteral(", %1 INTEGER NOT NULL DEFAULT 0").arg(QLatin1String(day));
    return sql + QLatin1Char(')');
}

QStringList Statements::usedColumns(ReminderTable table)
{
    // The seven shared columns come first. A one-off table adds StartDate, and a weekly table adds
    // all seven day columns.
    QStringList columns{QStringLiteral("ID"),        QStringLiteral("ShowName"), QStringLiteral("Channel"),
                        QStringLiteral("Duration"),  QStringLiteral("StartTime"), QStringLiteral("Remind"),
                        QStringLiteral("Sound")};
    if (table == ReminderTable::JustOnce) {
        columns << QStringLiteral("StartDate");
    } else {
        for (const char *day : weekdayColumns)
            columns << QLatin1String(day);
    }
    return columns;
}

QString Statements::todaysJustOnce()
{
    // ?1 is joined with StartTime into "yyyy-MM-dd HH:MM". A row passes only while its start lies
    // at least one minute boundary after NOW(). DATEDIFF and NOW are not SQLite built-ins, so the
    // connection that runs this must provide them.
    return QStringLiteral("SELECT * FROM tblJustOnce WHERE StartDate=?1 "
                          "AND DATEDIFF('n', NOW(), ?1 || ' ' || StartTime) > 0 ORDER BY ID");
}

QString Statements::todaysWeekly(int weekday)
{
    // ?1 is today's date here too; it is combined with each ticked row's StartTime for the same
    // minute test.
    return QStringLiteral("SELECT * FROM tblWeekly WHERE %1<>0 "
                          "AND DATEDIFF('n', NOW(), ?1 || ' ' || StartTime) > 0 ORDER BY ID")
        .arg(weekdayColumn(weekday));
}

QString Statements::all(ReminderTable table)
{
    // The table name comes from tableName(), never from a value bound at run time.
    return QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(tableName(table));
}

QStringList Statements::createIndexes()
{
    // The due and start indexes are on the alertMinute and startMinute expressions. SQLite uses an
    // expression index only when a query spells the expression the same way, which the statements
    // below do. The long-lead index is partial on Remind>1440, matching longLeadJustOnce.
    QStringList sql{
        QStringLiteral("CREATE INDEX IF NOT EXISTS idxJustOnceDue ON tblJustOnce(StartDate, %1)").arg(alertMinute),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idxJustOnceLongLead ON tblJustOnce(StartDate) WHERE Remind>1440"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idxJustOnceStart ON tblJustOnce(StartDate, %1)").arg(startMinute)};
    // For each weekday there are two partial indexes, filtered as dueWeekly and startsWeekly
    // filter. That makes 14 weekly statements plus the 3 one-off ones.
    for (int i = 0; i < 7; ++i) {
        const QString day = weekdayColumn(i);
        sql << QStringLiteral("CREATE INDEX IF NOT EXISTS idxWeeklyDue%1 ON tblWeekly(%2) WHERE %1<>0 AND Remind>0")
                   .arg(day, alertMinute)
            << QStringLiteral("CREATE INDEX IF NOT EXISTS idxWeeklyStart%1 ON tblWeekly(%2) WHERE %1<>0")
                   .arg(day, startMinute);
    }
    return sql;
}

QString Statements::dueJustOnce()
{
    // The bounds are inclusive at both ends. Rows whose Remind is 0 or less never alert.
    return QStringLiteral("SELECT * FROM tblJustOnce WHERE StartDate=?1 AND %1 BETWEEN ?2 AND ?3 AND Remind>0")
        .arg(alertMinute);
}

QString Statements::dueWeekly(int weekday)
{
    // The conditions on the day column and Remind>0 repeat the partial index's WHERE, so that
    // index can serve the query.
    return QStringLiteral("SELECT * FROM tblWeekly WHERE %1<>0 AND Remind>0 AND %2 BETWEEN ?1 AND ?2")
        .arg(weekdayColumn(weekday), alertMinute);
}

QString Statements::longLeadJustOnce()
{
    // StartDate is text in "yyyy-MM-dd", which sorts in date order, so >= compares dates.
    return QStringLiteral("SELECT * FROM tblJustOnce WHERE Remind>1440 AND StartDate>=?1");
}

QString Statements::startsJustOnce()
{
    // The window is open at ?2 and closed at ?3, so windows that share an end do not return a row
    // twice. For example, (1200, 1215] and (1215, 1230] split 1215 once.
    return QStringLiteral("SELECT * FROM tblJustOnce WHERE StartDate=?1 AND %1 > ?2 AND %1 <= ?3 ORDER BY %1, ID")
        .arg(startMinute);
}

QString Statements::startsWeekly(int weekday)
{
    return QStringLiteral("SELECT * FROM tblWeekly WHERE %1<>0 AND %2 > ?1 AND %2 <= ?2 ORDER BY %2, ID")
        .arg(weekdayColumn(weekday), startMinute);
}

QString Statements::selectOne(ReminderTable table)
{
    return QStringLiteral("SELECT * FROM %1 WHERE ID=?1").arg(tableName(table));
}

QString Statements::insertJustOnce()
{
    // StartDate is bound last, as ?7, so ?1 to ?6 bind the same way as the weekly inserts.
    return QStringLiteral("INSERT INTO tblJustOnce(ShowName,Channel,Duration,StartTime,Remind,Sound,StartDate) "
                          "VALUES(?1,?2,?3,?4,?5,?6,?7)");
}

QString Statements::insertDaily(int weekday)
{
    // A daily insert is a weekly row with only the given weekday ticked.
    return insertWeeklyWithDays({weekdayColumn(weekday)});
}

QString Statements::insertWeekly(const std::array<bool, 7> &days)
{
    QStringList columns;
    for (int i = 0; i < 7; ++i) {
        // Only ticked days are named, Monday first. The rest fall to DEFAULT 0.
        if (days.at(static_cast<std::size_t>(i)))
            columns << weekdayColumn(i);
    }
    return insertWeeklyWithDays(columns);
}

QString Statements::update(ReminderTable table)
{
    const QString fields = QStringLiteral("ShowName=?1, Channel=?2, Duration=?3, StartTime=?4, Remind=?5, Sound=?6");
    if (table == ReminderTable::JustOnce)
        return QStringLiteral("UPDATE tblJustOnce SET %1, StartDate=?8 WHERE ID=?7").arg(fields);
    QStringList days;
    for (int i = 0; i < 7; ++i)
        days << QStringLiteral("%1=?%2").arg(weekdayColumn(i)).arg(8 + i);
    return QStringLiteral("UPDATE tblWeekly SET %1, %2 WHERE ID=?7").arg(fields, days.join(QStringLiteral(", ")));
}

QString Statements::remove(ReminderTable table)
{
    return QStringLiteral("DELETE FROM %1 WHERE ID=?1").arg(tableName(table));
}

QString Statements::restore(ReminderTable table)
{
    // ID is inserted explicitly, as ?7, so a restored row gets back its old key instead of a new
    // AUTOINCREMENT value.
    const QString columns = QStringLiteral("ShowName,Channel,Duration,StartTime,Remind,Sound,ID");
    const QString values = QStringLiteral("?1,?2,?3,?4,?5,?6,?7");
    if (table == ReminderTable::JustOnce)
        return QStringLiteral("INSERT INTO tblJustOnce(%1,StartDate) VALUES(%2,?8)").arg(columns, values);
    QStringList days;
    QStringList dayValues;
    for (int i = 0; i < 7; ++i) {
        days << weekdayColumn(i);
        // The day values are bound as ?8 to ?14, in the same order as the day column names.
        dayValues << QStringLiteral("?%1").arg(8 + i);
    }
    return QStringLiteral("INSERT INTO tblWeekly(%1,%2) VALUES(%3,%4)")
        .arg(columns, days.join(QLatin1Char(',')), values, dayValues.join(QLatin1Char(',')));
}

QString Statements::createEpisodeTitles()
{
    // IF NOT EXISTS lets this run on every open. The primary key allows one title per reminder in
    // each table.
    return QStringLiteral("CREATE TABLE IF NOT EXISTS tblEpisodeTitle(TableName TEXT NOT NULL, ReminderID INTEGER NOT NULL, "
                          "EpisodeTitle TEXT NOT NULL, PRIMARY KEY(TableName, ReminderID))");
}

QString Statements::episodeTitles()
{
    // A span of IDs fetches the titles of a whole block of reminders in one query.
    return QStringLiteral("SELECT ReminderID, EpisodeTitle FROM tblEpisodeTitle WHERE TableName=?1 AND ReminderID BETWEEN ?2 AND ?3");
}

QString Statements::setEpisodeTitle()
{
    // OR REPLACE overwrites the title of a reminder that already has one, instead of failing on
    // the key.
    return QStringLiteral("INSERT OR REPLACE INTO tblEpisodeTitle(TableName, ReminderID, EpisodeTitle) VALUES(?1, ?2, ?3)");
}

QString Statements::removeEpisodeTitle()
{
    return QStringLiteral("DELETE FROM tblEpisodeTitle WHERE TableName=?1 AND ReminderID=?2");
}

QString Statements::dataVersion()
{
    // The value changes after another connection commits, so comparing readings shows whether the
    // file must be re-read.
    return QStringLiteral("PRAGMA data_version");
}
