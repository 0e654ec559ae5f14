// SPDX-License-Identifier: GPL-3.0-or-later
// The guide's zero-based "season.episode.part" numbers, shown as people count them.
#include "listings/EpisodeNumber.h"

#include <QTest>

class tst_EpisodeNumber : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs an xmltv_ns value with its expected display, and an empty expectation means
    // the value is rejected. In "1.4.0/2" every zero-based number gains one, giving S2 E5 P1,
    // while the total 2 is shown as written.
    void shownAsPeopleCount_data()
    {
        QTest::addColumn<QString>("xmltvNs");
        QTest::addColumn<QString>("shown");
        QTest::newRow("all three, part of a total") << "1.4.0/2" << "S2 E5 P1/2";
        QTest::newRow("episode of a total only") << ".4/10." << "E5/10";
        QTest::newRow("blanks around the fields") << " 1 . 4 . " << "S2 E5";
        // The episode field holds only a total, "/3", so nothing is shown for it, and part 11
        // shows as P12.
        QTest::newRow("a total without its number") << "./3.11" << "P12";
        QTest::newRow("a plus sign") << "+0.+2." << "S1 E3";
        QTest::newRow("nothing in any field") << ".." << "";
        QTest::newRow("two fields") << "1.4" << "";
        QTest::newRow("four fields") << "1.4.0.1" << "";
        QTest::newRow("a word") << "a.1." << "";
        QTest::newRow("a negative number") << "-1.4." << "";
        QTest::newRow("a total of none") << "1.4/0." << "";
        // A part without a total shows just its number; compare "a total of none", where "/0"
        // rejects the whole value.
        QTest::newRow("a part without its total") << "1.4.5" << "S2 E5 P6";
        QTest::newRow("not a number after the slash") << "1.4/x." << "";
        QTest::newRow("an overlong number") << "1.4444444444." << "";
    }

    void shownAsPeopleCount()
    {
        QFETCH(QString, xmltvNs);
        QFETCH(QString, shown);
        QCOMPARE(EpisodeNumber::fromXmltvNs(xmltvNs), shown);
    }
};

QTEST_GUILESS_MAIN(tst_EpisodeNumber)
#include "tst_EpisodeNumber.moc"
