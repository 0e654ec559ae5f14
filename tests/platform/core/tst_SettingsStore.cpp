// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, which is what the "no file" case relies on only
    // indirectly, since setValue always creates the file there.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Creates the missing parent folders first, because init leaves only the bare config folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Key of the database password line in the [Settings] section.
const QString kPassword = QStringLiteral("DatabasePassword");
// Default handed to readings; it comes back whenever no password line is found.
const QString kDefault = QStringLiteral("qerdamp");
} // namespace

class tst_SettingsStore : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_config;

private slots:
    void init()
    {
        // The settings file path follows XDG_CONFIG_HOME, so every test works inside this
        // temporary folder.
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        QDir(m_config.path()).removeRecursively();
        QDir().mkpath(m_config.path());
    }

    // The key is the text after "DatabasePassword=", whatever it holds; the reading of earlier
    // versions comes second. Storing the other settings leaves the line, and every other line
    // the user wrote, byte for byte.
    void passwordLine_isReadLiterallyAndKeptByteForByte_data()
    {
        QTest::addColumn<QByteArray>("written");
        // The first reading is the literal text; a second one, present only when it differs, is
        // how an earlier version read the line.
        QTest::addColumn<QStringList>("readings");
        QTest::newRow("plain") << QByteArray("s3cret") << QStringList{"s3cret"};
        // The earlier reading cuts the value at the semicolon, so "abc;def" becomes "abc".
        QTest::newRow("semicolon") << QByteArray("abc;def") << QStringList{"abc;def", "abc"};
        // An unquoted comma made the earlier reader take a list, which reads as empty text.
        QTest::newRow("comma") << QByteArray("my,secret") << QStringList{"my,secret", ""};
        // The earlier reading treats the backslash as an escape and drops it, turning "back\slash"
        // into "backlash".
        QTest::newRow("backslash") << QByteArray("back\\slash") << QStringList{"back\\slash", "backlash"};
        QTest::newRow("quotes") << QByteArray("\"quoted\" pass") << QStringList{"\"quoted\" pass", "quotedpass"};
        QTest::newRow("non-ASCII") << QByteArray("Passwört ключ 密码") << QStringList{"Passwört ключ 密码"};
        // The earlier reading trims blanks at both ends but keeps the two inside.
        QTest::newRow("blanks around") << QByteArray("  two  spaces ") << QStringList{"  two  spaces ", "two  spaces"};
        QTest::newRow("equals, hash, percent, tab") << QByteArray("a=b#c%41\td") << QStringList{"a=b#c%41\td"};
        // A final backslash joined the next line in the earlier reading, so the tail's
        // "KillScreenSaver=0" ends up inside the value.
        QTest::newRow("backslash at the end") << QByteArray("ends\\") << QStringList{"ends\\", "endsKillScreenSaver=0"};
        QTest::newRow("empty") << QByteArray() << QStringList{""};
    }
    void passwordLine_isReadLiterallyAndKeptByteForByte()
    {
        QFETCH(QByteArray, written);
        QFETCH(QStringList, readings);
        // The head holds a hand-written comment and a spaced line with an inline note, both of
        // which must survive the rewrites byte for byte.
        const QByteArray head = "# Showbell, edited by hand\n[General]\nfoo = bar ; note\n\n[Settings]\nDatabasePassword=";
        const QByteArray tail = "\nKillScreenSaver=0\n\n[Other]\nx=\"1\"\n";
        writeFile(SettingsStore::filePath(), head + written + tail);
        QCOMPARE(SettingsStore::readings(kPassword, kDefault), readings);

        QVERIFY(SettingsStore::setValue(QStringLiteral("MinimizeOnStart"), QStringLiteral("1")));
        QVERIFY(SettingsStore::setValue(QStringLiteral("KillScreenSaver"), QStringLiteral("1")));

        // KillScreenSaver is rewritten in place to 1, and MinimizeOnStart, which was missing, goes
        // at the end of the [Settings] section before its blank line, not at the end of the file.
        QCOMPARE(fileBytes(SettingsStore::filePath()),
                 head + written + "\nKillScreenSaver=1\nMinimizeOnStart=1\n\n[Other]\nx=\"1\"\n");
        // literalValue returns the raw text of the line even where the earlier reading differs.
        QCOMPARE(SettingsStore::literalValue(kPassword), QString::fromUtf8(written));
        QCOMPARE(SettingsStore::value(QStringLiteral("MinimizeOnStart")), QStringLiteral("1"));
    }

    // A reader of the section reads both parts of a section given twice, so the key written
    // under a second [Settings] header is the key, not the default.
    void keyInASecondSection_isFound()
    {
        // The password under [Other] must not count; only the one under the second [Settings]
        // header is the key.
        writeFile(SettingsStore::filePath(), "[Settings]\nKillScreenSaver=1\n\n[Other]\nDatabasePassword=no\n"
                                             "[Settings]\nDatabasePassword=k3y\n");
        QCOMPARE(SettingsStore::readings(kPassword, kDefault).first(), QStringLiteral("k3y"));
        QCOMPARE(SettingsStore::value(QStringLiteral("KillScreenSaver")), QStringLiteral("1"));
    }

    void missingLineOrFile_readsTheDefault()
    {
        // init has removed the file, so this first reading comes from no file at all.
        QCOMPARE(SettingsStore::readings(kPassword, kDefault), QStringList{kDefault});
        writeFile(SettingsStore::filePath(), "[Other]\nDatabasePassword=elsewhere\n");
        QCOMPARE(SettingsStore::readings(kPassword, kDefault), QStringList{kDefault});
        QCOMPARE(SettingsStore::value(QStringLiteral("MinimizeOnStart"), QStringLiteral("none")), QStringLiteral("none"));
    }

    void storing_touchesOnlyItsOwnLine_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after"); // once MinimizeOnStart=1 is stored
        QTest::newRow("no file") << QByteArray() << QByteArray("[Settings]\nMinimizeOnStart=1\n");
        // The missing final newline is added, then a blank line separates the new [Settings]
        // section from the last one.
        QTest::newRow("no section, no final newline")
            << QByteArray("[General]\na=1") << QByteArray("[General]\na=1\n\n[Settings]\nMinimizeOnStart=1\n");
        // The spaced "MinimizeOnStart = 0" is still found and becomes "MinimizeOnStart=1"; the
        // three trailing newlines stay.
        QTest::newRow("value replaced in place, blanks after it kept")
            << QByteArray("[Settings]\nMinimizeOnStart = 0\nDatabasePassword=x\n\n\n")
            << QByteArray("[Settings]\nMinimizeOnStart=1\nDatabasePassword=x\n\n\n");
        // Only the last of the two lines is replaced, since the last one is the one that counts
        // when reading.
        QTest::newRow("given twice: the last counts")
            << QByteArray("[Settings]\nMinimizeOnStart=1\nMinimizeOnStart=0\n")
            << QByteArray("[Settings]\nMinimizeOnStart=1\nMinimizeOnStart=1\n");
        QTest::newRow("section given twice: the line in the second")
            << QByteArray("[Settings]\nA=1\n[Other]\nMinimizeOnStart=5\n[Settings]\nMinimizeOnStart=0\n")
            << QByteArray("[Settings]\nA=1\n[Other]\nMinimizeOnStart=5\n[Settings]\nMinimizeOnStart=1\n");
        // A new line copies the file's CRLF line ends.
        QTest::newRow("Windows line ends")
            << QByteArray("[Settings]\r\nDatabasePassword=a;b\r\n") << QByteArray("[Settings]\r\nDatabasePassword=a;b\r\nMinimizeOnStart=1\r\n");
        // The file still lacks its final newline afterwards, which shows it was not rewritten.
        QTest::newRow("same value: file not rewritten")
            << QByteArray("[Settings]\nMinimizeOnStart=1") << QByteArray("[Settings]\nMinimizeOnStart=1");
    }
    void storing_touchesOnlyItsOwnLine()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        // An empty before means no file at all, so nothing is written.
        if (!before.isEmpty())
            writeFile(SettingsStore::filePath(), before);
        QVERIFY(SettingsStore::setValue(QStringLiteral("MinimizeOnStart"), QStringLiteral("1")));
        QCOMPARE(fileBytes(SettingsStore::filePath()), after);
        QCOMPARE(SettingsStore::value(QStringLiteral("MinimizeOnStart")), QStringLiteral("1"));
    }

    void settingThatCannotBeStored_saysSo()
    {
        // The settings folder's name is taken by a plain file.
        writeFile(m_config.filePath(QStringLiteral("Showbell")), "not a folder");
        // The Showbell folder cannot be created where a plain file has the name, so the store
        // reports failure.
        QVERIFY(!SettingsStore::setValue(QStringLiteral("MinimizeOnStart"), QStringLiteral("1")));
        QDir(m_config.path()).removeRecursively();
        // A value with a line break would add a second line to the file, here a fake password
        // line, so it is refused and no file is created.
        QVERIFY(!SettingsStore::setValue(QStringLiteral("MinimizeOnStart"), QStringLiteral("1\nDatabasePassword=x")));
        QVERIFY(!QFile::exists(SettingsStore::filePath()));
    }
};

QTEST_GUILESS_MAIN(tst_SettingsStore)
#include "tst_SettingsStore.moc"
