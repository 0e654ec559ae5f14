// SPDX-License-Identifier: GPL-3.0-or-later
// A sound server that is missing or frozen must never hold up the caller.
#include "alerts/modSound.h"

#include "SoundLab.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class tst_modSoundNoServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void returnsAtOnceWithoutServer();
    void returnsAtOnceWhileServerHangs();

private:
    // The slowest of a few calls, a playable file and two that would fall back to the bell.
    static qint64 slowestCallMs();

    QTemporaryDir m_dir;
    std::unique_ptr<SoundLab::Server> m_server;
};

void tst_modSoundNoServer::initTestCase()
{
    const QString missing = SoundLab::missingTools();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing tools: ") + missing));
    QVERIFY(m_dir.isValid());
    const QString media = m_dir.filePath(QStringLiteral("media"));
    QVERIFY(QDir().mkpath(media));
    qputenv("SHOWBELL_MEDIA_DIR", media.toLocal8Bit());
    QVERIFY(SoundLab::makeTone(media + QStringLiteral("/tone.wav"), 0.4, 660));
    // Points the sound client at a socket nobody listens on yet.
    m_server = std::make_unique<SoundLab::Server>(m_dir.path());
    QVERIFY(!QFile::exists(m_server->socketPath()));
}

qint64 tst_modSoundNoServer::slowestCallMs()
{
    qint64 slowest = 0;
    for (const QString &name : {QStringLiteral("tone.wav"), QStringLiteral("missing.wav"), QString(),
                                QStringLiteral("tone.wav")}) {
        QElapsedTimer call;
        call.start();
        modSound::PlayWavFile(name);
        slowest = qMax(slowest, call.elapsed());
    }
    return slowest;
}

void tst_modSoundNoServer::returnsAtOnceWithoutServer()
{
    const qint64 slowest = slowestCallMs();
    QVERIFY2(slowest < 500, qPrintable(QStringLiteral("a call took %1 ms").arg(slowest)));
}

void tst_modSoundNoServer::returnsAtOnceWhileServerHangs()
{
    QString error;
    QVERIFY2(m_server->start(&error), qPrintable(error));
    // The failed attempts above left no connection, so the next call connects afresh, to a
    // server that accepts the connection and never answers.
    m_server->freeze();
    const qint64 slowest = slowestCallMs();
    m_server->thaw();
    QVERIFY2(slowest < 500, qPrintable(QStringLiteral("a call took %1 ms").arg(slowest)));

    // Once the server answers again, sounds are heard: nothing was left stuck.
    SoundLab::Recording recording(m_dir.filePath(QStringLiteral("out.wav")));
    QVERIFY(recording.start());
    modSound::PlayWavFile(QStringLiteral("tone.wav"));
    QVERIFY2(recording.waitForSound(), "nothing was heard after the server came back");
}

QTEST_GUILESS_MAIN(tst_modSoundNoServer)
#include "tst_modSoundNoServer.moc"
