// SPDX-License-Identifier: GPL-3.0-or-later
// The TV Listing panel driven through its buttons: following a programme's series and a typed
// title, stopping to follow, and cancelling an import, which leaves the listing as it was.
#include "listings/TvListings.h"
#include "store/ReminderStore.h"
#include "support/FakeClock.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempStore.h"
#include "tvguide/TvListingPanel.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(Reminder)

namespace {

// A guide of count programmes on one channel, an hour each from 2026-12-14 13:00 UTC, titled
// in turn by titles.
QByteArray guide(int count, const QStringList &titles)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n"
                      "<channel id=\"one.example.org\"><display-name>One</display-name></channel>\n";
    const QDateTime first(QDate(2026, 12, 14), QTime(13, 0), Qt::UTC);
    for (int i = 0; i < count; ++i) {
        const QString start = first.addSecs(i * 3600).toString(QStringLiteral("yyyyMMddHHmmss"));
        const QString stop = first.addSecs((i + 1) * 3600).toString(QStringLiteral("yyyyMMddHHmmss"));
        text += QStringLiteral("<programme start=\"%1 +0000\" stop=\"%2 +0000\" channel=\"one.example.org\">"
                               "<title>%3</title><desc>Part %4</desc></programme>\n")
                    .arg(start, stop, titles.at(i % titles.size()))
                    .arg(i)
                    .toUtf8();
    }
    return text + "</tv>\n";
}

} // namespace

class tst_TvListingPanel : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    FakeClock m_clock{QDateTime(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC).toLocalTime()};
    std::unique_ptr<TempStore> m_temp;
    std::unique_ptr<TvListings> m_listings;
    std::unique_ptr<TvListingPanel> m_panel;

    template<typename T> T *child(const char *name) const
    {
        auto *widget = m_panel->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no %s in the panel", name);
        return widget;
    }
    QString write(const QString &name, const QByteArray &text)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        return file.fileName();
    }
    // Imports file through the panel and waits for the outcome.
    bool import(const QString &file)
    {
        QSignalSpy finished(m_listings.get(), &TvListings::importFinished);
        m_panel->importGuide(file);
        return finished.wait(30000);
    }
    int remindedRows() { return int(m_temp->get()->allJustOnce().size()); }
    QStringList rules() const
    {
        QStringList texts;
        auto *list = child<QListWidget>("lstFollowRules");
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }

private slots:
    void init()
    {
        m_temp = std::make_unique<TempStore>(m_clock);
        m_listings = std::make_unique<TvListings>(*m_temp->get(), m_clock, m_dir.filePath(QStringLiteral("listing.db")), nullptr, 0);
        m_panel = std::make_unique<TvListingPanel>();
        m_panel->setListings(m_listings.get());
        m_panel->setDefaults([] { return ReminderChoice{5, QString()}; });
        QVERIFY(import(write(QStringLiteral("guide.xml"), guide(6, {QStringLiteral("Krimi"), QStringLiteral("Quiz")}))));
    }

    void cleanup()
    {
        m_panel.reset();
        m_listings.reset();
        m_temp.reset();
    }

    // Follow on a chosen programme reminds each showing of that title; Stop following removes
    // the rule, and the reminders it made stay.
    void followAndStopFollowing()
    {
        MessageBoxRecorder boxes;
        child<QLineEdit>("txtListingSearch")->setText(QStringLiteral("krimi"));
        m_panel->search();
        auto *grid = child<QTableView>("grdListing");
        QCOMPARE(grid->model()->rowCount(), 3);
        grid->setCurrentIndex(grid->model()->index(0, 0));
        QSignalSpy followed(m_panel.get(), &TvListingPanel::followed);
        QTest::mouseClick(child<QPushButton>("btnFollow"), Qt::LeftButton);
        QVERIFY2(boxes.shown().isEmpty(), qPrintable(boxes.shown().value(0).text));
        QCOMPARE(rules().size(), 1);
        QVERIFY2(rules().at(0).contains(QStringLiteral("Krimi")), qPrintable(rules().at(0)));
        QCOMPARE(remindedRows(), 3);
        QVERIFY(child<QLabel>("lblListingStatus")->text().contains(QStringLiteral("3 reminders added")));
        // The main window's status line tells the count and the first showing.
        QCOMPARE(followed.size(), 1);
        const FollowReport report = followed.at(0).at(1).value<FollowReport>();
        QCOMPARE(report.created, 3);
        QVERIFY(report.firstCreated);
        for (const Reminder &row : m_temp->get()->allJustOnce())
            QVERIFY(QDateTime(report.firstCreated->startDate, report.firstCreated->startTime) <= QDateTime(row.startDate, row.startTime));

        auto *list = child<QListWidget>("lstFollowRules");
        list->setCurrentRow(0);
        QTest::mouseClick(child<QPushButton>("btnUnfollow"), Qt::LeftButton);
        QVERIFY(rules().isEmpty());
        QVERIFY(m_listings->rules().isEmpty());
        QCOMPARE(remindedRows(), 3);
    }

    // A typed title is followed; an empty one or one already followed is refused with a message
    // and adds nothing.
    void followTypedTitle()
    {
        MessageBoxRecorder boxes;
        auto *title = child<QLineEdit>("txtFollowTitle");
        auto *follow = child<QPushButton>("btnFollowTitle");
        title->setText(QStringLiteral("  "));
        QTest::mouseClick(follow, Qt::LeftButton);
        QCOMPARE(boxes.shown().size(), 1);
        QVERIFY(rules().isEmpty());

        title->setText(QStringLiteral("Quiz"));
        QTest::mouseClick(follow, Qt::LeftButton);
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(rules().size(), 1);
        QCOMPARE(remindedRows(), 3);
        QVERIFY(title->text().isEmpty());

        title->setText(QStringLiteral("Quiz"));
        QTest::mouseClick(follow, Qt::LeftButton);
        QCOMPARE(boxes.shown().size(), 2);
        QCOMPARE(rules().size(), 1);
        QCOMPARE(remindedRows(), 3);
    }

    // Remind me on a programme that already has its reminder makes none: it offers to remove
    // that one, through the remover the list's undo uses. Every week makes none and says so.
    void coveredProgrammes()
    {
        MessageBoxRecorder boxes(MessageBox::Answer::No);
        ReminderStore &store = *m_temp->get();
        int removals = 0;
        m_panel->setRemover([&](ReminderTable table, qint64 id) {
            const std::optional<Reminder> row = store.reminder(table, id);
            store.remove(table, id);
            ++removals;
            return row;
        });
        child<QLineEdit>("txtListingSearch")->setText(QStringLiteral("krimi"));
        m_panel->search();
        child<QTableView>("grdListing")->selectRow(1);
        auto *once = child<QPushButton>("btnRemindOnce");
        auto *weekly = child<QPushButton>("btnRemindWeekly");
        QSignalSpy saved(m_panel.get(), &TvListingPanel::saved);
        QTest::mouseClick(once, Qt::LeftButton);
        QVERIFY(boxes.shown().isEmpty());
        QCOMPARE(remindedRows(), 1);
        // The row stored goes to the main window's status line.
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.at(0).at(0).value<Reminder>().id, store.allJustOnce().constFirst().id);

        QTest::mouseClick(once, Qt::LeftButton);
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.shown().at(0).kind, MessageBox::Kind::Question);
        QVERIFY2(boxes.shown().at(0).text.contains(QStringLiteral("already has a one-off reminder")), qPrintable(boxes.shown().at(0).text));
        QCOMPARE(remindedRows(), 1);
        QCOMPARE(removals, 0);

        QTest::mouseClick(weekly, Qt::LeftButton);
        QCOMPARE(boxes.shown().size(), 2);
        QCOMPARE(boxes.shown().at(1).kind, MessageBox::Kind::Warning);
        QVERIFY2(boxes.shown().at(1).text.contains(QStringLiteral("no second one")), qPrintable(boxes.shown().at(1).text));
        QVERIFY(store.allWeekly().isEmpty());

        boxes.setAnswer(MessageBox::Answer::Yes);
        QTest::mouseClick(once, Qt::LeftButton);
        QCOMPARE(removals, 1);
        QCOMPARE(remindedRows(), 0);
        QVERIFY2(child<QLabel>("lblListingStatus")->text().contains(QStringLiteral("Undo with Ctrl+Z")),
                 qPrintable(child<QLabel>("lblListingStatus")->text()));
        QTest::mouseClick(weekly, Qt::LeftButton);
        QCOMPARE(store.allWeekly().size(), 1);
        QCOMPARE(boxes.shown().size(), 3);
    }

    // "Around this time" and "New episodes only" are chosen when following and changed in the
    // followed series list; a change applies the rule again at once.
    void followOptions()
    {
        MessageBoxRecorder boxes;
        child<QLineEdit>("txtListingSearch")->setText(QStringLiteral("krimi"));
        m_panel->search();
        child<QTableView>("grdListing")->selectRow(0);
        child<QCheckBox>("chkFollowAround")->setChecked(true);
        QTest::mouseClick(child<QPushButton>("btnFollow"), Qt::LeftButton);
        QVERIFY(boxes.shown().isEmpty());
        QCOMPARE(remindedRows(), 1); // the others are two and four hours later
        QVERIFY2(rules().at(0).contains(QStringLiteral("around")), qPrintable(rules().at(0)));

        auto *newOnly = child<QCheckBox>("chkRuleNewOnly");
        auto *around = child<QCheckBox>("chkRuleAround");
        child<QListWidget>("lstFollowRules")->setCurrentRow(0);
        QVERIFY(around->isEnabled() && around->isChecked() && !newOnly->isChecked());
        around->click();
        newOnly->click();
        const FollowRule rule = m_listings->rules().at(0);
        QVERIFY(!rule.aroundOnly && rule.newOnly);
        QCOMPARE(remindedRows(), 3);
        QVERIFY2(rules().at(0).contains(QStringLiteral("new episodes only")), qPrintable(rules().at(0)));
        QVERIFY(boxes.shown().isEmpty());
    }

    // Cancel stops a running import: the panel says so and the earlier listing is still found.
    void cancelKeepsTheListing()
    {
        MessageBoxRecorder boxes;
        const QString big = write(QStringLiteral("big.xml"), guide(40000, {QStringLiteral("Soap")}));
        QSignalSpy finished(m_listings.get(), &TvListings::importFinished);
        m_panel->importGuide(big);
        auto *cancel = child<QPushButton>("btnCancelImport");
        QVERIFY(cancel->isVisibleTo(m_panel.get()));
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.at(0).at(0).value<ImportOutcome>().status, ImportOutcome::Status::Cancelled);
        QVERIFY2(child<QLabel>("lblListingStatus")->text().contains(QStringLiteral("cancelled")),
                 qPrintable(child<QLabel>("lblListingStatus")->text()));
        QVERIFY(!cancel->isVisibleTo(m_panel.get()));
        QVERIFY(boxes.shown().isEmpty());
        child<QLineEdit>("txtListingSearch")->setText(QStringLiteral("quiz"));
        m_panel->search();
        QCOMPARE(child<QTableView>("grdListing")->model()->rowCount(), 3);
    }
};

QTEST_MAIN(tst_TvListingPanel)
#include "tst_TvListingPanel.moc"
