// SPDX-License-Identifier: GPL-3.0-or-later
// Where the one-instance lock lives, and that it keeps a second instance out.
#include "platform/core/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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
};

QTEST_MAIN(tst_InstanceLock)
#include "tst_InstanceLock.moc"
