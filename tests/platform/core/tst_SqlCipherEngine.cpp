// SPDX-License-Identifier: GPL-3.0-or-later
// The encrypted database engine is loaded at the first database, not with the program, and it
// keeps to its own code even when a plain SQLite library is already in the process.
#include "platform/core/SqlCipherDatabase.h"
#include "platform/core/SqlCipherError.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <dlfcn.h>

class tst_SqlCipherEngine : public QObject
{
    Q_OBJECT

    static bool mapped(const char *library)
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(!mapped("libsqlcipher"));
        QVERIFY(!mapped("libcrypto"));
        // As a plugin may do before the first database is opened.
        QVERIFY2(dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_GLOBAL), dlerror());
    }

    void encryptsWithItsOwnCodeBesideAPlainSqlite()
    {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("the sanitizers' runtime cannot keep the engine apart from a plain SQLite");
#endif
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("engine.dat"));
        {
            SqlCipherDatabase db(path, QStringLiteral("right key"), SqlCipherDatabase::Mode::CreateFile);
            db.execute(QStringLiteral("CREATE TABLE t(v TEXT); INSERT INTO t VALUES('kept')"));
        }
        QVERIFY(mapped("libsqlcipher"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(!file.read(16).startsWith("SQLite format 3"), "the file was written unencrypted");

        SqlCipherDatabase reopened(path, QStringLiteral("right key"), SqlCipherDatabase::Mode::ExistingFile);
        reopened.verifyKey();
        SqlCipherStatement read = reopened.prepare(QStringLiteral("SELECT v FROM t"));
        QVERIFY(read.step());
        QCOMPARE(read.text(0), QStringLiteral("kept"));

        SqlCipherDatabase wrong(path, QStringLiteral("wrong key"), SqlCipherDatabase::Mode::ExistingFile);
        try {
            wrong.verifyKey();
            QFAIL("a wrong key opened the file");
        } catch (const SqlCipherError &error) {
            QVERIFY(error.isNotADatabase());
        }
    }
};

QTEST_GUILESS_MAIN(tst_SqlCipherEngine)
#include "tst_SqlCipherEngine.moc"
