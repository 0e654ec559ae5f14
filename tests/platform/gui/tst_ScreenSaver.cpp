// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/ScreenSaverBus.h"
#include "platform/gui/ScreenSaverCommand.h"
#include "support/PrivateBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

// A screen-saver service on its own thread, so that the test's blocking calls reach it. It
// answers GetActive as told, writes down every other call, and can be told to never answer.
class FakeService : public QDBusVirtualObject
{
public:
    // What GetActive answers with.
    bool active = false;
    // When set, every message is claimed but never answered, so callers see only their timeout.
    bool silent = false;

    // Returns a copy under the lock, because handleMessage appends from the service thread.
    QStringList calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }

    // Empty introspection data.
    QString introspect(const QString &) const override { return {}; }

    // Returns true for every message at the registered path, so the bus never sends an
    // unknown-method error of its own.
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (silent)
            return true;
        QStringList arguments;
        for (const QVariant &argument : message.arguments())
            arguments << argument.toString();
        // GetActive is not logged, so calls holds only the actions, such as
        // "org.gnome.ScreenSaver.SetActive(false)", where the boolean argument turns into "false".
        if (message.member() != QLatin1String("GetActive")) {
            QMutexLocker lock(&m_mutex);
            m_calls << message.interface() + QLatin1Char('.') + message.member() + QLatin1Char('(')
                           + arguments.join(QLatin1Char(',')) + QLatin1Char(')');
        }
        // GetActive answers with the active flag; every other method gets an empty reply.
        const QVariantList reply = message.member() == QLatin1String("GetActive") ? QVariantList{active} : QVariantList{};
        connection.send(message.createReply(reply));
        return true;
    }

private:
    // Mutable, so that the const calls can lock it.
    mutable QMutex m_mutex;
    QStringList m_calls;
};

} // namespace

class tst_ScreenSaver : public QObject
{
    Q_OBJECT

private slots:
    void busServices_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QStringList>("stopCalls");
        // Each row names the service, the object path it is registered on, what GetActive answers,
        // and the calls expected when the saver is stopped.
        const QString fd = QStringLiteral("org.freedesktop.ScreenSaver");
        const QString gnome = QStringLiteral("org.gnome.ScreenSaver");
        QTest::newRow("freedesktop, active")
            << fd << "/org/freedesktop/ScreenSaver" << true << QStringList{fd + ".SimulateUserActivity()"};
        QTest::newRow("freedesktop on its old path") << fd << "/ScreenSaver" << true
                                                     << QStringList{fd + ".SimulateUserActivity()"};
        // An idle saver is not stopped, so no call is expected at all.
        QTest::newRow("freedesktop, idle") << fd << "/org/freedesktop/ScreenSaver" << false << QStringList{};
        QTest::newRow("gnome, active") << gnome << "/org/gnome/ScreenSaver" << true << QStringList{gnome + ".SetActive(false)"};
        QTest::newRow("mate, active") << "org.mate.ScreenSaver" << "/org/mate/ScreenSaver" << true
                                      << QStringList{"org.mate.ScreenSaver.SetActive(false)"};
    }

    void busServices()
    {
        QFETCH(QString, service);
        QFETCH(QString, path);
        QFETCH(bool, active);
        QFETCH(QStringList, stopCalls);
        PrivateBus bus;
        // PrivateBus starts its own dbus-daemon; an empty address means it did not start.
        QVERIFY2(!bus.address.isEmpty(), "dbus-daemon did not start");

        QThread thread;
        FakeService fake;
        fake.active = active;
        fake.moveToThread(&thread);
        thread.start();
        QDBusConnection serviceSide = bus.connect(QStringLiteral("service"));
        QVERIFY(serviceSide.registerVirtualObject(path, &fake));
        QVERIFY(serviceSide.registerService(service));

        QDBusConnection client = bus.connect(QStringLiteral("client"));
        ScreenSaverBus screenSaver(client);
        // isRunning follows the GetActive answer, and setRunning(false) returns that same answer,
        // here true only after a stop was sent.
        QCOMPARE(screenSaver.isRunning(), active);
        QCOMPARE(screenSaver.setRunning(false), active);
        QCOMPARE(fake.calls(), stopCalls);

        // The object is unregistered and both connections closed before the thread stops and the
        // fake goes out of scope.
        serviceSide.unregisterObject(path);
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        thread.quit();
        thread.wait();
    }

    void busWithoutAnswerIsNotRunning()
    {
        PrivateBus bus;
        QVERIFY2(!bus.address.isEmpty(), "dbus-daemon did not start");
        QThread thread;
        FakeService hung;
        hung.active = true;
        hung.silent = true;
        hung.moveToThread(&thread);
        thread.start();
        QDBusConnection client = bus.connect(QStringLiteral("client"));
        QElapsedTimer timer;
        timer.start();
        // 300 ms is the call timeout; no service is registered yet, so the call fails without
        // waiting for it.
        QVERIFY(!ScreenSaverBus(client, 300).isRunning()); // nobody there
        QVERIFY(timer.elapsed() < 1000);

        QDBusConnection serviceSide = bus.connect(QStringLiteral("service"));
        QVERIFY(serviceSide.registerVirtualObject(QStringLiteral("/org/gnome/ScreenSaver"), &hung));
        QVERIFY(serviceSide.registerService(QStringLiteral("org.gnome.ScreenSaver")));
        timer.restart();
        // The service is now registered but silent, so the call waits for its timeout before
        // reporting that nothing is running.
        QVERIFY(!ScreenSaverBus(client, 300).isRunning()); // there, but never answers
        QVERIFY(timer.elapsed() < 1500);

        serviceSide.unregisterObject(QStringLiteral("/org/gnome/ScreenSaver"));
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        thread.quit();
        thread.wait();
    }

    void commandProgram_data()
    {
        // The script runs after a first line that appends the program's arguments to the log.
        QTest::addColumn<QString>("script"); // body of a stand-in for the command program
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("stopTaken");
        QTest::newRow("blanked") << "echo 'XScreenSaver 6.06: screen blanked since Mon Dec 14 21:00:00 2026'" << true << true;
        QTest::newRow("locked") << "echo 'XScreenSaver 6.06: screen locked since Mon Dec 14 21:00:00 2026'" << true << true;
        // Blanked and locked count as running; non-blanked does not, yet the stop command still
        // succeeds.
        QTest::newRow("non-blanked") << "echo 'XScreenSaver 6.06: screen non-blanked since Mon Dec 14'" << false << true;
        // An exit status of 255 makes both the query and the stop fail.
        QTest::newRow("daemon not running") << "echo 'no screensaver is running on display :0' >&2; exit 255" << false
                                            << false;
        // A program that never ends must be cut off at the 300 ms timeout each time.
        QTest::newRow("hangs") << "exec sleep 30" << false << false;
    }

    void commandProgram()
    {
        QFETCH(QString, script);
        QFETCH(bool, running);
        QFETCH(bool, stopTaken);
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("saver-command"));
        const QString log = dir.filePath(QStringLiteral("arguments"));
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each run appends its arguments as one line to the log, then runs the row's script.
        file.write(QStringLiteral("#!/bin/sh\necho \"$@\" >> '%1'\n%2\n").arg(log, script).toUtf8());
        file.close();
        // Only the owner may read, write and run the program.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        // Each call waits at most 300 ms, so even the hanging row, which runs twice, stays under
        // 2500 ms.
        ScreenSaverCommand command(program, 300);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(command.isRunning(), running);
        QCOMPARE(command.setRunning(false), stopTaken);
        QVERIFY(timer.elapsed() < 2500);
        QFile arguments(log);
        QVERIFY(arguments.open(QIODevice::ReadOnly));
        // The query passes "-time" and the stop "-deactivate", each once and in that order,
        // whatever the program answered or whether it hung.
        QCOMPARE(QString::fromUtf8(arguments.readAll()), QStringLiteral("-time\n-deactivate\n"));
    }

    void commandNotInstalled()
    {
        // A missing program makes both the query and the stop report false.
        ScreenSaverCommand command(QStringLiteral("/nonexistent/saver-command"));
        QVERIFY(!command.isRunning());
        QVERIFY(!command.setRunning(false));
    }
};

QTEST_GUILESS_MAIN(tst_ScreenSaver)
#include "tst_ScreenSaver.moc"
