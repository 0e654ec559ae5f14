// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsPanel.h"
#include "platform/core/SettingsStore.h"
#include "store/ReminderStore.h"
#include "support/FakeClock.h"
#include "support/MessageBoxRecorder.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The settings key under which the database key is stored; openAsAtStart reads it back through
// SettingsStore::readings.
const QString kPassword = QStringLiteral("DatabasePassword");

// Returns the whole file, or an empty array when it can't be opened, so a missing file compares as
// empty.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the sqlcipher tool lists of tblWeekly's names when given the key as a user types it.
QByteArray readWithTool(const QString &database, const QByteArray &key)
{
    QProcess tool;
    // In batch mode the tool reads its commands from standard input, which the next lines write
    // and then close.
    tool.start(QStandardPaths::findExecutable(QStringLiteral("sqlcipher")), {QStringLiteral("-batch"), database});
    QByteArray quoted = key;
    quoted.replace('\'', "''");
    tool.write("PRAGMA key='" + quoted + "';\nSELECT ShowName FROM tblWeekly;\n");
    tool.closeWriteChannel();
    // Waits at most ten seconds. If the key is wrong, no rows reach standard output, so the result
    // is empty.
    tool.waitForFinished(10000);
    // Trimming drops the trailing newline, so a single row compares equal to the bare show name.
    return tool.readAllStandardOutput().trimmed();
}
} // namespace

// The key in Showbell.conf is what the user wrote after "DatabasePassword=", and it stays so
// while Showbell stores its other settings: the file opens with the sqlcipher tool and that key.
class tst_databaseKey : public QObject
{
    Q_OBJECT

private:
    // Holds both the database and the config folder for the whole run; initTestCase points
    // XDG_CONFIG_HOME inside it.
    QTemporaryDir m_dir;
    FakeClock m_clock;

    QString database() const { return m_dir.filePath(QStringLiteral("Showbell.dat")); }

    // Writes the settings line by hand rather than through SettingsStore, so the file holds
    // exactly the bytes a user would type after the equals sign.
    void writeSettings(const QByteArray &password)
    {
        QDir().mkpath(QFileInfo(SettingsStore::filePath()).absolutePath());
        QFile file(SettingsStore::filePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Settings]\nDatabasePassword=" + password + "\n");
    }

    std::unique_ptr<ReminderStore> openAsAtStart()
    {
        return ReminderStore::open(database(), SettingsStore::readings(kPassword, QStringLiteral("qerdamp")), m_clock);
    }

private slots:
    void initTestCase()
    {
        // Set before the first settings access, so SettingsStore::filePath lands in the temporary
        // folder.
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toUtf8());
        if (QStandardPaths::findExecutable(QStringLiteral("sqlcipher")).isEmpty())
            QSKIP("the sqlcipher tool is not installed (scripts/install-deps.sh installs it)");
    }

    void init()
    {
        // Each row starts with no database and no settings file, so no earlier row's key or file
        // can carry over.
        QFile::remove(database());
        QFile::remove(SettingsStore::filePath());
    }

    // Keys with characters that mean something in settings files or SQL strings, plus non-ASCII
    // text and leading and trailing blanks.
    void keyAsWritten_opensTheFile_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::newRow("semicolon") << QByteArray("abc;def");
        QTest::newRow("comma") << QByteArray("my,secret");
        QTest::newRow("backslash") << QByteArray("back\\slash");
        QTest::newRow("quotes") << QByteArray("it's \"quoted\"");
        QTest::newRow("non-ASCII") << QByteArray("Passwört ключ 密码");
        QTest::newRow("blanks") << QByteArray("  two  blanks ");
        QTest::newRow("equals, hash, percent") << QByteArray("a=b#c%41");
    }
    void keyAsWritten_opensTheFile()
    {
        QFETCH(QByteArray, password);
        writeSettings(password);
        const QByteArray settingsBefore = fileBytes(SettingsStore::filePath());
        // Inserting a row makes the store create the file, keyed with the password exactly as read
        // from the settings.
        openAsAtStart()->insertDaily({QStringLiteral("Tool"), QString(), QTime(0, 30), QTime(20, 0), 5, QString()}, 0);

        MessageBoxRecorder boxes;
        SettingsPanel panel;
        // Each click makes the panel store a setting, rewriting the settings file while the
        // password line must survive unchanged.
        panel.findChild<QCheckBox *>(QStringLiteral("chkSettingsMinimizeTray"))->click();
        panel.findChild<QCheckBox *>(QStringLiteral("chkSettingsScreenSaverOff"))->click();
        QVERIFY(boxes.shown().isEmpty());

        // The new settings are appended in click order after the untouched password line.
        QCOMPARE(fileBytes(SettingsStore::filePath()), settingsBefore + "MinimizeOnStart=1\nKillScreenSaver=1\n");
        QCOMPARE(readWithTool(database(), password), QByteArray("Tool"));
        QCOMPARE(openAsAtStart()->allWeekly().size(), 1);
    }

    // A file keyed by an earlier version (which read "abc;def" as "abc") still opens, and keeps
    // its key: nothing is re-keyed behind the user's back.
    void earlierVersionsFile_opensAndKeepsItsKey()
    {
        // The file is created with "abc" as its key, while the settings say "abc;def".
        writeSettings("abc;def");
        // The store is opened here with "abc" directly; it is not kept, and only the file it
        // leaves matters.
        ReminderStore::open(database(), QStringLiteral("abc"), m_clock);
        openAsAtStart()->insertDaily({QStringLiteral("Old"), QString(), QTime(0, 30), QTime(20, 0), 5, QString()}, 0);
        QCOMPARE(readWithTool(database(), "abc"), QByteArray("Old"));
        // The full settings text doesn't open the file, so the store didn't re-key it on opening.
        QVERIFY(readWithTool(database(), "abc;def").isEmpty());
    }
};

QTEST_MAIN(tst_databaseKey)
#include "tst_databaseKey.moc"
