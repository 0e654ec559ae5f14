// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-over between the thread reading a guide and the one writing it: everything arrives in
// order, a failure of the writer stops the reader, and a reader that stops early leaves no thread
// behind.
#include "listings/ListingError.h"
#include "listings/ListingPipe.h"

#include <QTest>
#include <atomic>
#include <thread>

namespace {
Programme numbered(int n)
{
    Programme p;
    p.channelId = QStringLiteral("c%1").arg(n % 7);
    p.start = n;
    p.title = QStringLiteral("Show %1").arg(n);
    return p;
}
} // namespace

class tst_ListingPipe : public QObject
{
    Q_OBJECT

private slots:
    void everythingArrivesInOrder_data()
    {
        QTest::addColumn<int>("items");
        QTest::newRow("none") << 0;
        QTest::newRow("less than a batch") << 3;
        QTest::newRow("many batches and a part") << 5000;
    }

    void everythingArrivesInOrder()
    {
        QFETCH(int, items);
        std::vector<qint64> written;
        std::thread::id writer;
        {
            ListingPipe pipe([&](const ListingPipe::Item &item) {
                writer = std::this_thread::get_id();
                if (const auto *channel = std::get_if<Channel>(&item))
                    written.push_back(-channel->id.toLongLong());
                else
                    written.push_back(std::get<Programme>(item).start);
            });
            pipe.push(Channel{QStringLiteral("1"), QStringLiteral("One")});
            for (int n = 0; n < items; ++n)
                pipe.push(numbered(n));
            pipe.finish();
            QCOMPARE(written.size(), static_cast<std::size_t>(items) + 1);
        }
        QCOMPARE(written.front(), -1);
        for (int n = 0; n < items; ++n)
            QCOMPARE(written[static_cast<std::size_t>(n) + 1], n);
        QVERIFY(writer != std::this_thread::get_id());
    }

    // The writer's error reaches the reader at a later push or at the end, and nothing after the
    // failing item is written.
    void aWriterFailureStopsTheReader_data()
    {
        QTest::addColumn<int>("failAt");
        QTest::addColumn<int>("pushed");
        QTest::newRow("early in a long guide") << 10 << 100000;
        QTest::newRow("in the last batch") << 1990 << 2000;
    }

    void aWriterFailureStopsTheReader()
    {
        QFETCH(int, failAt);
        QFETCH(int, pushed);
        std::atomic_int written = 0;
        ListingPipe pipe([&](const ListingPipe::Item &item) {
            if (std::get<Programme>(item).start == failAt)
                throw ListingError(QStringLiteral("the disk is full"));
            ++written;
        });
        try {
            for (int n = 0; n < pushed; ++n)
                pipe.push(numbered(n));
            pipe.finish();
            QFAIL("the writer's failure was not reported");
        } catch (const ListingError &error) {
            QCOMPARE(error.message(), QStringLiteral("the disk is full"));
        }
        QCOMPARE(written.load(), failAt);
    }

    // A reader that stops (a cancel, a damaged guide) with batches still waiting: the pipe ends
    // at once without writing them.
    void stoppingEarlyDropsWhatWaits()
    {
        std::atomic_int written = 0;
        std::atomic_bool release = false;
        {
            ListingPipe pipe([&](const ListingPipe::Item &) {
                while (!release.load())
                    std::this_thread::yield();
                ++written;
            });
            for (int n = 0; n < 2048; ++n)
                pipe.push(numbered(n));
            release = true;
        }
        QVERIFY(written.load() < 2048);
    }
};

QTEST_GUILESS_MAIN(tst_ListingPipe)
#include "tst_ListingPipe.moc"
