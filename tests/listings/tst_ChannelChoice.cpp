// SPDX-License-Identifier: GPL-3.0-or-later
// The user's choice of the guide's channels over imports: kept by channel id in the user's
// configuration (not the listing cache), favourites first, hidden channels left out, new
// channels at the end, dropped channels back in their place when a later guide has them again;
// and a file that cannot be read or written changes nothing.
#include "GuideFiles.h"
#include "listings/ChannelChoice.h"
#include "listings/TvListings.h"
#include "platform/core/DataPaths.h"
#include "support/FakeClock.h"
#include "support/TempStore.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList names(const QList<Channel> &channels)
{
    QStringList result;
    for (const Channel &channel : channels)
        result << channel.name;
    return result;
}

ChannelRow row(const QList<Channel> &guide, const QString &name, bool shown = true, bool favourite = false)
{
    for (const Channel &channel : guide) {
        if (channel.name == name)
            return {channel, shown, favourite};
    }
    qFatal("no channel %s in the guide", qPrintable(name));
}

// A new program's view of the file: what a restart reads.
ChannelChoice reread()
{
    ChannelChoice choice(DataPaths::channelChoiceFile());
    const QString problem = choice.load();
    if (!problem.isEmpty())
        qWarning() << problem;
    return choice;
}

} // namespace

class tst_ChannelChoice : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    FakeClock m_clock{QDateTime(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC).toLocalTime()};

    QList<Channel> import(TvListings &listings, const QString &fixture)
    {
        QSignalSpy finished(&listings, &TvListings::importFinished);
        if (listings.importFile(GuideFiles::fixture(fixture)) != TvListings::ImportRequest::Started
            || !finished.wait(30000))
            return {};
        return listings.listing().channels();
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_CACHE_HOME", m_dir.filePath(QStringLiteral("cache")).toUtf8());
    }
    void cleanup() { QFile::remove(DataPaths::channelChoiceFile()); }

    void choiceFollowsTheGuideOverImports()
    {
        TempStore temp(m_clock);
        TvListings listings(temp.store(), m_clock, DataPaths::listingCacheFile());
        const QList<Channel> first = import(listings, QStringLiteral("channels-first.xml"));
        QCOMPARE(names(first), QStringList({"Arte", "BBC One", "Comedy", "Das Erste", "Euronews"}));

        // Nothing chosen yet: every channel in the guide's order, and no file is written.
        ChannelChoice choice(DataPaths::channelChoiceFile());
        QCOMPARE(choice.load(), QString());
        QVERIFY(choice.adopt(first));
        QCOMPARE(names(choice.arrange(first)), names(first));
        QVERIFY(!QFile::exists(choice.path()));

        QVERIFY(choice.choose({row(first, "Das Erste", true, true), row(first, "Comedy"), row(first, "Euronews"),
                               row(first, "BBC One", false), row(first, "Arte")},
                              true));
        QCOMPARE(names(choice.arrange(first)), QStringList({"Das Erste", "Comedy", "Euronews", "Arte"}));
        // The user's own file, out of the cache that every import replaces.
        QCOMPARE(QFileInfo(choice.path()).absolutePath(), m_dir.filePath(QStringLiteral("config/Showbell")));
        QVERIFY(QFile::exists(choice.path()));
        QVERIFY(!QDir(DataPaths::cacheFolder()).entryList(QDir::Files).contains(QStringLiteral("channels.json")));

        // BBC One renamed (still hidden), Comedy dropped, Alpha and Film4 new: at the end, shown,
        // in the guide's order.
        const QList<Channel> second = import(listings, QStringLiteral("channels-second.xml"));
        ChannelChoice later = reread();
        QVERIFY(later.adopt(second));
        QCOMPARE(names(later.arrange(second)), QStringList({"Das Erste", "Euronews", "Arte", "Alpha", "Film4"}));
        const QList<ChannelRow> rows = later.rows(second);
        QCOMPARE(rows.size(), second.size());
        const auto bbc = std::find_if(rows.cbegin(), rows.cend(),
                                      [](const ChannelRow &r) { return r.channel.id == "bbc.example.org"; });
        QVERIFY(bbc != rows.cend());
        QCOMPARE(bbc->channel.name, QStringLiteral("BBC One HD"));
        QVERIFY(!bbc->shown);

        // Arte moved above Euronews while Comedy is away.
        QVERIFY(later.choose({row(second, "Das Erste", true, true), row(second, "Arte"), row(second, "Euronews"),
                              row(second, "BBC One HD", false), row(second, "Alpha"), row(second, "Film4")},
                             true));

        // The first guide again: Comedy comes back after Das Erste, where it was; Alpha and Film4
        // are gone, and come back at their place with the second guide.
        const QList<Channel> again = import(listings, QStringLiteral("channels-first.xml"));
        QCOMPARE(names(reread().arrange(again)), QStringList({"Das Erste", "Comedy", "Arte", "Euronews"}));
        const QList<Channel> secondAgain = import(listings, QStringLiteral("channels-second.xml"));
        QCOMPARE(names(reread().arrange(secondAgain)),
                 QStringList({"Das Erste", "Arte", "Euronews", "Alpha", "Film4"}));
    }

    // "Show channels new in later guides" off: a new channel is hidden from its first guide on,
    // and turning it on again shows only channels newer still.
    void newChannelsHiddenWhenTheUserSaysSo()
    {
        const QList<Channel> first{{"one", "One"}, {"two", "Two"}};
        const QList<Channel> second{{"new", "New"}, {"one", "One"}, {"two", "Two"}};
        const QList<Channel> third{{"new", "New"}, {"newer", "Newer"}, {"one", "One"}, {"two", "Two"}};
        ChannelChoice choice(DataPaths::channelChoiceFile());
        QCOMPARE(choice.load(), QString());
        QVERIFY(choice.choose(choice.rows(first), false));
        QVERIFY(reread().adopt(second));
        ChannelChoice later = reread();
        QCOMPARE(names(later.arrange(second)), QStringList({"One", "Two"}));
        QVERIFY(later.choose(later.rows(second), true));
        QCOMPARE(names(reread().arrange(third)), QStringList({"One", "Two", "Newer"}));
    }

    void unreadableFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("not JSON") << QByteArray("{\"channels\": [");
        QTest::newRow("not an object") << QByteArray("[1, 2]");
        QTest::newRow("no list of channels") << QByteArray("{\"channels\": 3}");
        QTest::newRow("a channel without an id")
            << QByteArray("{\"channels\": [{\"id\": \"one\"}, {\"shown\": false}]}");
    }
    void unreadableFileChangesNothing()
    {
        QFETCH(QByteArray, contents);
        const QList<Channel> guide{{"one", "One"}, {"two", "Two"}};
        const QString path = DataPaths::channelChoiceFile();
        QVERIFY(GuideFiles::write(path, contents));
        ChannelChoice choice(path);
        QVERIFY(choice.load().contains(path));
        QCOMPARE(names(choice.arrange(guide)), names(guide));
        QVERIFY(choice.adopt(guide));
        QCOMPARE(GuideFiles::read(path), contents);
        // Choosing again replaces it.
        QVERIFY(choice.choose({row(guide, "Two"), row(guide, "One", false)}, true));
        QCOMPARE(names(reread().arrange(guide)), QStringList({"Two"}));
    }

    void failedWriteKeepsTheChoice()
    {
        const QList<Channel> guide{{"one", "One"}, {"two", "Two"}};
        QVERIFY(GuideFiles::write(m_dir.filePath(QStringLiteral("file")), "not a folder"));
        ChannelChoice choice(m_dir.filePath(QStringLiteral("file/channels.json")));
        QCOMPARE(choice.load(), QString());
        QVERIFY(!choice.choose({row(guide, "Two"), row(guide, "One", false)}, true));
        QCOMPARE(names(choice.arrange(guide)), names(guide));
        QCOMPARE(choice.rows(guide).at(0).channel.id, QStringLiteral("one"));
    }
};

QTEST_GUILESS_MAIN(tst_ChannelChoice)
#include "tst_ChannelChoice.moc"
