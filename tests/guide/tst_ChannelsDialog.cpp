// SPDX-License-Identifier: GPL-3.0-or-later
// "Channels": favourites stay above the other channels while the user moves and marks them, a
// choice that hides every channel is refused, and the guide's views take the choice at once,
// keeping the channel and programme selected in each, as a guide window made anew does too; a
// choice that cannot be saved is refused with a message and the guide stays as it was.
#include "guide/ChannelsDialog.h"
#include "guide/GuideData.h"
#include "guide/GuideHolder.h"
#include "guide/GuideView.h"
#include "guide/GuideWindow.h"
#include "listings/TvListings.h"
#include "platform/core/DataPaths.h"
#include "support/FakeClock.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QTabWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QStringList order(const QList<ChannelRow> &rows)
{
    QStringList result;
    for (const ChannelRow &row : rows)
        result << (row.favourite ? QStringLiteral("*") : QString()) + row.channel.name
                      + (row.shown ? QString() : QStringLiteral(" (hidden)"));
    return result;
}

QStringList names(const QList<Channel> &channels)
{
    QStringList result;
    for (const Channel &channel : channels)
        result << channel.name;
    return result;
}

// Works the dialog once it is up (exec() waits for it), then presses OK.
void whenChannelsOpen(const std::function<void(ChannelsDialog &)> &work)
{
    QTimer::singleShot(0, [work] {
        auto *dialog = qobject_cast<ChannelsDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        work(*dialog);
        dialog->accept();
    });
}

} // namespace

class tst_ChannelsDialog : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    FakeClock m_clock{QDateTime(QDate(2026, 12, 14), QTime(20, 30), Qt::UTC).toLocalTime()};

private slots:
    void movesAndMarksKeepFavouritesFirst()
    {
        const QList<ChannelRow> rows{{{"a", "A"}, true, true},
                                     {{"b", "B"}, true, true},
                                     {{"c", "C"}, true, false},
                                     {{"d", "D"}, false, false},
                                     {{"e", "E"}, true, false}};
        ChannelsDialog dialog(rows, true);
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("lstChannels"));
        auto *favourite = dialog.findChild<QCheckBox *>(QStringLiteral("chkFavourite"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        list->setFocus();

        list->setCurrentRow(2); // C cannot rise above the favourites, but goes down with Alt+Down
        QTest::keyClick(list, Qt::Key_Up, Qt::AltModifier);
        QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(order(dialog.rows()), QStringList({"*A", "*B", "D (hidden)", "C", "E"}));
        QCOMPARE(list->currentRow(), 3);
        auto *down = dialog.findChild<QPushButton *>(QStringLiteral("btnMoveDown"));
        down->setFocus();
        QTest::keyClick(down, Qt::Key_Space); // to the bottom: the button goes grey, the list keeps the keys
        QCOMPARE(order(dialog.rows()), QStringList({"*A", "*B", "D (hidden)", "E", "C"}));
        QVERIFY(!down->isEnabled());
        QVERIFY(list->hasFocus());

        list->setCurrentRow(3); // E made a favourite: last of the favourites, starred for all to see
        favourite->click();
        QCOMPARE(order(dialog.rows()), QStringList({"*A", "*B", "*E", "D (hidden)", "C"}));
        QCOMPARE(list->currentRow(), 2);
        QCOMPARE(list->item(2)->text(), QStringLiteral("★ E"));
        QCOMPARE(list->item(2)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("E, favourite"));
        QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier); // a favourite stays among them
        QCOMPARE(list->currentRow(), 2);

        list->setCurrentRow(0); // A no longer a favourite: first of the rest
        QVERIFY(favourite->isChecked());
        favourite->click();
        QCOMPARE(order(dialog.rows()), QStringList({"*B", "*E", "A", "D (hidden)", "C"}));
        QCOMPARE(list->item(2)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("A"));
        QVERIFY(dialog.showNew());

        // Every channel hidden: refused, the dialog stays open.
        MessageBoxRecorder boxes;
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setCheckState(Qt::Unchecked);
        dialog.accept();
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.shown().at(0).kind, MessageBox::Kind::Warning);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void guideFollowsTheChoiceOrRefusesAFailedSave()
    {
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toUtf8());
        TempStore temp(m_clock);
        TvListings listings(temp.store(), m_clock, m_dir.filePath(QStringLiteral("listing.db")));
        QSignalSpy finished(&listings, &TvListings::importFinished);
        QCOMPARE(listings.importFile(qEnvironmentVariable("SHOWBELL_SOURCE_DIR")
                                     + QStringLiteral("/tests/listings/fixtures/channels-first.xml")),
                 TvListings::ImportRequest::Started);
        QVERIFY(finished.wait(30000));
        GuideWindow window(listings, temp.store(), nullptr);
        auto *data = window.findChild<GuideData *>();
        QVERIFY(data);
        QCOMPARE(names(data->channels()), QStringList({"Arte", "BBC One", "Comedy", "Das Erste", "Euronews"}));

        // Euronews made a favourite, Arte hidden.
        whenChannelsOpen([](ChannelsDialog &dialog) {
            auto *list = dialog.findChild<QListWidget *>(QStringLiteral("lstChannels"));
            list->setCurrentRow(4);
            dialog.setFavourite(true);
            list->item(1)->setCheckState(Qt::Unchecked);
        });
        window.chooseChannels();
        const QStringList chosen{"Euronews", "BBC One", "Comedy", "Das Erste"};
        QCOMPARE(names(data->channels()), chosen);
        QVERIFY(QFile::exists(DataPaths::channelChoiceFile()));

        // A configuration folder that is a file: nothing can be saved, and nothing changes.
        QVERIFY(QFile::remove(DataPaths::channelChoiceFile()));
        QFile blocker(m_dir.filePath(QStringLiteral("blocked")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        qputenv("XDG_CONFIG_HOME", blocker.fileName().toUtf8());
        GuideWindow blocked(listings, temp.store(), nullptr);
        MessageBoxRecorder boxes;
        whenChannelsOpen([](ChannelsDialog &dialog) {
            dialog.findChild<QListWidget *>(QStringLiteral("lstChannels"))->item(0)->setCheckState(Qt::Unchecked);
        });
        blocked.chooseChannels();
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.shown().at(0).kind, MessageBox::Kind::Warning);
        QVERIFY(boxes.shown().at(0).text.contains(blocker.fileName()));
        QCOMPARE(names(blocked.findChild<GuideData *>()->channels()).size(), 5);
    }

    // Each view's programme stays selected on its channel when the channel's row moves, and in
    // the window made when the guide is opened again.
    void theChosenProgrammeStaysSelected()
    {
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("kept")).toUtf8());
        TempStore temp(m_clock);
        TvListings listings(temp.store(), m_clock, m_dir.filePath(QStringLiteral("kept.db")));
        QString text = QStringLiteral("<tv>");
        for (const QString &channel : {QStringLiteral("Alpha"), QStringLiteral("Bravo"), QStringLiteral("Charlie")}) {
            text += QStringLiteral("<channel id=\"%1\"><display-name>%1</display-name></channel>").arg(channel);
            for (int hour = 20; hour < 23; ++hour) {
                text += QStringLiteral("<programme start=\"20261214%1%3\" stop=\"20261214%2%3\" channel=\"%4\"><title>%4 %1</title></programme>")
                            .arg(hour).arg(hour + 1).arg(QStringLiteral("0000 +0000"), channel);
            }
        }
        QFile guide(m_dir.filePath(QStringLiteral("kept.xml")));
        QVERIFY(guide.open(QIODevice::WriteOnly));
        guide.write((text + QStringLiteral("</tv>")).toUtf8());
        guide.close();
        QSignalSpy finished(&listings, &TvListings::importFinished);
        listings.importFile(guide.fileName());
        QVERIFY(finished.wait(30000));

        GuideHolder holder(listings, temp.store(), nullptr, [] { return ReminderChoice{}; });
        holder.open();
        const auto view = [&holder](const char *name) { return holder.window()->findChild<GuideView *>(QLatin1String(name)); };
        const auto picked = [&](const char *name) {
            const std::optional<GuidePick> pick = view(name)->selection();
            return pick ? QStringLiteral("%1: %2").arg(pick->row).arg(pick->cell.title) : QString();
        };
        // Charlie's 22:00 on the timeline, and what comes next on Charlie in now and next.
        auto *tabs = holder.window()->findChild<QTabWidget *>(QStringLiteral("tabGuide"));
        tabs->setCurrentIndex(1);
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right})
            QTest::keyClick(view("guideTimeline"), key);
        tabs->setCurrentIndex(0);
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right})
            QTest::keyClick(view("guideNowNext"), key);
        QCOMPARE(picked("guideTimeline"), QStringLiteral("2: Charlie 22"));
        QCOMPARE(picked("guideNowNext"), QStringLiteral("2: Charlie 21"));

        // Alpha hidden, Bravo a favourite: Charlie is the second row now.
        whenChannelsOpen([](ChannelsDialog &dialog) {
            auto *list = dialog.findChild<QListWidget *>(QStringLiteral("lstChannels"));
            list->item(0)->setCheckState(Qt::Unchecked);
            list->setCurrentRow(1);
            dialog.setFavourite(true);
        });
        holder.window()->chooseChannels();
        QCOMPARE(picked("guideTimeline"), QStringLiteral("1: Charlie 22"));
        QCOMPARE(picked("guideNowNext"), QStringLiteral("1: Charlie 21"));

        QPointer<GuideWindow> old = holder.window();
        QVERIFY(old->close());
        QTRY_VERIFY(!old);
        holder.open();
        QCOMPARE(picked("guideTimeline"), QStringLiteral("1: Charlie 22"));
        QCOMPARE(picked("guideNowNext"), QStringLiteral("1: Charlie 21"));

        // Later, now and next's programme is over: it shows what is on now, still on Charlie.
        QVERIFY(holder.window()->close());
        QTRY_VERIFY(!holder.window());
        m_clock.set(QDateTime(QDate(2026, 12, 14), QTime(22, 50), Qt::UTC).toLocalTime());
        holder.open();
        QCOMPARE(picked("guideTimeline"), QStringLiteral("1: Charlie 22"));
        QCOMPARE(picked("guideNowNext"), QStringLiteral("1: Charlie 22"));
        m_clock.set(QDateTime(QDate(2026, 12, 14), QTime(20, 30), Qt::UTC).toLocalTime());
    }
};

QTEST_MAIN(tst_ChannelsDialog)
#include "tst_ChannelsDialog.moc"
