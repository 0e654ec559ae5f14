// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/DataPaths.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

// Without a runtime folder from the session, the one Qt hands out is in Showbell's cache,
// private, and never under /tmp; one the session set is kept.
class tst_DataPaths : public QObject
{
    Q_OBJECT

private slots:
    void runtimeFolderIsPrivateAndInTheCache()
    {
        QTemporaryDir home;
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
        qunsetenv("XDG_RUNTIME_DIR");
        DataPaths::provideRuntimeFolder();
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        QVERIFY2(runtime.startsWith(home.filePath(QStringLiteral("cache/Showbell/runtime-"))), qPrintable(runtime));
        struct stat info{};
        QCOMPARE(::stat(QFile::encodeName(runtime).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0700u);

        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
        DataPaths::provideRuntimeFolder();
        QCOMPARE(qEnvironmentVariable("XDG_RUNTIME_DIR"), home.path());
    }
};

QTEST_GUILESS_MAIN(tst_DataPaths)
#include "tst_DataPaths.moc"
