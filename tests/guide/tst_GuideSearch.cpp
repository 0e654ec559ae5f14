// SPDX-License-Identifier: GPL-3.0-or-later
// The guide's Search view: every match counted and reachable page by page, ended programmes
// hidden until asked for (against the fake clock), whole titles in columns sized once, and the
// reminder actions, bell marks, right click and kept view working from it as from the other views.
#include "guide/GuideWindow.h"
#include "listings/ListingResults.h"
#include "listings/TvListings.h"
#include "platform/core/SettingsStore.h"
#include "store/RemovalHistory.h"
#include "support/FakeClock.h"
#include "support/ImportedGuide.h"
#include "support/MessageBoxRecorder.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QDateTime now(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC);
const QString longTitle = QStringLiteral("The Extraordinarily Long Story of the Quiet Rivers and Lakes of the North");
constexpr int quizzes = 450;  // more than two pages
constexpr int quizzesEnded = 12; // 10:00 to 11:50, the last ending at now

QString xmltvTime(const QDateTime &time)
{
    return time.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(" +0000");
}

// "Quiz Night" every ten minutes from 10:00 on Quiz One, one more on the day before; the long
// documentary on now (11:00 to 13:00) on Docs One.
QByteArray guideText()
{
    QString text = QStringLiteral("<tv><channel id=\"quiz.example.org\"><display-name>Quiz One</display-name></channel>"
                                  "<channel id=\"docs.example.org\"><display-name>Docs One</display-name></channel>");
    const auto programme = [&](const QString &channel, const QDateTime &start, int minutes, const QString &title) {
        text += QStringLiteral("<programme start=\"%1\" stop=\"%2\" channel=\"%3\"><title>%4</title></programme>")
                    .arg(xmltvTime(start), xmltvTime(start.addSecs(minutes * 60)), channel, title);
    };
    programme(QStringLiteral("quiz.example.org"), now.addDays(-1).addSecs(-3 * 3600), 60, QStringLiteral("Quiz Night"));
    for (int i = 0; i < quizzes; ++i)
        programme(QStringLiteral("quiz.example.org"), now.addSecs(-2 * 3600 + i * 600), 10, QStringLiteral("Quiz Night"));
    programme(QStringLiteral("docs.example.org"), now.addSecs(-3600), 120, longTitle);
    return (text + QStringLiteral("</tv>")).toUtf8();
}

template<typename T> T *child(QWidget *window, const char *name)
{
    auto *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

} // namespace

class tst_GuideSearch : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    FakeClock m_clock{now.toLocalTime()};
    std::unique_ptr<ImportedGuide> m_guide;

private slots:
    void init()
    {
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toUtf8());
        QFile::remove(SettingsStore::filePath());
        QFile guide(m_dir.filePath(QStringLiteral("guide.xml")));
        QVERIFY(guide.open(QIODevice::WriteOnly));
        guide.write(guideText());
        guide.close();
        m_guide = std::make_unique<ImportedGuide>(m_clock, guide.fileName());
        QVERIFY(m_guide->imported());
    }
    void cleanup()
    {
        m_guide.reset();
    }

    void pagesReachEveryMatch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hideEnded");
        QTest::addColumn<int>("total");
        QTest::addColumn<QDateTime>("firstStart");
        // The one ending at now is gone; the one starting at now stays.
        QTest::newRow("ended hidden") << "quiz" << true << quizzes - quizzesEnded << now;
        QTest::newRow("ended shown") << "quiz" << false << quizzes + 1 << now.addDays(-1).addSecs(-3 * 3600);
        QTest::newRow("on now, started before") << "rivers" << true << 1 << now.addSecs(-3600);
        QTest::newRow("every programme") << "" << false << quizzes + 2 << now.addDays(-1).addSecs(-3 * 3600);
        QTest::newRow("every programme not ended") << "" << true << quizzes - quizzesEnded + 1 << now.addSecs(-3600);
        // A word every channel's name has narrows nothing.
        QTest::newRow("a word of every channel") << "one" << true << quizzes - quizzesEnded + 1 << now.addSecs(-3600);
    }
    void pagesReachEveryMatch()
    {
        QFETCH(QString, text);
        QFETCH(bool, hideEnded);
        QFETCH(int, total);
        QFETCH(QDateTime, firstStart);
        ListingResults results(m_guide->listings().listing());
        QSignalSpy inserted(&results, &QAbstractItemModel::rowsInserted);
        ListingQuery query;
        query.text = text;
        if (hideEnded)
            query.hideEndedAt = m_clock.now();
        results.search(query);
        QCOMPARE(results.total(), total);
        QCOMPARE(results.rowCount(), std::min(total, ListingResults::pageSize));
        int expected = results.rowCount();
        while (results.canFetchMore({})) {
            results.fetchMore({});
            // Each page is announced where it goes, so a view shows it.
            QCOMPARE(inserted.last().at(1).toInt(), expected);
            expected = inserted.last().at(2).toInt() + 1;
            QCOMPARE(results.rowCount(), expected);
        }
        QCOMPARE(results.rowCount(), total);
        QCOMPARE(results.entry(0)->start, firstStart);
        QSet<qint64> ids;
        for (int row = 0; row < total; ++row) {
            ids << results.entry(row)->id;
            if (row > 0)
                QVERIFY(results.entry(row - 1)->start <= results.entry(row)->start);
        }
        QCOMPARE(ids.size(), total);
    }

    void wholeTitlesInColumnsSizedOnce()
    {
        GuideWindow window(m_guide->listings(), m_guide->temp().store(), nullptr);
        window.resize(1280, 800);
        window.showGuide();
        child<QAction>(&window, "actGuideFind")->trigger();
        auto *grid = child<QTableView>(&window, "grdGuideSearch");
        QHeaderView *header = grid->horizontalHeader();
        QTest::keyClicks(child<QLineEdit>(&window, "txtGuideSearch"), QStringLiteral("qu"));
        QList<int> sizes;
        for (int column = 0; column < ListingResults::ColumnCount; ++column)
            sizes << header->sectionSize(column);
        QTest::keyClicks(child<QLineEdit>(&window, "txtGuideSearch"), QStringLiteral("iet"));
        QCOMPARE(grid->model()->rowCount(), 1);
        const QModelIndex title = grid->model()->index(0, ListingResults::Title);
        QCOMPARE(title.data().toString(), longTitle);
        QVERIFY2(header->sectionSize(ListingResults::Title) > grid->fontMetrics().horizontalAdvance(longTitle),
                 "the title column cannot show the whole title");
        for (int column = 0; column < ListingResults::ColumnCount; ++column)
            QCOMPARE(header->sectionSize(column), sizes.at(column));
    }

    void remindersAndViewFromSearch()
    {
        RemovalHistory history(m_guide->temp().get());
        auto window = std::make_unique<GuideWindow>(m_guide->listings(), m_guide->temp().store(), &history);
        window->showGuide();
        child<QAction>(window.get(), "actGuideFind")->trigger();
        QTest::keyClicks(child<QLineEdit>(window.get(), "txtGuideSearch"), QStringLiteral("quiz ni"));
        QCOMPARE(child<QLabel>(window.get(), "lblGuideSearchCount")->text(), QStringLiteral("%1 programmes").arg(quizzes - quizzesEnded));
        auto *grid = child<QTableView>(window.get(), "grdGuideSearch");
        // The first found starts at now; the next one is still to come.
        const QModelIndex title = grid->model()->index(1, ListingResults::Title);
        grid->setCurrentIndex(title);
        QCOMPARE(title.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Quiz Night"));

        // Remind me, then again: the second offers to remove the reminder; undo puts it back.
        MessageBoxRecorder boxes(MessageBox::Answer::Yes);
        window->remindOnce();
        QCOMPARE(m_guide->temp().store().allJustOnce().size(), 1);
        QCOMPARE(m_guide->temp().store().allJustOnce().at(0).startTime, now.toLocalTime().addSecs(600).time());
        QCOMPARE(title.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Quiz Night, reminder set"));
        QVERIFY(!grid->model()->index(2, ListingResults::Title).data(Qt::AccessibleTextRole).toString().contains(QStringLiteral("reminder")));
        window->remindOnce();
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(m_guide->temp().store().allJustOnce().size(), 0);
        QCOMPARE(title.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Quiz Night"));
        window->undoRemove();
        QCOMPARE(title.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Quiz Night, reminder set"));

        // A right click selects the programme under it and opens the actions.
        const QRect third = grid->visualRect(grid->model()->index(2, ListingResults::Title));
        QContextMenuEvent click(QContextMenuEvent::Mouse, third.center(), grid->viewport()->mapToGlobal(third.center()));
        QApplication::sendEvent(grid->viewport(), &click);
        QCOMPARE(grid->currentIndex().row(), 2);
        auto *menu = child<QMenu>(window.get(), "mnuGuideActions");
        QVERIFY(menu->isVisible());
        menu->hide();

        // Showing ended programmes is kept, and so is the view.
        child<QCheckBox>(window.get(), "chkGuideShowEnded")->setChecked(true);
        QCOMPARE(child<QLabel>(window.get(), "lblGuideSearchCount")->text(), QStringLiteral("%1 programmes").arg(quizzes + 1));
        window->close();
        window = std::make_unique<GuideWindow>(m_guide->listings(), m_guide->temp().store(), &history);
        QCOMPARE(child<QTabWidget>(window.get(), "tabGuide")->currentWidget()->objectName(), QStringLiteral("pageSearch"));
        QVERIFY(child<QCheckBox>(window.get(), "chkGuideShowEnded")->isChecked());
    }
};

QTEST_MAIN(tst_GuideSearch)
#include "tst_GuideSearch.moc"
