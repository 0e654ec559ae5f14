// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/PrivateFiles.h"
#include "platform/core/RegistryIniFile.h"
#include "platform/core/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {
int mode(const QString &path)
{
    struct stat info{};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}
} // namespace

// The settings hold the database key and the registry file the program's state: whatever the
// umask, what Showbell creates is for its owner only, and what exists keeps its mode.
class tst_PrivateFiles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    mode_t m_umask = 0;

private slots:
    void init()
    {
        m_umask = ::umask(022);
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }
    void cleanup() { ::umask(m_umask); }

    void newFoldersAndFilesArePrivate()
    {
        const QString config = m_dir.filePath(QStringLiteral("home/.config"));
        qputenv("XDG_CONFIG_HOME", config.toUtf8());
        QVERIFY(SettingsStore::setValue(QStringLiteral("MinimizeOnStart"), QStringLiteral("1")));
        RegistryIniFile registry;
        registry.addSection(QStringLiteral("HKEY_CURRENT_USER\\Software\\Showbell"));
        QVERIFY(registry.save());

        for (const QString &folder : {m_dir.filePath(QStringLiteral("home")), config, config + QStringLiteral("/Showbell")})
            QCOMPARE(mode(folder), 0700);
        QCOMPARE(mode(SettingsStore::filePath()), 0600);
        QCOMPARE(mode(RegistryIniFile::defaultPath()), 0600);
    }

    void existingModesAreKept()
    {
        const QString config = m_dir.filePath(QStringLiteral("config"));
        qputenv("XDG_CONFIG_HOME", config.toUtf8());
        QVERIFY(QDir().mkpath(config + QStringLiteral("/Showbell")));
        const QString registryPath = RegistryIniFile::defaultPath();
        for (const QString &path : {SettingsStore::filePath(), registryPath}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Settings]\n");
            file.close();
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        }

        QVERIFY(SettingsStore::setValue(QStringLiteral("KillScreenSaver"), QStringLiteral("1")));
        RegistryIniFile registry(registryPath);
        QVERIFY(registry.load());
        registry.addSection(QStringLiteral("HKEY_CURRENT_USER\\Software\\Showbell"));
        QVERIFY(registry.save());

        QCOMPARE(mode(config + QStringLiteral("/Showbell")), 0755);
        QCOMPARE(mode(SettingsStore::filePath()), 0644);
        QCOMPARE(mode(registryPath), 0644);
    }

    void processStartClosesEverythingNew()
    {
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
