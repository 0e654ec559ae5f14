// SPDX-License-Identifier: GPL-3.0-or-later
#include "alerts/ShowAlert.h"
#include "platform/gui/NotificationBus.h"
#include "support/FakeDesktop.h"
#include "support/FakeTicks.h"
#include "popup/FakeWindowTimer.h"
#include "popup/PopUpMessage.h"
#include "popup/PopUpMessages.h"
#include "support/FakeClock.h"
#include "support/PrivateBus.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QMutex>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>

Q_DECLARE_METATYPE(Reminder)

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");

// A notification server on its own thread, so that the program's blocking Notify reaches it. It
// writes down each notice and each close, numbers notices from 1, and can be told to never answer.
class FakeServer : public QDBusVirtualObject
{
public:
    struct Notice
    {
        QString app, icon, summary, body;
        QStringList actions;
        QVariantMap hints;
        QString imageSignature;
        int timeout = -1;
        uint replaces = 0;
    };

    // Never answers; or answers only after this many milliseconds.
    std::atomic<bool> silent = false;
    std::atomic<int> delayMs = 0;

    QList<Notice> notices() const
    {
        QMutexLocker lock(&m_mutex);
        return m_notices;
    }
    QList<uint> closed() const
    {
        QMutexLocker lock(&m_mutex);
        return m_closed;
    }

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (silent)
            return true;
        if (delayMs > 0 && message.member() == QLatin1String("Notify"))
            QThread::msleep(static_cast<unsigned long>(delayMs.load()));
        QMutexLocker lock(&m_mutex);
        const QVariantList arguments = message.arguments();
        if (message.member() == QLatin1String("Notify") && arguments.size() == 8) {
            Notice notice{arguments.at(0).toString(), arguments.at(2).toString(), arguments.at(3).toString(),
                          arguments.at(4).toString(), arguments.at(5).toStringList(),
                          qdbus_cast<QVariantMap>(arguments.at(6)), QString(), arguments.at(7).toInt(),
                          arguments.at(1).toUInt()};
            const QVariant image = notice.hints.value(QStringLiteral("image-data"));
            if (image.canConvert<QDBusArgument>())
                notice.imageSignature = image.value<QDBusArgument>().currentSignature();
            m_notices << notice;
            // A notice sent again in place of an open one keeps its id.
            connection.send(message.createReply(QVariantList{notice.replaces != 0 ? notice.replaces : ++m_lastId}));
        } else if (message.member() == QLatin1String("GetServerInformation")) {
            connection.send(message.createReply(QVariantList{QStringLiteral("fake"), QString(), QString(), QStringLiteral("1.2")}));
        } else if (message.member() == QLatin1String("CloseNotification") && arguments.size() == 1) {
            const uint id = arguments.at(0).toUInt();
            m_closed << id;
            connection.send(QDBusMessage::createSignal(path, service, QStringLiteral("NotificationClosed"))
                            << id << 3U);
        }
        return true;
    }

private:
    mutable QMutex m_mutex;
    QList<Notice> m_notices;
    QList<uint> m_closed;
    uint m_lastId = 0;
};

// Answers a call on the program's connection, in the program's thread: once it has answered,
// every message sent before the call by the same caller has been handled there too.
class Echo : public QObject
{
    Q_OBJECT

public slots:
    Q_SCRIPTABLE void Ping() {}
};

QDBusMessage actionSignal(uint id, const QString &key)
{
    return QDBusMessage::createSignal(path, service, QStringLiteral("ActionInvoked")) << id << key;
}

Reminder show(const QString &name, const QString &channel)
{
    Reminder reminder;
    reminder.id = 7;
    reminder.showName = name;
    reminder.channel = channel;
    reminder.startTime = QTime(21, 30);
    reminder.duration = QTime(0, 30);
    reminder.sound = QStringLiteral("bell.oga");
    return reminder;
}

// A show that started at 21:22, on air at the rig's 21:25.
Reminder onAir()
{
    Reminder reminder = show(QStringLiteral("late film"), QStringLiteral("7"));
    reminder.startTime = QTime(21, 22);
    return reminder;
}

// The program's side (alerts through a notification client on the private bus) and a fake
// server registered as the desktop's, each on a connection of its own.
struct Rig
{
    FakeClock clock{QDateTime(QDate(2026, 12, 14), QTime(21, 25, 10))};
    PrivateBus bus;
    QThread thread;
    FakeServer server;
    QDBusConnection serverSide = bus.connect(QStringLiteral("server"));
    QDBusConnection programSide = bus.connect(QStringLiteral("program"));
    NotificationBus notifier{programSide, QStringLiteral("Showbell"), QStringLiteral("showbell")};
    Echo echo;
    FakeDesktop desktop;
    FakeTicks ticks;
    FakeWindowTimer timers;
    QStringList sounds;
    ShowAlert alert{[] { return false; }};
    const QDateTime start{QDate(2026, 12, 14), QTime(21, 30)};

    Rig(bool registerServer = true)
    {
        server.moveToThread(&thread);
        thread.start();
        if (registerServer) {
            serverSide.registerVirtualObject(path, &server);
            serverSide.registerService(service);
        }
        programSide.registerObject(QStringLiteral("/echo"), &echo, QDBusConnection::ExportScriptableSlots);
        desktop.notices = &notifier;
        alert.setNotificationsWanted([] { return true; });
        alert.setSoundPlayer([this](const QString &sound) { sounds << sound; });
    }

    ~Rig()
    {
        alert.closePopups();
        serverSide.unregisterObject(path);
        QDBusConnection::disconnectFromBus(QStringLiteral("server"));
        QDBusConnection::disconnectFromBus(QStringLiteral("program"));
        QDBusConnection::disconnectFromBus(QStringLiteral("other"));
        thread.quit();
        thread.wait();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Waits until the server has taken count notices and the program has heard its answers.
    bool taken(int count)
    {
        return QTest::qWaitFor([&] { return server.notices().size() == count && sounds.size() >= count; }, 5000);
    }

    // Every call the program sent the server before this has been handled by it (calls sent the
    // same way, without waiting, keep their order).
    bool serverSettled()
    {
        QDBusPendingCallWatcher answered(programSide.asyncCall(
            QDBusMessage::createMethodCall(service, path, service, QStringLiteral("GetServerInformation"))));
        return QTest::qWaitFor([&answered] { return answered.isFinished(); }, 5000) && !answered.isError();
    }

    // Sends from the given connection, then waits until the program has handled it.
    bool sendAndSettle(const QDBusConnection &from, const QDBusMessage &message)
    {
        if (!from.send(message))
            return false;
        QDBusPendingCallWatcher echoed(
            from.asyncCall(QDBusMessage::createMethodCall(programSide.baseService(), QStringLiteral("/echo"),
                                                          QString(), QStringLiteral("Ping"))));
        return QTest::qWaitFor([&echoed] { return echoed.isFinished(); }, 5000) && !echoed.isError();
    }
};

} // namespace

class tst_AlertNotifications : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<Reminder>(); }

    // What the server gets: the show as summary, the rest as body with markup characters
    // escaped, Snooze only while the show is ahead, the program's icon, no time-out, resident;
    // the sound is the program's, and no popup is made.
    void noticeCarriesTheAlert()
    {
        Rig rig;
        QVERIFY2(!rig.bus.address.isEmpty(), "dbus-daemon did not start");
        rig.alert.showPopup(show(QStringLiteral("Tom & Jerry <live>"), QStringLiteral("A&B > C")), rig.start);
        rig.alert.showPopup(onAir(), rig.start.addSecs(-8 * 60));
        QVERIFY(rig.taken(2));

        const QList<FakeServer::Notice> notices = rig.server.notices();
        QCOMPARE(notices.size(), 2);
        const FakeServer::Notice &first = notices.at(0);
        QCOMPARE(first.app, QStringLiteral("Showbell"));
        QCOMPARE(first.icon, QStringLiteral("showbell"));
        QCOMPARE(first.summary, QStringLiteral("Tom & Jerry <live>"));
        QCOMPARE(first.body, QStringLiteral("Channel: A&amp;B &gt; C\nStarts: 21:30, in 5 minutes\nDuration: 00:30"));
        QCOMPARE(first.actions, QStringList({"snooze", "Snooze", "dismiss", "Dismiss"}));
        QCOMPARE(first.timeout, 0);
        QCOMPARE(first.hints.value(QStringLiteral("resident")).toBool(), true);
        QCOMPARE(first.hints.value(QStringLiteral("suppress-sound")).toBool(), true);
        QCOMPARE(first.imageSignature, QStringLiteral("(iiibiiay)"));
        QCOMPARE(notices.at(1).body, QStringLiteral("Channel: 7\nStarts: 21:22, started 3 minutes ago\nDuration: 00:30"));
        QCOMPARE(notices.at(1).actions, QStringList({"dismiss", "Dismiss"}));
        QCOMPARE(rig.sounds, QStringList({"bell.oga", "bell.oga"}));
        QVERIFY(!rig.alert.mobjPopups());
    }

    // Snooze from the server puts the alert off for five minutes and takes the resident notice
    // away; Dismiss only takes it away. Signals from another sender on the bus are ignored.
    void actionsFromTheServer()
    {
        Rig rig;
        QVERIFY2(!rig.bus.address.isEmpty(), "dbus-daemon did not start");
        QSignalSpy snoozed(&rig.alert, &ShowAlert::snoozed);
        rig.alert.showPopup(show(QStringLiteral("evening news"), QStringLiteral("7")), rig.start);
        rig.alert.showPopup(onAir(), rig.start.addSecs(-8 * 60));
        QVERIFY(rig.taken(2));
        QVERIFY(rig.alert.hasSnoozable());

        QDBusConnection other = rig.bus.connect(QStringLiteral("other"));
        QVERIFY(rig.sendAndSettle(other, actionSignal(1, QStringLiteral("snooze"))));
        QCOMPARE(snoozed.count(), 0);
        // The on-air notice has no Snooze, whatever the server says.
        QVERIFY(rig.sendAndSettle(rig.serverSide, actionSignal(2, QStringLiteral("snooze"))));
        QCOMPARE(snoozed.count(), 0);

        QVERIFY(rig.sendAndSettle(rig.serverSide, actionSignal(1, QStringLiteral("snooze"))));
        QCOMPARE(snoozed.count(), 1);
        QCOMPARE(snoozed.at(0).at(0).value<Reminder>().showName, QStringLiteral("evening news"));
        QCOMPARE(snoozed.at(0).at(1).toDateTime(), rig.start);
        QCOMPARE(snoozed.at(0).at(2).toInt(), 5);
        QVERIFY(!rig.alert.hasSnoozable());
        QVERIFY(QTest::qWaitFor([&rig] { return rig.server.closed() == QList<uint>{1}; }, 5000));

        QVERIFY(rig.sendAndSettle(rig.serverSide, actionSignal(2, QStringLiteral("dismiss"))));
        QVERIFY(QTest::qWaitFor([&rig] { return rig.server.closed() == QList<uint>({1, 2}); }, 5000));
        QCOMPARE(snoozed.count(), 1);
    }

    // While a notice is open its words follow the clock: sent again in place of it (its id as
    // replaces_id) when they change, without Snooze once the show has started, and no more once
    // the server said it closed, or once the show has ended.
    void noticeWordsFollowTheClock()
    {
        Rig rig;
        QVERIFY2(!rig.bus.address.isEmpty(), "dbus-daemon did not start");
        rig.alert.showPopup(show(QStringLiteral("evening news"), QStringLiteral("7")), rig.start);
        rig.alert.showPopup(onAir(), rig.start.addSecs(-8 * 60));
        QVERIFY(rig.taken(2));
        const auto at = [&rig](const QTime &time) { rig.alert.followClock(QDateTime(rig.start.date(), time)); };
        const auto sent = [&rig](qsizetype from) {
            QStringList words;
            const QList<FakeServer::Notice> notices = rig.server.notices();
            for (qsizetype n = from; n < notices.size(); ++n) {
                words << QStringLiteral("%1 %2%3").arg(notices.at(n).replaces).arg(notices.at(n).body.section('\n', 1, 1),
                                                       notices.at(n).actions.contains(QStringLiteral("snooze")) ? "+" : "");
            }
            words.sort(); // by id: notices are sent again in no set order
            return words;
        };
        at(QTime(21, 25, 40)); // the words of 21:25 still hold
        QVERIFY(rig.serverSettled());
        QCOMPARE(sent(2), QStringList());
        at(QTime(21, 27, 0));
        QVERIFY(rig.serverSettled());
        QCOMPARE(sent(2), (QStringList{"1 Starts: 21:30, in 3 minutes+", "2 Starts: 21:22, started 5 minutes ago"}));
        QVERIFY(rig.alert.hasSnoozable());
        at(QTime(21, 30, 5));
        QVERIFY(rig.serverSettled());
        QCOMPARE(sent(4), (QStringList{"1 Starts: 21:30, starting now", "2 Starts: 21:22, started 8 minutes ago"}));
        QVERIFY(!rig.alert.hasSnoozable());

        // The server closes the first notice; the on-air show ends at 21:52.
        QVERIFY(rig.sendAndSettle(rig.serverSide, QDBusMessage::createSignal(path, service, QStringLiteral("NotificationClosed"))
                                                      << 1U << 2U));
        at(QTime(21, 51, 0));
        QVERIFY(rig.serverSettled());
        QCOMPARE(sent(6), QStringList{"2 Starts: 21:22, started 29 minutes ago"});
        at(QTime(21, 52, 0));
        QVERIFY(rig.serverSettled());
        QCOMPARE(sent(7), QStringList());
        QCOMPARE(rig.sounds.size(), 2); // words sent again play no sound
    }

    // The tray's "Snooze all" reaches notices as it reaches popups.
    void snoozeAllReachesNotices()
    {
        Rig rig;
        QVERIFY2(!rig.bus.address.isEmpty(), "dbus-daemon did not start");
        QSignalSpy snoozed(&rig.alert, &ShowAlert::snoozed);
        rig.alert.showPopup(show(QStringLiteral("evening news"), QStringLiteral("7")), rig.start);
        QVERIFY(rig.taken(1));
        QVERIFY(rig.alert.snoozeAll(5));
        QCOMPARE(snoozed.count(), 1);
        QVERIFY(QTest::qWaitFor([&rig] { return rig.server.closed() == QList<uint>{1}; }, 5000));
        QVERIFY(!rig.alert.snoozeAll(5));
    }

    // No server on the bus, or one that never answers: the window never waits, and within about
    // a second the alert is a popup at the corner after all, with its sound.
    void popupWhenNoServerAnswers_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::newRow("no server") << false;
        QTest::newRow("server never answers") << true;
    }

    void popupWhenNoServerAnswers()
    {
        QFETCH(bool, registered);
        Rig rig(registered);
        QVERIFY2(!rig.bus.address.isEmpty(), "dbus-daemon did not start");
        rig.server.silent = true;
        QElapsedTimer timer;
        timer.start();
        for (int n = 0; n < 10; ++n)
            rig.alert.showPopup(show(QStringLiteral("show %1").arg(n), QStringLiteral("7")), rig.start);
        // Waiting on the server, ten alerts would take ten seconds.
        QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(QTest::qWaitFor([&rig] { return rig.alert.mobjPopups() && rig.alert.mobjPopups()->Count() == 10; }, 5000));
        const qint64 waited = timer.elapsed();
        // A server that is there gets its second.
        if (registered)
            QVERIFY2(waited >= 900, qPrintable(QString::number(waited)));
        for (int n = 0; n < 5; ++n) {
            rig.ticks.now += 30;
            rig.timers.tick();
        }
        QVERIFY(rig.alert.hasSnoozable());
        QVERIFY(rig.sounds.contains(QStringLiteral("bell.oga")));
    }

    // A server that answers within its second keeps the alert; one that answers later loses it to
    // a popup. The window goes on meanwhile.
    void slowServer_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<bool>("popup");
        QTest::newRow("answers in 0.3 s") << 300 << false;
        QTest::newRow("answers in 1.6 s") << 1600 << true;
    }

    void slowServer()
    {
        QFETCH(int, delayMs);
        QFETCH(bool, popup);
        Rig rig;
        QVERIFY2(!rig.bus.address.isEmpty(), "dbus-daemon did not start");
        rig.server.delayMs = delayMs;
        QElapsedTimer timer;
        timer.start();
        rig.alert.showPopup(show(QStringLiteral("evening news"), QStringLiteral("7")), rig.start);
        QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(QTest::qWaitFor([&rig] { return !rig.server.notices().isEmpty(); }, 5000));
        QTest::qWait(delayMs + 300); // past the server's answer and the program's second
        QCOMPARE(rig.alert.mobjPopups() != nullptr && rig.alert.mobjPopups()->Count() == 1, popup);
        if (!popup)
            QCOMPARE(rig.sounds, QStringList{"bell.oga"}); // the notice's, played when it was taken
    }

    // The server takes three alerts and leaves the bus before they were closed: each becomes a
    // popup, the one whose show is ahead still with Snooze.
    void serverThatLeavesHandsItsNoticesBack()
    {
        Rig rig;
        QVERIFY2(!rig.bus.address.isEmpty(), "dbus-daemon did not start");
        rig.alert.showPopup(show(QStringLiteral("evening news"), QStringLiteral("7")), rig.start);
        rig.alert.showPopup(show(QStringLiteral("weather"), QStringLiteral("7")), rig.start);
        rig.alert.showPopup(onAir(), rig.start.addSecs(-8 * 60));
        QVERIFY(rig.taken(3));
        QVERIFY(!rig.alert.mobjPopups());
        // The server gives up its name, as it does when it exits (the rig keeps its connection).
        QVERIFY(rig.serverSide.unregisterService(service));
        QVERIFY(QTest::qWaitFor([&rig] { return rig.alert.mobjPopups() && rig.alert.mobjPopups()->Count() == 3; }, 5000));
        QStringList captions;
        for (int n = 1; n <= 3; ++n)
            captions << rig.alert.mobjPopups()->Item(n)->Caption + (rig.alert.mobjPopups()->Item(n)->Snoozable ? "+" : "");
        captions.sort();
        QCOMPARE(captions, (QStringList{"evening news+", "late film", "weather+"}));
    }
};

QTEST_MAIN(tst_AlertNotifications)
#include "tst_AlertNotifications.moc"
