// SPDX-License-Identifier: GPL-3.0-or-later
// Where the one-instance lock lives, and that it keeps a second instance out.
#include "platform/core/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

class tst_InstanceLock : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;

    QString folder(const QString &name, QFileDevice::Permissions permissions)
    {
        const QString path = m_home.filePath(name);
        QDir().mkpath(path);
        QFile::setPermissions(path, permissions);
        return path;
    }

private slots:
    void init() { qputenv("XDG_CACHE_HOME", m_home.filePath(QStringLiteral("cache")).toUtf8()); }

    // The runtime folder when the session gives a private one; otherwise the user's own cache
    // folder, never a name under /tmp that another user could create first.
    void livesInAPlaceOfTheUsersOwn_data()
    {
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<bool>("inRuntime");
        const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        QTest::newRow("private runtime folder") << folder(QStringLiteral("run"), owner) << true;
        QTest::newRow("no runtime folder") << QString() << false;
        QTest::newRow("runtime folder others can enter")
            << folder(QStringLiteral("open"), owner | QFileDevice::ReadOther | QFileDevice::ExeOther) << false;
        QTest::newRow("runtime folder missing") << m_home.filePath(QStringLiteral("gone")) << false;
    }

    void livesInAPlaceOfTheUsersOwn()
    {
        QFETCH(QString, runtime);
        QFETCH(bool, inRuntime);
        if (runtime.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());

        InstanceLock first;
        const QString expectedFolder = inRuntime ? runtime : m_home.filePath(QStringLiteral("cache/Showbell"));
        QCOMPARE(QFileInfo(first.fileName()).absolutePath(), expectedFolder);
        if (!inRuntime)
            QCOMPARE(QFile::permissions(expectedFolder) & 0x0077, QFileDevice::Permissions());

        QVERIFY(first.tryLock());
        InstanceLock second;
        QCOMPARE(second.fileName(), first.fileName());
        QVERIFY(!second.tryLock());
    }

    // The lock is the holder's for as long as it runs, and free the moment it ends, however it
    // ends: a file left behind by a program that was killed does not keep the next start out.
    void endsWithItsHolder()
    {
        qputenv("XDG_RUNTIME_DIR", folder(QStringLiteral("holder"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                         | QFileDevice::ExeOwner)
                                       .toUtf8());
        InstanceLock probe;
        QFile left(probe.fileName());
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.write("12345\nShowbell\nsomehost\n");
        left.close();

        const QByteArray path = QFile::encodeName(probe.fileName());
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t holder = ::fork();
        if (holder == 0) {
            const int fd = ::open(path.constData(), O_RDWR);
            const char taken = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
            (void)!::write(ready[1], &taken, 1);
            ::pause();
            ::_exit(0);
        }
        char taken = 0;
        QCOMPARE(::read(ready[0], &taken, 1), 1);
        QCOMPARE(taken, 'y');
        QVERIFY(!probe.tryLock());

        ::kill(holder, SIGKILL);
        ::waitpid(holder, nullptr, 0);
        ::close(ready[0]);
        ::close(ready[1]);
        QVERIFY(probe.tryLock());
    }
};

QTEST_MAIN(tst_InstanceLock)
#include "tst_InstanceLock.moc"
