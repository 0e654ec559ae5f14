// SPDX-License-Identifier: GPL-3.0-or-later
// The guide's Search view: every match counted and reachable page by page, ended programmes
// hidden until asked for (against the fake clock) and dropped at the minute they end with the
// selection and scroll place kept, hidden channels left out of the results and their count, whole
// titles in columns sized once, and the reminder actions, bell marks, right click and kept view
// working from it as from the other views.
#include "guide/GuideWindow.h"
#include "listings/ListingResults.h"
#include "listings/TvListings.h"
#include "platform/core/DataPaths.h"
#include "platform/core/SettingsStore.h"
#include "store/RemovalHistory.h"
#include "support/FakeClock.h"
#include "support/ImportedGuide.h"
#include "support/MessageBoxRecorder.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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
// documentary on now (11:00 to 13:00) on Docs One; Radio One without programmes.
QByteArray guideText()
{
    QString text = QStringLiteral("<tv><channel id=\"quiz.example.org\"><display-name>Quiz One</display-name></channel>"
                                  "<channel id=\"docs.example.org\"><display-name>Docs One</display-name></channel>"
                                  "<channel id=\"radio.example.org\"><display-name>Radio One</display-name></channel>");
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
        m_clock.set(now.toLocalTime());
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
        QTest::addColumn<QStringList>("hidden"); // channels
        const QStringList none;
        const QString quiz = QStringLiteral("quiz.example.org");
        const QString docs = QStringLiteral("docs.example.org");
        const QString radio = QStringLiteral("radio.example.org");
        // The one ending at now is gone; the one starting at now stays.
        QTest::newRow("ended hidden") << "quiz" << true << quizzes - quizzesEnded << now << none;
        QTest::newRow("ended shown") << "quiz" << false << quizzes + 1 << now.addDays(-1).addSecs(-3 * 3600) << none;
        QTest::newRow("on now, started before") << "rivers" << true << 1 << now.addSecs(-3600) << none;
        QTest::newRow("every programme") << "" << false << quizzes + 2 << now.addDays(-1).addSecs(-3 * 3600) << none;
        QTest::newRow("every programme not ended") << "" << true << quizzes - quizzesEnded + 1 << now.addSecs(-3600) << none;
        // A word every channel's name has narrows nothing.
        QTest::newRow("a word of every channel") << "one" << true << quizzes - quizzesEnded + 1 << now.addSecs(-3600) << none;
        // Hidden channels: from every programme, from words (fewer channels hidden than shown, and
        // more), from a word of every channel, and all of a channel's matches.
        QTest::newRow("every programme, one hidden") << "" << false << quizzes + 1 << now.addDays(-1).addSecs(-3 * 3600) << QStringList{docs};
        QTest::newRow("not ended, the busy one hidden") << "" << true << 1 << now.addSecs(-3600) << QStringList{quiz};
        QTest::newRow("words, one hidden of three") << "night" << true << quizzes - quizzesEnded << now << QStringList{docs};
        QTest::newRow("words, two hidden of three") << "quiz" << false << quizzes + 1 << now.addDays(-1).addSecs(-3 * 3600) << QStringList{docs, radio};
        QTest::newRow("a word of every channel, one hidden") << "one" << true << quizzes - quizzesEnded << now << QStringList{docs};
        QTest::newRow("its only matches hidden") << "rivers" << false << 0 << QDateTime() << QStringList{docs};
        QTest::newRow("a channel the guide lacks") << "" << true << quizzes - quizzesEnded + 1 << now.addSecs(-3600) << QStringList{"gone.example.org"};
    }
    void pagesReachEveryMatch()
    {
        QFETCH(QString, text);
        QFETCH(bool, hideEnded);
        QFETCH(int, total);
        QFETCH(QDateTime, firstStart);
        QFETCH(QStringList, hidden);
        ListingResults results(m_guide->listings().listing());
        QSignalSpy inserted(&results, &QAbstractItemModel::rowsInserted);
        ListingQuery query;
        query.text = text;
        query.hiddenChannels = hidden;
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
        if (total > 0)
            QCOMPARE(results.entry(0)->start, firstStart);
        QSet<qint64> ids;
        for (int row = 0; row < total; ++row) {
            QVERIFY(!hidden.contains(results.entry(row)->channelId));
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

    // At the minute the results drop what has ended, keeping the selected programme (here on the
    // second page) and the one at the top in place; a selected programme that ended gives its place
    // to the next. With ended programmes shown, nothing changes.
    void resultsFollowTheClockInPlace()
    {
        GuideWindow window(m_guide->listings(), m_guide->temp().store(), nullptr);
        window.resize(1000, 700);
        window.showGuide();
        child<QAction>(&window, "actGuideFind")->trigger();
        QTest::keyClicks(child<QLineEdit>(&window, "txtGuideSearch"), QStringLiteral("quiz"));
        auto *grid = child<QTableView>(&window, "grdGuideSearch");
        auto *count = child<QLabel>(&window, "lblGuideSearchCount");
        auto *minute = child<QTimer>(&window, "tmrGuideMinute");
        QVERIFY(minute->isActive());
        const auto idAt = [grid](int row) { return static_cast<ListingResults *>(grid->model())->entry(row)->id; };
        const auto tick = [&](int minutes) {
            m_clock.advanceSecs(minutes * 60);
            QVERIFY(QMetaObject::invokeMethod(minute, "timeout"));
        };
        while (grid->model()->rowCount() <= 300)
            grid->model()->fetchMore({});
        grid->setCurrentIndex(grid->model()->index(300, ListingResults::Title));
        grid->scrollTo(grid->model()->index(295, ListingResults::Title), QAbstractItemView::PositionAtTop);
        QCOMPARE(grid->rowAt(0), 295);
        const qint64 selected = idAt(300);
        const qint64 top = idAt(295);

        tick(20); // two more quizzes over
        QCOMPARE(count->text(), QStringLiteral("%1 programmes").arg(quizzes - quizzesEnded - 2));
        QCOMPARE(grid->currentIndex().row(), 298);
        QCOMPARE(idAt(298), selected);
        QCOMPARE(grid->rowAt(0), 293);
        QCOMPARE(idAt(293), top);

        // The selected quiz ends: the next one is selected in its place.
        grid->setCurrentIndex(grid->model()->index(0, ListingResults::Title));
        const qint64 next = idAt(1);
        tick(10);
        QCOMPARE(grid->currentIndex().row(), 0);
        QCOMPARE(idAt(0), next);

        child<QCheckBox>(&window, "chkGuideShowEnded")->setChecked(true);
        grid->setCurrentIndex(grid->model()->index(5, ListingResults::Title));
        const QString shown = count->text();
        tick(10);
        QCOMPARE(count->text(), shown);
        QCOMPARE(grid->currentIndex().row(), 5);
    }

    // Channels hidden in the user's choice are left out of the results and of their count.
    void hiddenChannelsAreNotFound()
    {
        QVERIFY(QDir().mkpath(QFileInfo(DataPaths::channelChoiceFile()).absolutePath()));
        QFile choice(DataPaths::channelChoiceFile());
        QVERIFY(choice.open(QIODevice::WriteOnly));
        choice.write(R"({"showNewChannels": true, "channels": [{"id": "docs.example.org", "shown": false}]})");
        choice.close();
        GuideWindow window(m_guide->listings(), m_guide->temp().store(), nullptr);
        window.showGuide();
        child<QAction>(&window, "actGuideFind")->trigger();
        auto *count = child<QLabel>(&window, "lblGuideSearchCount");
        QCOMPARE(count->text(), QStringLiteral("%1 programmes").arg(quizzes - quizzesEnded));
        QTest::keyClicks(child<QLineEdit>(&window, "txtGuideSearch"), QStringLiteral("rivers"));
        QCOMPARE(count->text(), QStringLiteral("0 programmes"));
        QCOMPARE(child<QTableView>(&window, "grdGuideSearch")->model()->rowCount(), 0);
        QVERIFY(QFile::remove(DataPaths::channelChoiceFile()));
    }
};

QTEST_MAIN(tst_GuideSearch)
#include "tst_GuideSearch.moc"
