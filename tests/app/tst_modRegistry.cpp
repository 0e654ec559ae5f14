// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/modRegistry.h"
#include "platform/core/Autostart.h"
#include "platform/core/RegistryIniFile.h"
#include "platform/core/RegistryKey.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using modRegistry::HKEY_CURRENT_USER;

namespace {
// Values under this key are kept as log-on entry files in the autostart folder rather than in the
// INI file, so rows and tests compare the key against this text to know which store they touch.
const QString kRun = QString::fromLatin1(modRegistry::RunKeyPath);

// Creates the parent folders first so a write into a fresh scratch config folder can succeed; a
// failed open is recorded as a test failure and the file is left unwritten.
void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A file that cannot be opened reads as an empty array, so a store that was never written compares
// equal to an empty snapshot.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Every slot starts from an empty store because init clears both the INI file and the autostart
// folder.
class tst_modRegistry : public QObject
{
    Q_OBJECT

private slots:
    // Qt runs this before each test function and before each data row, so a value written by one
    // row, such as "v" from a string row, can never be read by the next.
    void init()
    {
        QFile::remove(RegistryIniFile::defaultPath());
        QDir(Autostart::folder()).removeRecursively();
    }

    // Expected text is what GetRegValue returns; an empty string means the value counts as absent.
    void read_data()
    {
        // How the value is put in place: "sz" and "dword" through the registry layer, "ini" and
        // "desktop" as a hand-written line or entry file; "" stores nothing.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("data");
        QTest::addColumn<quint32>("root");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        // Every write goes to this key or to the Run key, so a row that reads another key, root or
        // subkey reads where nothing was written.
        const QString key = QStringLiteral("Software\\ShowbellTest");
        const quint32 user = HKEY_CURRENT_USER;
        // With kind "" the key is created but holds no "v", so a present key without the value
        // still reads as empty.
        QTest::newRow("missing value") << "" << "" << user << key << "";
        QTest::newRow("missing key") << "sz" << "x" << user << key + "\\Nowhere" << "";
        QTest::newRow("254 characters read whole") << "sz" << QString(254, u'a') << user << key << QString(254, u'a');
        // The limit is counted in UTF-8 bytes: 254 ASCII letters are 254 bytes and read whole, 255
        // are one too many, and the next row reaches 255 with 253 letters plus the two bytes of
        // "é".
        QTest::newRow("255 characters give empty text") << "sz" << QString(255, u'a') << user << key << "";
        QTest::newRow("253 bytes of UTF-8 plus one two-byte letter are too many")
            << "sz" << QString(253, u'a') + QStringLiteral("é") << user << key << "";
        // A DWORD reads back as decimal text; -1 goes in through toInt and comes out as "-1", so
        // the number is read as signed.
        QTest::newRow("REG_DWORD 25") << "dword" << "25" << user << key << "25";
        QTest::newRow("REG_DWORD -1") << "dword" << "-1" << user << key << "-1";
        // An empty string stored through SetRegString reads back as a single space, while the next
        // rows show that a hand-written "v=" with nothing after it reads as empty.
        QTest::newRow("empty data is stored as a blank") << "sz" << "" << user << key << " ";
        QTest::newRow("line breaks and INI syntax survive") << "sz" << "a=b\n[c];d%20 " << user << key << "a=b\n[c];d%20 ";
        QTest::newRow("value with no data at all") << "ini" << "v=" << user << key << "";
        // The value does exist under the current user; these three rows show that only the
        // matching root finds it, and any other root gives empty text.
        QTest::newRow("root above the predefined ones") << "sz" << "x" << quint32(0x80000007) << key << "";
        QTest::newRow("root 0") << "sz" << "x" << quint32(0) << key << "";
        QTest::newRow("other roots are kept apart") << "sz" << "x" << quint32(RegistryKey::LocalMachine) << key << "";
        // The stored path has a space and comes back unquoted, exactly as written.
        QTest::newRow("Run value") << "sz" << "/opt/my apps/Showbell" << user << kRun << "/opt/my apps/Showbell";
        QTest::newRow("hidden log-on entry counts as absent")
            << "desktop" << "[Desktop Entry]\nType=Application\nName=v\nExec=/bin/true\nHidden=true\n" << user << kRun << "";
        QTest::newRow("log-on entry with arguments reads as its whole command")
            << "desktop" << "[Desktop Entry]\nType=Application\nName=v\nExec=/usr/bin/tool --now %U\n" << user << kRun
            << "/usr/bin/tool --now %U";
        QTest::newRow("log-on entry without Exec has no data")
            << "desktop" << "[Desktop Entry]\nType=Application\nName=v\n" << user << kRun << "";
    }

    void read()
    {
        QFETCH(QString, kind);
        QFETCH(QString, data);
        QFETCH(quint32, root);
        QFETCH(QString, key);
        QFETCH(QString, expected);

        // Rows only vary where they read, never where they write, which is how the root and
        // missing-key rows prove a lookup elsewhere finds nothing.
        const QString writeKey = key == kRun ? kRun : QStringLiteral("Software\\ShowbellTest");
        if (kind == QLatin1String("sz")) {
            modRegistry::SetRegString(HKEY_CURRENT_USER, writeKey, QStringLiteral("v"), data);
        } else if (kind == QLatin1String("dword")) {
            // DWORDs are written through RegistryKey directly, since modRegistry is only used here
            // to set strings.
            std::optional<RegistryKey> opened = RegistryKey::create(HKEY_CURRENT_USER, writeKey);
            QVERIFY(opened);
            QVERIFY(opened->setDword(QStringLiteral("v"), data.toInt()));
        } else if (kind == QLatin1String("ini")) {
            // The section header carries the root name and key path; init removed any earlier
            // file, so this one line is the whole store.
            writeFile(RegistryIniFile::defaultPath(), "[HKEY_CURRENT_USER\\Software\\ShowbellTest]\n" + data.toUtf8() + '\n');
        } else if (kind == QLatin1String("desktop")) {
            // The entry file is named after the value, so reading "v" under the Run key finds it.
            writeFile(Autostart::filePath(QStringLiteral("v")), data.toUtf8());
        } else {
            QVERIFY(RegistryKey::create(HKEY_CURRENT_USER, writeKey));
        }

        // Every kind writes the value "v", so this one lookup checks all rows.
        QCOMPARE(modRegistry::GetRegValue(root, key, QStringLiteral("v")), expected);
    }

    void setCreatesEveryMissingKey()
    {
        const QString deep = QStringLiteral("Software\\ShowbellTest\\One\\Two\\Three");
        // Checking that the top key is absent first proves SetRegString made all four levels
        // itself.
        QVERIFY(!RegistryKey::open(HKEY_CURRENT_USER, QStringLiteral("Software\\ShowbellTest")));

        modRegistry::SetRegString(HKEY_CURRENT_USER, deep, QStringLiteral("v"), QStringLiteral("x"));

        QCOMPARE(modRegistry::GetRegValue(HKEY_CURRENT_USER, deep, QStringLiteral("v")), QStringLiteral("x"));
        // Key names compare without regard to case, as the calls elsewhere do.
        QCOMPARE(modRegistry::GetRegValue(HKEY_CURRENT_USER, deep.toUpper(), QStringLiteral("V")), QStringLiteral("x"));
        // The levels in between must exist as keys of their own, not just as parts of the deep
        // path.
        QVERIFY(RegistryKey::open(HKEY_CURRENT_USER, QStringLiteral("Software\\ShowbellTest\\One")));
        QVERIFY(RegistryKey::open(HKEY_CURRENT_USER, QStringLiteral("Software\\ShowbellTest\\One\\Two")));
    }

    void deleteReportsOnlyRealDeletions()
    {
        const QString key = QStringLiteral("Software\\ShowbellTest");
        modRegistry::SetRegString(HKEY_CURRENT_USER, key, QStringLiteral("keep"), QStringLiteral("k"));
        modRegistry::SetRegString(HKEY_CURRENT_USER, key, QStringLiteral("gone"), QStringLiteral("g"));
        // This snapshot lets the failed deletes below be checked for leaving the file byte for
        // byte unchanged.
        const QByteArray before = readFile(RegistryIniFile::defaultPath());

        // Both a missing value and a missing key return false; neither may rewrite the store.
        QVERIFY(!modRegistry::DeleteRegValue(HKEY_CURRENT_USER, key, QStringLiteral("missing")));
        QVERIFY(!modRegistry::DeleteRegValue(HKEY_CURRENT_USER, key + QStringLiteral("\\Nowhere"), QStringLiteral("gone")));
        QCOMPARE(readFile(RegistryIniFile::defaultPath()), before);

        QVERIFY(modRegistry::DeleteRegValue(HKEY_CURRENT_USER, key, QStringLiteral("gone")));
        QCOMPARE(modRegistry::GetRegValue(HKEY_CURRENT_USER, key, QStringLiteral("gone")), QString());
        QCOMPARE(modRegistry::GetRegValue(HKEY_CURRENT_USER, key, QStringLiteral("keep")), QStringLiteral("k"));
        // Deleting the same value twice returns true only the first time.
        QVERIFY(!modRegistry::DeleteRegValue(HKEY_CURRENT_USER, key, QStringLiteral("gone")));
    }

    void runValueDeleteRemovesTheEntryFile()
    {
        // With no entry file yet, deleting the Run value reports nothing deleted.
        QVERIFY(!modRegistry::DeleteRegValue(HKEY_CURRENT_USER, kRun, QStringLiteral("Showbell")));
        modRegistry::SetRegString(HKEY_CURRENT_USER, kRun, QStringLiteral("Showbell"), QStringLiteral("/opt/Showbell"));
        QVERIFY(QFile::exists(Autostart::filePath(QStringLiteral("Showbell"))));

        QVERIFY(modRegistry::DeleteRegValue(HKEY_CURRENT_USER, kRun, QStringLiteral("Showbell")));
        // Deleting removes the entry file itself, and no INI file was ever created, so Run values
        // never reach the INI store.
        QVERIFY(QDir(Autostart::folder()).isEmpty());
        QVERIFY(!QFile::exists(RegistryIniFile::defaultPath()));
    }

    void unusableStoreWritesNothingAndSaysSo()
    {
        // The config folder is a plain file: nothing can be created below it.
        QDir(QFileInfo(RegistryIniFile::defaultPath()).absolutePath()).removeRecursively();
        // writeFile's mkpath makes the parent, then puts a plain file where the config folder
        // should be.
        writeFile(QFileInfo(RegistryIniFile::defaultPath()).absolutePath(), "not a folder");

        modRegistry::SetRegString(HKEY_CURRENT_USER, QStringLiteral("Software\\ShowbellTest"), QStringLiteral("v"),
                                  QStringLiteral("x"));
        QCOMPARE(modRegistry::GetRegValue(HKEY_CURRENT_USER, QStringLiteral("Software\\ShowbellTest"), QStringLiteral("v")),
                 QString());
        // Creating the key fails too, not just reading through modRegistry.
        QVERIFY(!RegistryKey::create(HKEY_CURRENT_USER, QStringLiteral("Software\\ShowbellTest")));

        // Removing the blocker leaves the scratch folder usable once more.
        QFile::remove(QFileInfo(RegistryIniFile::defaultPath()).absolutePath());
    }
};

int main(int argc, char **argv)
{
    // Every path resolves from XDG_CONFIG_HOME at each call; point it at a scratch folder.
    QTemporaryDir config;
    // Set before QCoreApplication exists and before any path is resolved; the QTemporaryDir is
    // deleted with its contents when main returns after qExec.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    tst_modRegistry test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_modRegistry.moc"
