// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/MergedList.h"
#include "store/ReminderStore.h"
#include "store/StoreError.h"
#include "support/FakeClock.h"
#include "support/TempStore.h"

#include <QLocale>
#include <QTest>

using Days = std::array<bool, 7>;

namespace {

// Builds a row with only the fields the sort and list code read. The start is parsed as HH:mm, so
// text that doesn't fit gives an invalid QTime. The table, date and days keep their defaults until
// once() or weekly() sets them.
ListRow row(qint64 id, const QString &start, const QString &frequency, const QString &name, const QString &channel)
{
    ListRow r;
    r.dbid = id;
    r.startTime = QTime::fromString(start, QStringLiteral("HH:mm"));
    r.frequency = frequency;
    r.showName = name;
    r.channel = channel;
    return r;
}

// Takes the row by value and marks it as a one-off on the given date; an invalid QDate gives a
// one-off whose date can't be read.
ListRow once(ListRow r, const QDate &date)
{
    r.dbase = ReminderTable::JustOnce;
    r.date = date;
    return r;
}

// Marks the row as weekly with the given weekday flags, where index 0 is Monday, as the day texts
// below show.
ListRow weekly(ListRow r, const std::array<bool, 7> &ticked)
{
    r.dbase = ReminderTable::Weekly;
    r.days = ticked;
    return r;
}

// Collects the keys in the rows' present order, so a whole sort result compares in one QCOMPARE.
QList<qint64> ids(const QList<ListRow> &rows)
{
    QList<qint64> result;
    for (const ListRow &r : rows)
        result << r.dbid;
    return result;
}

} // namespace

class tst_MergedList : public QObject
{
    Q_OBJECT

private slots:
    // Every expected date and day text below is written for this locale: day-first dates such as
    // 14/12/2026 and English short day names.
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("en_GB"))); }

    // Ticked days are named Monday first, joined by a comma and a blank, and closed with 's. For
    // example, {0, 4} gives Mon, Fri's, and no day at all leaves only 's.
    void dayText_data()
    {
        QTest::addColumn<Days>("ticked");
        QTest::addColumn<QString>("text");
        QTest::newRow("Mon Wed") << days({0, 2}) << "Mon, Wed's";
        QTest::newRow("Mon Fri") << days({0, 4}) << "Mon, Fri's";
        QTest::newRow("Sat") << days({5}) << "Sat's";
        QTest::newRow("every day") << days({0, 1, 2, 3, 4, 5, 6}) << "Mon, Tue, Wed, Thu, Fri, Sat, Sun's";
        QTest::newRow("none") << days({}) << "'s";
    }
    void dayText()
    {
        QFETCH(Days, ticked);
        QFETCH(QString, text);
        QCOMPARE(MergedList::dayText(ticked), text);
    }

    // The locale's short time, as the forms, alerts and status line write it.
    void startText_data()
    {
        // Each row passes its own locale, so the en_GB default doesn't decide these texts. An
        // invalid time gives an empty text rather than a placeholder.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("en_GB 21:05") << "en_GB" << QTime(21, 5) << "21:05";
        QTest::newRow("en_GB 00:15") << "en_GB" << QTime(0, 15) << "00:15";
        QTest::newRow("C 20:15") << "C" << QTime(20, 15) << "20:15";
        QTest::newRow("en_US 21:05") << "en_US" << QTime(21, 5) << "9:05 PM";
        QTest::newRow("de_DE 07:00") << "de_DE" << QTime(7, 0) << "07:00";
        QTest::newRow("unreadable") << "en_GB" << QTime() << "";
    }
    void startText()
    {
        QFETCH(QString, locale);
        QFETCH(QTime, time);
        QFETCH(QString, text);
        QCOMPARE(MergedList::startText(time, QLocale(locale)), text);
    }

    void properCase_data()
    {
        // Each word gets a capital first letter and the rest in lower case. Runs of blanks stay as
        // they are. An apostrophe doesn't start a new word (O'brien's), while a bracket does
        // ((Staffel)). Digits pass unchanged.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("proper");
        QTest::newRow("mixed") << "tHE late SHOW" << "The Late Show";
        QTest::newRow("blanks kept") << "  two  WORDS " << "  Two  Words ";
        QTest::newRow("apostrophe is inside a word") << "o'BRIEN's 24 HOURS" << "O'brien's 24 Hours";
        QTest::newRow("mark before a word") << "tatort (staffel 21)" << "Tatort (Staffel 21)";
        QTest::newRow("non-ASCII") << "çA vA ÉTÉ" << "Ça Va Été";
    }
    void properCase()
    {
        QFETCH(QString, text);
        QFETCH(QString, proper);
        QCOMPARE(MergedList::properCase(text), proper);
    }

    // Names written with any capital are listed as written; only all-lower-case names are tidied.
    void shownName_data()
    {
        // Proper case is applied only when the name has no capital letter at all. A name without
        // letters, such as 24, comes back unchanged.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("acronym") << "NCIS" << "NCIS";
        QTest::newRow("capitals inside") << "SOKO Leipzig" << "SOKO Leipzig";
        QTest::newRow("small words kept") << "Le Journal de 20h" << "Le Journal de 20h";
        QTest::newRow("bracket") << "Tatort (Staffel 21)" << "Tatort (Staffel 21)";
        QTest::newRow("mixed case as typed") << "tHE late SHOW" << "tHE late SHOW";
        QTest::newRow("all lower case") << "grey's anatomy" << "Grey's Anatomy";
        QTest::newRow("lower case with digits") << "tagesschau 20 uhr" << "Tagesschau 20 Uhr";
        QTest::newRow("no letters") << "24" << "24";
    }
    void shownName()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(MergedList::shownName(name), shown);
    }

    void sortList_isStableAndCaseInsensitive_data()
    {
        // key is the text that sortList takes; order is the expected sequence of row keys after
        // sorting the six rows built in the test function.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<qint64>>("order");
        // Rows 1..6 below; equal keys must keep their incoming order, and DESC reverses the
        // whole order.
        QTest::newRow("start") << "StartTime ASC" << QList<qint64>{6, 2, 5, 1, 3, 4};
        // DESC is ASC read backwards, ties included: 1 now comes after 3 and 2 after 5, so this is
        // not a stable descending sort.
        QTest::newRow("start reversed") << "StartTime DESC" << QList<qint64>{4, 3, 1, 5, 2, 6};
        // One-off rows come first, by date: 1 and 4 share 24 Nov and keep their order, and 3 is 1
        // Dec. Weekly rows follow by their ticked days: 2 and 6 start on Tuesday, 5 on Wednesday.
        QTest::newRow("days by date, then weekday") << "Frequency ASC" << QList<qint64>{1, 4, 3, 2, 6, 5};
        QTest::newRow("days reversed") << "Frequency DESC" << QList<qint64>{5, 6, 2, 3, 4, 1};
        // Names compare without case: apple is 1, 3, 5, then banana is 2, 4, then cherry is 6,
        // each group in its incoming order.
        QTest::newRow("name") << "ShowName ASC" << QList<qint64>{1, 3, 5, 2, 4, 6};
        // Channels compare the same way: ard and ARD (4, 6) come before the four spellings of zdf
        // (1, 2, 3, 5).
        QTest::newRow("channel") << "Channel ASC" << QList<qint64>{4, 6, 1, 2, 3, 5};
    }
    void sortList_isStableAndCaseInsensitive()
    {
        QFETCH(QString, key);
        QFETCH(QList<qint64>, order);
        // Each id matches the row's starting position, so the expected order shows where every row
        // moved. The frequency texts are what the grid shows, while the date and days fields carry
        // what the sort reads.
        QList<ListRow> rows{
            once(row(1, "21:30", "24/11/2026", "apple", "ZDF"), QDate(2026, 11, 24)),
            weekly(row(2, "09:00", "Tue's", "Banana", "zdf"), days({1})),
            once(row(3, "21:30", "01/12/2026", "APPLE", "ZDF"), QDate(2026, 12, 1)),
            once(row(4, "23:45", "24/11/2026", "banana", "ard"), QDate(2026, 11, 24)),
            weekly(row(5, "09:00", "Wed's", "Apple", "Zdf"), days({2, 6})),
            weekly(row(6, "00:15", "Tue's", "cherry", "ARD"), days({1, 3})),
        };
        MergedList::sortList(rows, key);
        QCOMPARE(ids(rows), order);
    }

    void sortList_daysFollowTheCalendar()
    {
        // Day-first short dates sort wrongly as text: 1 Jan 2027, 10 Mar 2027, 12 Feb 2027,
        // 15 Dec 2026. By date, then weekly rows Monday first, a row without days last.
        QList<ListRow> rows{
            weekly(row(1, "20:00", "Sun's", "a", ""), days({6})),
            once(row(2, "20:00", "01/01/2027", "b", ""), QDate(2027, 1, 1)),
            weekly(row(3, "20:00", "'s", "c", ""), days({})),
            once(row(4, "20:00", "10/03/2027", "d", ""), QDate(2027, 3, 10)),
            once(row(5, "20:00", "12/02/2027", "e", ""), QDate(2027, 2, 12)),
            weekly(row(6, "20:00", "Mon, Fri's", "f", ""), days({0, 4})),
            once(row(7, "20:00", "someday", "g", ""), QDate()),
            once(row(8, "20:00", "15/12/2026", "h", ""), QDate(2026, 12, 15)),
            weekly(row(9, "20:00", "Tue, Sat's", "i", ""), days({1, 5})),
        };
        MergedList::sortList(rows, QStringLiteral("Frequency ASC"));
        // Dated one-offs come first in calendar order, from 15 Dec 2026 to 10 Mar 2027. Then comes
        // row 7, whose date is invalid. Weekly rows follow by first ticked day: Monday (6),
        // Tuesday (9), Sunday (1), with row 3, which has no day, last.
        QCOMPARE(ids(rows), (QList<qint64>{8, 2, 5, 4, 7, 6, 9, 1, 3}));
    }

    void sortList_refusesAnUnknownKey()
    {
        QList<ListRow> rows{row(1, "21:30", "", "b", ""), row(2, "20:00", "", "a", "")};
        // Each key breaks the Column ASC|DESC form in a different way: text after the key, no
        // direction, a trailing semicolon, and a column that isn't a sort key.
        for (const char *key : {"ShowName; DROP", "ShowName", "ShowName ASC;", "Remind ASC"})
            QVERIFY_THROWS_EXCEPTION(StoreError, MergedList::sortList(rows, QLatin1String(key)));
        // Sorted by name, row 2 would come first, so the unchanged order shows that a refused key
        // leaves the list as it was.
        QCOMPARE(ids(rows), (QList<qint64>{1, 2}));
    }

    // Every order and view reads back from its text; the text is what the list routines take.
    void textFormsRoundTrip()
    {
        using MergedList::SortKey;
        // Every key, in both directions, must read back from its own text as the same pair.
        for (SortKey key : {SortKey::StartTime, SortKey::Frequency, SortKey::ShowName, SortKey::Channel}) {
            for (bool descending : {false, true}) {
                const QString text = MergedList::sortText({key, descending});
                const auto back = MergedList::sortFromText(text);
                QVERIFY2(back && back->key == key && back->descending == descending, qPrintable(text));
            }
        }
        QCOMPARE(MergedList::sortText({SortKey::Frequency, true}), QStringLiteral("Frequency DESC"));
        QVERIFY(MergedList::viewFromText(QStringLiteral("list all")) == MergedList::ListView::All);
        QCOMPARE(MergedList::viewText(MergedList::ListView::Todays), QStringLiteral("list todays"));
        // Text forms are matched with their exact case, so list All and startTime ASC are refused.
        QVERIFY(!MergedList::viewFromText(QStringLiteral("list All")));
        QVERIFY(!MergedList::sortFromText(QStringLiteral("startTime ASC")));
    }

    void makeList_mergesOneOffRowsBeforeWeeklyRows()
    {
        FakeClock clock(QDateTime(QDate(2026, 12, 14), QTime(21, 0))); // a Monday
        // The clock's 21:00 decides which of today's rows are still to come.
        TempStore store(clock);
        auto fields = [](const QString &name, const QTime &start) {
            return ReminderFields{name, QStringLiteral("BBC"), QTime(0, 30), start, 5, QString()};
        };
        // The literal 2 in the full list stands where Weekly tomorrow, the second weekly row
        // inserted, is expected.
        const qint64 weeklyToday = store->insertWeekly(fields(QStringLiteral("weekly TODAY"), QTime(8, 0)), days({0, 4}));
        store->insertWeekly(fields(QStringLiteral("Weekly tomorrow"), QTime(22, 0)), days({1}));
        const qint64 onceLater = store->insertJustOnce(fields(QStringLiteral("Later"), QTime(23, 0)), QDate(2026, 12, 14));
        const qint64 onceGone = store->insertJustOnce(fields(QStringLiteral("Gone"), QTime(20, 0)), QDate(2026, 12, 14));
        // insertDaily makes a weekly row ticked on a single day, here 0 (Monday), so it is listed
        // as Mon's.
        const qint64 weeklyLater = store->insertDaily(fields(QStringLiteral("Daily"), QTime(21, 1)), 0);

        const QList<ListRow> todays = MergedList::makeList(*store, MergedList::listTodays);
        // Today's list drops the rows that started before 21:00 (Gone at 20:00 and weekly TODAY at
        // 08:00) and the Tuesday row. It puts the one-off ahead of the weekly row even though the
        // one-off starts later.
        QCOMPARE(ids(todays), (QList<qint64>{onceLater, weeklyLater}));
        QCOMPARE(todays[0].dbase, ReminderTable::JustOnce);
        QCOMPARE(todays[0].frequency, QStringLiteral("14/12/2026"));
        QCOMPARE(todays[0].date, QDate(2026, 12, 14));
        QCOMPARE(todays[0].startTime, QTime(23, 0));
        QCOMPARE(todays[1].dbase, ReminderTable::Weekly);
        QCOMPARE(todays[1].frequency, QStringLiteral("Mon's"));

        const QList<ListRow> all = MergedList::makeList(*store, MergedList::listAll);
        // The full list keeps every row, one-offs before weekly rows. Within each table the rows
        // come here in the order they were inserted, not by start time.
        QCOMPARE(ids(all), (QList<qint64>{onceLater, onceGone, weeklyToday, 2, weeklyLater}));
        QCOMPARE(all[2].showName, QStringLiteral("weekly TODAY")); // kept as typed; the grid shows proper case
        QCOMPARE(all[2].frequency, QStringLiteral("Mon, Fri's"));
        QCOMPARE(all[2].days, days({0, 4}));

        // A view text that matches neither list all nor list todays is refused with a StoreError.
        QVERIFY_THROWS_EXCEPTION(StoreError, MergedList::makeList(*store, QStringLiteral("list some")));
    }
};

// A main with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(tst_MergedList)
#include "tst_MergedList.moc"
