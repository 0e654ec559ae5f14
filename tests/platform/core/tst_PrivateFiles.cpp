// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/PrivateFiles.h"
#include "platform/core/RegistryIniFile.h"
#include "platform/core/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace {
// Reads the whole file; a file that cannot be opened reads as a fixed marker text rather than as
// empty bytes, so it does not match a file that is really empty.
QByteArray bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Space a writer without root can still use on the file system that holds path: available blocks
// times fragment size, so 3 free blocks of 4096 bytes give 12288; -1 when statvfs fails.
qint64 statfsFree(const QString &path)
{
    struct statvfs info{};
    return ::statvfs(QFile::encodeName(path).constData(), &info) == 0 ? qint64(info.f_bavail) * qint64(info.f_frsize) : -1;
}

// Keeps only the permission bits, so a regular file with st_mode 0100600 gives 0600; -1 when stat
// fails, so a missing path never matches an expected mode.
int mode(const QString &path)
{
    struct stat info{};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}
} // namespace

// The settings hold the database key and the registry file the program's state: whatever the
// umask, what Showbell creates is for its owner only; the registry file keeps the mode it has, the
// settings file becomes 0600 when it is rewritten. A rewrite that cannot be completed (a full
// disk) leaves the old file as it was.
class tst_PrivateFiles : public QObject
{
    Q_OBJECT

private:
    // Root folder for every test function; init empties and recreates it before each one.
    QTemporaryDir m_dir;
    // The umask that was in force before init, put back by cleanup.
    mode_t m_umask = 0;

private slots:
    void init()
    {
        // With umask 022, Qt's defaults come out as 0755 for folders and 0644 for files, so any
        // 0700 or 0600 the tests see is set by the code under test and not by the umask.
        m_umask = ::umask(022);
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }
    // Restores the saved umask, which also undoes any mask restrictNewFiles set during the test.
    void cleanup() { ::umask(m_umask); }

    void newFoldersAndFilesArePrivate()
    {
        const QString config = m_dir.filePath(QStringLiteral("home/.config"));
        // The config folder does not exist yet, so the two writes below must create home, .config
        // and Showbell themselves; the folder checks expect both stores under config/Showbell.
        qputenv("XDG_CONFIG_HOME", config.toUtf8());
        QVERIFY(SettingsStore::setValue(QStringLiteral("MinimizeOnStart"), QStringLiteral("1")));
        RegistryIniFile registry;
        registry.addSection(QStringLiteral("HKEY_CURRENT_USER\\Software\\Showbell"));
        QVERIFY(registry.save());

        // Each level is checked, including home, which no one but the code under test created.
        for (const QString &folder : {m_dir.filePath(QStringLiteral("home")), config, config + QStringLiteral("/Showbell")})
            QCOMPARE(mode(folder), 0700);
        QCOMPARE(mode(SettingsStore::filePath()), 0600);
        QCOMPARE(mode(RegistryIniFile::defaultPath()), 0600);
    }

    void existingModesAreKeptButTheSettingsBecomePrivate()
    {
        const QString config = m_dir.filePath(QStringLiteral("config"));
        qputenv("XDG_CONFIG_HOME", config.toUtf8());
        // The folder made here under umask 022 gets 0755, before the code under test touches it.
        QVERIFY(QDir().mkpath(config + QStringLiteral("/Showbell")));
        const QString registryPath = RegistryIniFile::defaultPath();
        for (const QString &path : {SettingsStore::filePath(), registryPath}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Settings]\n");
            file.close();
            // Both files are set to 0644 explicitly, so the starting mode does not depend on the
            // umask.
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        }

        QVERIFY(SettingsStore::setValue(QStringLiteral("KillScreenSaver"), QStringLiteral("1")));
        RegistryIniFile registry(registryPath);
        QVERIFY(registry.load());
        registry.addSection(QStringLiteral("HKEY_CURRENT_USER\\Software\\Showbell"));
        QVERIFY(registry.save());

        // A folder that already existed keeps its 0755, and the registry file keeps its 0644,
        // while the settings file is narrowed to 0600.
        QCOMPARE(mode(config + QStringLiteral("/Showbell")), 0755);
        QCOMPARE(mode(SettingsStore::filePath()), 0600);
        QCOMPARE(mode(registryPath), 0644);
    }

    // On a small tmpfs filled up by dd: every rewrite fails, says so, and leaves each file byte
    // for byte with no work file beside it; once there is room again, the rewrite goes through.
    void aFullDiskLeavesTheFilesAsTheyWere()
    {
        const QString disk = m_dir.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(disk));
        // A 256 KiB tmpfs is small enough for dd to fill quickly; mounting needs root, so any
        // non-zero exit status skips the test.
        if (QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=256k,mode=0700", "tmpfs", disk}) != 0)
            QSKIP("a tmpfs cannot be mounted here (it needs root)");
        // The guard unmounts on every way out of the function, including a failed QVERIFY, so the
        // tmpfs is not left mounted over the temporary folder.
        const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {disk}); });
        qputenv("XDG_CONFIG_HOME", disk.toUtf8());
        QVERIFY(SettingsStore::setValue(QStringLiteral("DatabasePassword"), QStringLiteral("k3y;secret")));
        QVERIFY(SettingsStore::setValue(QStringLiteral("KillScreenSaver"), QStringLiteral("1")));
        RegistryIniFile registry;
        // The value is the three digits plus their terminating NUL, four bytes in all.
        registry.setValue(QStringLiteral("HKEY_CURRENT_USER\\Software\\Showbell"), QStringLiteral("Left"),
                          RegistryValue{RegistryValue::Type::String, QByteArray("120", 4)});
        QVERIFY(registry.save());
        const QByteArray settingsBefore = bytes(SettingsStore::filePath());
        const QByteArray registryBefore = bytes(RegistryIniFile::defaultPath());

        // dd writes zeros until the file system is full; its exit status is ignored because
        // running out of space is how it stops here.
        QProcess::execute(QStringLiteral("dd"), {"if=/dev/zero", "of=" + disk + "/filler", "bs=4k", "status=none"});
        // Less than one 4 KiB block left, so even the one-character change from 1 to 0 below has
        // no room for its rewrite.
        QVERIFY(statfsFree(disk) < 4096);
        QVERIFY(!SettingsStore::setValue(QStringLiteral("LastCheckedUtc"), QString(3000, QLatin1Char('x'))));
        QVERIFY(!SettingsStore::setValue(QStringLiteral("KillScreenSaver"), QStringLiteral("0")));
        registry.setValue(QStringLiteral("HKEY_CURRENT_USER\\Software\\Showbell"), QStringLiteral("Top"),
                          RegistryValue{RegistryValue::Type::String, QByteArray(5000, 'y') + '\0'});
        QVERIFY(!registry.save());
        QCOMPARE(bytes(SettingsStore::filePath()), settingsBefore);
        QCOMPARE(bytes(RegistryIniFile::defaultPath()), registryBefore);
        // Hidden files are listed too, so a leftover work file of any name would show up beside
        // the two real files.
        QCOMPARE(QDir(disk + QStringLiteral("/Showbell")).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"Registry.ini", "Showbell.conf"}));
        QCOMPARE(SettingsStore::value(QStringLiteral("DatabasePassword")), QStringLiteral("k3y;secret"));

        // Removing the filler frees space, so the same changes that failed must now succeed.
        QVERIFY(QFile::remove(disk + QStringLiteral("/filler")));
        QVERIFY(SettingsStore::setValue(QStringLiteral("KillScreenSaver"), QStringLiteral("0")));
        QVERIFY(registry.save());
        QCOMPARE(SettingsStore::value(QStringLiteral("DatabasePassword")), QStringLiteral("k3y;secret"));
        QCOMPARE(SettingsStore::value(QStringLiteral("KillScreenSaver")), QStringLiteral("0"));
    }

    void processStartClosesEverythingNew()
    {
        // Called while init's umask 022 is in force; the 0700 and 0600 below then show it tightens
        // the mode of everything the process creates afterwards, including through plain Qt calls.
        PrivateFiles::restrictNewFiles();
        const QString folder = m_dir.filePath(QStringLiteral("made by Qt"));
        QVERIFY(QDir().mkpath(folder));
        QFile file(folder + QStringLiteral("/cache"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(mode(folder), 0700);
        QCOMPARE(mode(file.fileName()), 0600);
    }
};

QTEST_GUILESS_MAIN(tst_PrivateFiles)
#include "tst_PrivateFiles.moc"
