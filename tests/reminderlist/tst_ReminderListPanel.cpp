// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/SqlCipherDatabase.h"
#include "platform/gui/Twips.h"
#include "reminderlist/ReminderListPanel.h"
#include "store/ReminderStore.h"
#include "reminderlist/SortHeader.h"
#include "store/StoreError.h"
#include "support/FakeClock.h"
#include "support/TempStore.h"
#include "support/MessageBoxRecorder.h"

#include <QApplication>
#include <QScopeGuard>
#include <QLabel>
#include <QScrollBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {

// Every test reminder lasts half an hour and carries 5 in the fifth field (the remind value that
// show() in the catch-up tests passes there), so rows differ only in name, channel and start; the
// trailing string is left empty.
ReminderFields fields(const QString &name, const QString &channel, const QTime &start)
{
    return {name, channel, QTime(0, 30), start, 5, QString()};
}

} // namespace

class tst_ReminderListPanel : public QObject
{
    Q_OBJECT

private:
    // Finds the clickable header for column i by its object name "btnSort(i)"; the tests use only
    // columns 0 to 3.
    SortHeader *header(int i) { return m_panel->findChild<SortHeader *>(QStringLiteral("btnSort(%1)").arg(i)); }
    QLabel *label(int i) { return m_panel->findChild<QLabel *>(QStringLiteral("lblSort(%1)").arg(i)); }
    // Reads the colour the caption is drawn in from the label's palette for its foreground role;
    // the sort tests compare it with green for the chosen column and black for the others.
    QColor captionColour(int i) { return label(i)->palette().color(label(i)->foregroundRole()); }
    QTableView *grid() { return m_panel->findChild<QTableView *>(QStringLiteral("lstReminders")); }

    // The grid's visible texts, one "start|days|name|channel" line per row.
    QStringList gridLines()
    {
        // Reads the display text of the first four model columns for every row, so a row reads
        // like "21:30|14/12/2026|News|ARD".
        QStringList lines;
        const QAbstractItemModel *model = grid()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < 4; ++column)
                cells << model->index(row, column).data().toString();
            lines << cells.join(QLatin1Char('|'));
        }
        return lines;
    }

    // Keeps only the third field of each grid line, the name as shown. It can differ from the
    // stored name, as "news" shows as "News".
    QStringList names()
    {
        QStringList result;
        for (const QString &line : gridLines())
            result << line.section(QLatin1Char('|'), 2, 2);
        return result;
    }

    // The fixed clock sets what "today" means for "list todays" and is handed to TempStore, so the
    // store and the panel see the same time.
    FakeClock m_clock{QDateTime(QDate(2026, 12, 14), QTime(20, 0))}; // a Monday
    // m_store points into the store that m_temp owns and stays valid only until cleanup resets
    // m_temp.
    std::unique_ptr<TempStore> m_temp;
    ReminderStore *m_store = nullptr;
    std::unique_ptr<ReminderListPanel> m_panel;
    // Key that insertWeekly returned for the weekly row, checked against currentRow()->dbid.
    qint64 m_lateShow = 0;

private slots:
    // With en_GB, dates show as dd/MM/yyyy and weekdays in English, as the expected strings
    // assume.
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("en_GB"))); }

    // Each test gets a fresh file with two just-once rows, one weekly row and one daily row. The
    // panel starts empty until setList is called.
    void init()
    {
        m_temp = std::make_unique<TempStore>(m_clock);
        m_store = m_temp->get();
        // Today at 21:30, after the clock's 20:00, so this row is in "list todays". "Film" on
        // 24/12 is not.
        m_store->insertJustOnce(fields(QStringLiteral("news"), QStringLiteral("ARD"), QTime(21, 30)), QDate(2026, 12, 14));
        m_store->insertJustOnce(fields(QStringLiteral("Film"), QStringLiteral("zdf"), QTime(0, 15)), QDate(2026, 12, 24));
        // The first and third flags show as "Mon, Wed's", so the weekly row falls on the clock's
        // Monday and is listed today.
        m_lateShow = m_store->insertWeekly(fields(QStringLiteral("tHE late SHOW"), QStringLiteral("BBC"), QTime(21, 5)),
                                           {true, false, true, false, false, false, false});
        m_store->insertDaily(fields(QStringLiteral("Cartoons"), QStringLiteral("Arte"), QTime(7, 0)), 5);
        m_panel = std::make_unique<ReminderListPanel>(m_store);
    }

    void cleanup()
    {
        // The panel holds the store pointer, so it goes before the store that owns it.
        m_panel.reset();
        m_temp.reset();
    }

    void setList_fillsTheGridAndCaption()
    {
        // Counts captionChanged: the two setList calls below give two signals.
        QSignalSpy captions(m_panel.get(), &ReminderListPanel::captionChanged);
        m_panel->setList(QStringLiteral("list all"), QString());
        // An empty sort string keeps the rows grouped as inserted: just-once rows, then weekly,
        // then daily.
        QCOMPARE(gridLines(), (QStringList{"21:30|14/12/2026|News|ARD", "00:15|24/12/2026|Film|zdf",
                                           "21:05|Mon, Wed's|tHE late SHOW|BBC", "07:00|Sat's|Cartoons|Arte"}));
        QCOMPARE(m_panel->caption(), QStringLiteral(" All Reminders... "));
        // currentRow() gives the stored name "news", not the shown "News". The first row is
        // current after setList.
        QCOMPARE(m_panel->currentRow()->showName, QStringLiteral("news"));
        // Table and key travel with the row but are no columns of the grid.
        QCOMPARE(grid()->model()->columnCount(), 4);
        grid()->setCurrentIndex(grid()->model()->index(2, 0));
        QCOMPARE(m_panel->currentRow()->dbase, ReminderTable::Weekly);
        QCOMPARE(m_panel->currentRow()->dbid, m_lateShow);

        // Only News and the Monday/Wednesday show are today. Film is on the 24th and Cartoons
        // shows "Sat's".
        m_panel->setList(QStringLiteral("list todays"), QString());
        QCOMPARE(names(), (QStringList{"News", "tHE late SHOW"}));
        QCOMPARE(m_panel->view(), QStringLiteral("list todays"));
        QCOMPARE(captions.size(), 2);
        QCOMPARE(captions.last().first().toString(), QStringLiteral(" Todays Reminders "));

        // Without a database the grid stays empty but the caption still follows the view.
        ReminderListPanel noStore(nullptr);
        noStore.setList(QStringLiteral("list all"), QString());
        QCOMPARE(noStore.rowCount(), 0);
        QCOMPARE(noStore.caption(), QStringLiteral(" All Reminders... "));
        QVERIFY(!noStore.currentRow());
        // An unknown view name throws StoreError even with no store, so the view is checked before
        // any read.
        QVERIFY_THROWS_EXCEPTION(StoreError, noStore.setList(QStringLiteral("list some"), QString()));
    }

    // A reminder made from a TV guide shows its episode title after its name.
    void theEpisodeTitleFollowsTheName()
    {
        ReminderFields tatort = fields(QStringLiteral("Tatort"), QStringLiteral("ARD"), QTime(20, 15));
        tatort.episodeTitle = QStringLiteral("Die Musik stirbt zuletzt");
        m_store->insertJustOnce(tatort, QDate(2026, 12, 15));
        m_panel->setList(QStringLiteral("list all"), QString());
        // The new row is the third just-once row, so it lands at index 2, ahead of the weekly and
        // daily rows. The episode title is joined to the name with an en dash.
        QCOMPARE(gridLines().at(2), QStringLiteral("20:15|15/12/2026|Tatort – Die Musik stirbt zuletzt|ARD"));
    }

    void lblSort_Click_coloursTheChosenHeaderAndSortsTheView()
    {
        m_panel->setList(QStringLiteral("list all"), QString());
        QSignalSpy shown(m_panel.get(), &ReminderListPanel::listPanelRequested);
        // Dark green (0x006400) marks the sorted column's caption. All other captions are black.
        const QColor green(0x00, 0x64, 0x00);

        // Column 2 sorts by name regardless of case: "tHE late SHOW" comes after "News".
        m_panel->lblSort_Click(2);
        QCOMPARE(names(), (QStringList{"Cartoons", "Film", "News", "tHE late SHOW"}));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(captionColour(i), i == 2 ? green : QColor(Qt::black));
        QCOMPARE(m_panel->view(), QStringLiteral("list all"));
        // Each lblSort_Click emits listPanelRequested once, so four clicks give 4 at the end.
        QCOMPARE(shown.size(), 1);

        m_panel->lblSort_Click(0);
        // By start time: 00:15 Film, 07:00 Cartoons, 21:05 late show, 21:30 News.
        QCOMPARE(names(), (QStringList{"Film", "Cartoons", "tHE late SHOW", "News"}));
        QCOMPARE(captionColour(0), green);
        QCOMPARE(captionColour(2), QColor(Qt::black));

        m_panel->lblSort_Click(3);
        // By channel: ARD, Arte, BBC, zdf.
        QCOMPARE(names(), (QStringList{"News", "Cartoons", "tHE late SHOW", "Film"}));
        m_panel->lblSort_Click(1);
        // By day: the two dates in order, then the weekly row, then the daily row.
        QCOMPARE(names(), (QStringList{"News", "Film", "tHE late SHOW", "Cartoons"}));
        QCOMPARE(shown.size(), 4);
    }

    void headerClick_secondClickReversesAndTheArrowFollows()
    {
        using Arrow = SortHeader::Indicator;
        // Collects the arrow each of the four headers shows, in column order.
        const auto arrows = [this] {
            QList<Arrow> result;
            for (int i = 0; i < 4; ++i)
                result << header(i)->indicator();
            return result;
        };
        m_panel->setList(QStringLiteral("list all"), QString());
        QCOMPARE(arrows(), (QList<Arrow>{Arrow::None, Arrow::None, Arrow::None, Arrow::None}));

        header(1)->click(); // Day(s): by date, then weekly rows by their first weekday
        QCOMPARE(names(), (QStringList{"News", "Film", "tHE late SHOW", "Cartoons"}));
        QCOMPARE(arrows(), (QList<Arrow>{Arrow::None, Arrow::Ascending, Arrow::None, Arrow::None}));
        // A day list too long for its column can be read whole in its tip.
        QCOMPARE(grid()->model()->index(2, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("Mon, Wed's"));
        header(1)->click();
        // The second click gives the exact reverse of the ascending order.
        QCOMPARE(names(), (QStringList{"Cartoons", "tHE late SHOW", "Film", "News"}));
        QCOMPARE(arrows(), (QList<Arrow>{Arrow::None, Arrow::Descending, Arrow::None, Arrow::None}));
        // A third click toggles back to ascending.
        header(1)->click();
        QCOMPARE(names(), (QStringList{"News", "Film", "tHE late SHOW", "Cartoons"}));

        header(2)->click();
        header(2)->click();
        // Two clicks on the name header give names in descending order, regardless of case.
        QCOMPARE(names(), (QStringList{"tHE late SHOW", "News", "Film", "Cartoons"}));
        QCOMPARE(arrows(), (QList<Arrow>{Arrow::None, Arrow::None, Arrow::Descending, Arrow::None}));
        // Another header starts ascending; the program's own header click never reverses.
        header(0)->click();
        QCOMPARE(arrows(), (QList<Arrow>{Arrow::Ascending, Arrow::None, Arrow::None, Arrow::None}));
        m_panel->lblSort_Click(0);
        QCOMPARE(names(), (QStringList{"Film", "Cartoons", "tHE late SHOW", "News"}));
        QCOMPARE(arrows(), (QList<Arrow>{Arrow::Ascending, Arrow::None, Arrow::None, Arrow::None}));
        // The program's sort is no click of the user's: the user's first click keeps it ascending.
        header(0)->click();
        QCOMPARE(names(), (QStringList{"Film", "Cartoons", "tHE late SHOW", "News"}));
        QCOMPARE(arrows(), (QList<Arrow>{Arrow::Ascending, Arrow::None, Arrow::None, Arrow::None}));
        header(0)->click();
        QCOMPARE(arrows(), (QList<Arrow>{Arrow::Descending, Arrow::None, Arrow::None, Arrow::None}));
        // An unsorted list shows no arrow, and a click on the green header sorts ascending.
        m_panel->setList(QStringLiteral("list all"), QString());
        QCOMPARE(arrows(), (QList<Arrow>{Arrow::None, Arrow::None, Arrow::None, Arrow::None}));
        header(0)->click();
        QCOMPARE(arrows(), (QList<Arrow>{Arrow::Ascending, Arrow::None, Arrow::None, Arrow::None}));
    }

    // Font sizes from 8 to 16 pt check that the layout scales rather than fitting one size.
    void headersStandOverTheirColumns_data()
    {
        QTest::addColumn<qreal>("points");
        for (qreal points : {8.0, 9.0, 12.0, 16.0})
            QTest::addRow("%g pt", points) << points;
    }
    void headersStandOverTheirColumns()
    {
        QFETCH(qreal, points);
        // QCOMPARE returns early on failure, so the scope guard puts the application font back in
        // every case.
        const QFont before = QApplication::font();
        QFont font = before;
        font.setPointSizeF(points);
        QApplication::setFont(font);
        // The panel is built after the font change so it lays out with the new size.
        ReminderListPanel panel(m_store);
        const auto restore = qScopeGuard([&before] { QApplication::setFont(before); });
        // As in the main window, which grows with the font: its frame less the frame's margins.
        panel.resize(Twips::toPixelsX(6255) - 12, Twips::toPixelsY(3975) - 30);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // The sort is given as "StartTime ASC", the same form sortAfter() returns (as "ShowName
        // ASC" elsewhere).
        panel.setList(QStringLiteral("list all"), QStringLiteral("StartTime ASC"));

        auto *table = panel.findChild<QTableView *>(QStringLiteral("lstReminders"));
        for (int i = 0; i < 4; ++i) {
            auto *box = panel.findChild<SortHeader *>(QStringLiteral("btnSort(%1)").arg(i));
            // Both left edges are mapped into panel coordinates. columnViewportPosition is
            // relative to the table's viewport, not the panel.
            const int headerLeft = box->mapTo(&panel, QPoint(0, 0)).x();
            const int columnLeft = table->viewport()->mapTo(&panel, QPoint(table->columnViewportPosition(i), 0)).x();
            QCOMPARE(headerLeft, columnLeft);
            // Only the first three header widths are compared with their columns.
            if (i < 3)
                QCOMPARE(box->width(), table->columnWidth(i));
            // The caption's size hint must fit its label, so no caption is cut off at any font
            // size. The failure message names the caption.
            QVERIFY2(box->label()->sizeHint().width() <= box->label()->width(), qPrintable(box->label()->text()));
            QVERIFY(box->label()->sizeHint().height() <= box->label()->height());
        }
    }

    void headerMouseClick_sortsAndReportsAFailureAsAWarning()
    {
        m_panel->show();
        m_panel->setList(QStringLiteral("list all"), QString());
        // Clicking the sort image sorts just as the caption does.
        QTest::mouseClick(m_panel->findChild<QLabel *>(QStringLiteral("imgSort(2)")), Qt::LeftButton);
        QCOMPARE(names().first(), QStringLiteral("Cartoons"));
        QCOMPARE(label(2)->toolTip(), QStringLiteral("Sort after: Show Name"));

        // Listed rows are sorted in memory; a list that could not be read asks the file again.
        m_temp->openRaw()->execute(QStringLiteral("DROP TABLE tblWeekly"));
        QVERIFY_THROWS_EXCEPTION(StoreError, m_panel->setList(QStringLiteral("list all"), QString()));
        // Records the message boxes shown while it lives, so the failure can be checked instead of
        // blocking the test.
        MessageBoxRecorder boxes;
        // The header click reports the read error in one box naming the table rather than
        // throwing, and leaves the grid empty.
        QTest::mouseClick(label(0), Qt::LeftButton);
        QCOMPARE(boxes.shown().size(), 1);
        QVERIFY(boxes.shown().first().text.contains(QStringLiteral("tblWeekly")));
        QCOMPARE(m_panel->rowCount(), 0);
    }

    void removeCurrentRow_takesOnlyThatRow()
    {
        m_panel->setList(QStringLiteral("list all"), QString());
        // Row 1 is Film.
        grid()->setCurrentIndex(grid()->model()->index(1, 0));
        m_panel->removeCurrentRow();
        QCOMPARE(names(), (QStringList{"News", "tHE late SHOW", "Cartoons"}));
        // The row that followed the removed one becomes current.
        QCOMPARE(m_panel->currentRow()->showName, QStringLiteral("tHE late SHOW"));
        QCOMPARE(m_store->allJustOnce().size(), 2); // the grid only; the table is the caller's business

        // Sorted by name, today's list is News then tHE late SHOW. Removing row 1 makes News
        // current, the second removal empties the grid, and a removal with nothing current changes
        // nothing.
        m_panel->setList(QStringLiteral("list todays"), QStringLiteral("ShowName ASC"));
        grid()->setCurrentIndex(grid()->model()->index(1, 0));
        m_panel->removeCurrentRow();
        m_panel->removeCurrentRow();
        QCOMPARE(m_panel->rowCount(), 0);
        QVERIFY(!m_panel->currentRow());
        m_panel->removeCurrentRow();
        QCOMPARE(m_panel->rowCount(), 0);
    }

    // An alert's refresh: the view, its sort, the scroll position and the chosen reminder stay,
    // wherever that reminder now sorts; rows added or gone meanwhile show.
    void refresh_keepsViewSortScrollAndTheChosenReminder()
    {
        // Thirty zero-padded names ("show 00" to "show 29") keep name order equal to number order
        // and make the 400×200 grid scroll.
        for (int i = 0; i < 30; ++i)
            m_store->insertDaily(fields(QStringLiteral("show %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("7"),
                                        QTime(10, 0)), 2);
        m_panel->resize(400, 200);
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
        m_panel->setList(QStringLiteral("list all"), QString());
        m_panel->lblSort_Click(2);
        grid()->setCurrentIndex(grid()->model()->index(20, 0));
        // The chosen row is copied because refresh rebuilds the rows.
        const ListRow chosen = *m_panel->currentRow();
        grid()->verticalScrollBar()->setValue(12);
        QWidget *focusBefore = QApplication::focusWidget();

        // A name that now sorts first moves the chosen row one down.
        m_store->insertDaily(fields(QStringLiteral("aaa"), QStringLiteral("7"), QTime(10, 0)), 2);
        m_panel->refresh();

        QCOMPARE(m_panel->view(), QStringLiteral("list all"));
        QCOMPARE(m_panel->sortAfter(), QStringLiteral("ShowName ASC"));
        QCOMPARE(names().first(), QStringLiteral("Aaa"));
        QCOMPARE(m_panel->currentRow()->dbid, chosen.dbid);
        QCOMPARE(grid()->currentIndex().row(), 21);
        QCOMPARE(grid()->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(grid()->verticalScrollBar()->value(), 12);
        QCOMPARE(QApplication::focusWidget(), focusBefore);

        // The chosen reminder is gone: nothing is selected, so no command can hit another row.
        m_store->remove(chosen.dbase, chosen.dbid);
        m_panel->refresh();
        QVERIFY(!m_panel->currentRow());
        QVERIFY(grid()->selectionModel()->selectedRows().isEmpty());
        // 4 starting rows + 30 + "aaa" − the removed one = 34.
        QCOMPARE(m_panel->rowCount(), 34);

        // A failing read leaves the grid as it was.
        m_temp->openRaw()->execute(QStringLiteral("DROP TABLE tblWeekly"));
        // The refresh throws but keeps the 34 rows already listed.
        QVERIFY_THROWS_EXCEPTION(StoreError, m_panel->refresh());
        QCOMPARE(m_panel->rowCount(), 34);
    }

    // A hidden window's list holds no rows and reads nothing; shown again, it is built once, in
    // the view and sort asked for meanwhile, or as the user left it: chosen row and scroll.
    void suspended_holdsNothingAndResumeBuildsOnce()
    {
        m_panel->resize(417, 245);
        m_panel->show();
        m_panel->setList(QStringLiteral("list todays"), QString());
        QCOMPARE(m_panel->rowCount(), 2);
        // Counts model resets to prove how often the list is rebuilt.
        QSignalSpy resets(grid()->model(), &QAbstractItemModel::modelReset);
        // Suspending clears the rows with exactly one reset.
        m_panel->suspend();
        QCOMPARE(resets.size(), 1);
        QCOMPARE(m_panel->rowCount(), 0);
        // While suspended, refresh, setList and a sort only record what was asked: no reset and no
        // rows. The caption still follows the new view.
        m_store->insertDaily(fields(QStringLiteral("added"), QStringLiteral("7"), QTime(22, 0)), 0);
        m_panel->refresh();
        m_panel->setList(QStringLiteral("list all"), QString());
        m_panel->lblSort_Click(2);
        m_panel->refresh();
        QCOMPARE(resets.size(), 1);
        QCOMPARE(m_panel->rowCount(), 0);
        QCOMPARE(m_panel->caption(), QStringLiteral(" All Reminders... "));

        // Resume builds once, in the latest view sorted by name, including the row added while
        // hidden. The first row, "added", is current.
        m_panel->resume();
        QCOMPARE(resets.size(), 2);
        QCOMPARE(names(), (QStringList{"Added", "Cartoons", "Film", "News", "tHE late SHOW"}));
        QCOMPARE(m_panel->currentRow()->showName, QStringLiteral("added"));

        // Hidden and shown again with nothing asked for: the same view, row and scroll.
        for (int i = 0; i < 40; ++i)
            m_store->insertDaily(fields(QStringLiteral("more %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("7"), QTime(22, 0)), 1);
        m_panel->refresh();
        grid()->setCurrentIndex(grid()->model()->index(30, 0));
        const int scroll = grid()->verticalScrollBar()->value();
        QVERIFY(scroll > 0);
        m_panel->suspend();
        m_panel->resume();
        // Resets so far: 2, then +1 for the refresh, +1 for suspend and +1 for resume, giving 5. A
        // second resume without a suspend adds none.
        QCOMPARE(resets.size(), 5);
        QCOMPARE(grid()->currentIndex().row(), 30);
        QCOMPARE(grid()->verticalScrollBar()->value(), scroll);
        m_panel->resume();
        QCOMPARE(resets.size(), 5);
    }

    // A header click sorts the rows listed without reading the file again; equal keys keep
    // their row order, as a list read afresh has them; a removed row stays out.
    void headerClick_sortsInMemory()
    {
        // The order a list read afresh in that sort has.
        m_panel->setList(QStringLiteral("list all"), QString());
        m_panel->lblSort_Click(2);
        // sortAfter() gives the sort string, which setList can take to read the list afresh in
        // that order.
        const QString byName = m_panel->sortAfter();
        m_panel->setList(QStringLiteral("list all"), byName);
        const QStringList fromFile = names();

        m_panel->setList(QStringLiteral("list all"), QString());
        // With the table gone, any re-read would throw, so a working sort proves it used the rows
        // already held.
        m_temp->openRaw()->execute(QStringLiteral("DROP TABLE tblWeekly"));
        m_panel->lblSort_Click(2);
        QCOMPARE(m_panel->sortAfter(), byName);
        QCOMPARE(names(), fromFile);
        // After an in-memory sort the first row is current.
        QCOMPARE(grid()->currentIndex().row(), 0);

        const QString removed = names().first();
        m_panel->removeCurrentRow();
        // The names are all distinct, so descending order is the exact reverse of the remaining
        // rows.
        m_panel->lblSort_Click(2, Qt::DescendingOrder);
        QStringList expected = fromFile.mid(1);
        std::reverse(expected.begin(), expected.end());
        QCOMPARE(names(), expected);
    }

    void editAndRemoveKeys_needRows()
    {
        QSignalSpy edits(m_panel.get(), &ReminderListPanel::editRequested);
        QSignalSpy removes(m_panel.get(), &ReminderListPanel::removeRequested);
        auto *edit = m_panel->findChild<QPushButton *>(QStringLiteral("btnEdit"));
        auto *remove = m_panel->findChild<QPushButton *>(QStringLiteral("btnRemove"));
        QCOMPARE(edit->text(), QStringLiteral("&Edit Selected"));
        QCOMPARE(remove->text(), QStringLiteral("&Remove  Selected"));

        // At 23:00 both of today's shows (21:05 and 21:30) lie behind the clock, and "list todays"
        // is empty.
        m_clock.set(QDateTime(QDate(2026, 12, 14), QTime(23, 0)));
        m_panel->setList(QStringLiteral("list todays"), QString());
        QCOMPARE(m_panel->rowCount(), 0);
        // With no rows, no key or button emits edit or remove.
        for (char c : {'e', 'E', 'r', 'R'})
            QTest::keyClick(grid(), c);
        edit->click();
        remove->click();
        QCOMPARE(edits.size() + removes.size(), 0);

        m_panel->setList(QStringLiteral("list all"), QString());
        // 'e' with or without Shift edits, 'r' removes, while 'x' and Ctrl+R do nothing. That
        // gives 2 edits and 1 remove, then the button and Delete add one remove each.
        QTest::keyClick(grid(), 'e');
        QTest::keyClick(grid(), 'E', Qt::ShiftModifier);
        QTest::keyClick(grid(), 'r');
        QTest::keyClick(grid(), 'x');
        QTest::keyClick(grid(), 'r', Qt::ControlModifier);
        QCOMPARE(edits.size(), 2);
        QCOMPARE(removes.size(), 1);
        remove->click();
        QCOMPARE(removes.size(), 2);
        QTest::keyClick(grid(), Qt::Key_Delete);
        QCOMPARE(removes.size(), 3);
    }
};

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(tst_ReminderListPanel)
#include "tst_ReminderListPanel.moc"
