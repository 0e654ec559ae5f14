// SPDX-License-Identifier: GPL-3.0-or-later
// Plays through a private sound server and listens to what comes out of it.
#include "alerts/modSound.h"

#include "SoundLab.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// The test class for modSound::PlayWavFile. initTestCase must run before any other slot: it points
// the player at the media folder, writes the tones into it and starts the server that every later
// slot records from. Each slot then plays one name, records the server's output, stops the
// recording, and checks the measured frequency and length.
class tst_modSound : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playsWavAndOgg_data();
    void playsWavAndOgg();
    void nextSoundCutsOffTheOneBefore();
    void unplayableNameGivesBell_data();
    void unplayableNameGivesBell();

private:
    // Every slot records into this one path. The slots run one after another, so two recordings
    // never share the file at once.
    QString recordingPath() const { return m_dir.filePath(QStringLiteral("out.wav")); }

    // Holds both the media folder and the server's working folder. It lives as long as the test
    // object, so the files outlive every slot.
    QTemporaryDir m_dir;
    // Made only in initTestCase, after the tools are checked and the media are written.
    std::unique_ptr<SoundLab::Server> m_server;
};

void tst_modSound::initTestCase()
{
    // Stops the whole run at once when an outside tool is lacking, with its name in the message.
    // Otherwise every slot would fail later with a vaguer error.
    const QString missing = SoundLab::missingTools();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing tools: ") + missing));
    QVERIFY(m_dir.isValid());

    const QString media = m_dir.filePath(QStringLiteral("media"));
    QVERIFY(QDir().mkpath(media + QStringLiteral("/sub")));
    // The media folder must be set before any PlayWavFile call, because the names passed later are
    // looked up under it.
    qputenv("SHOWBELL_MEDIA_DIR", media.toLocal8Bit());
    // Each tone has its own frequency (660, 990, 440 and 880 Hz), so the measured frequency tells
    // which file played. unplayableNameGivesBell checks against exactly these four.
    QVERIFY(SoundLab::makeTone(media + QStringLiteral("/tone 660.wav"), 0.4, 660));
    QVERIFY(SoundLab::makeTone(media + QStringLiteral("/sub/tone.990.ogg"), 0.4, 990));
    // At 4 s the long tone outlasts every pause in nextSoundCutsOffTheOneBefore, so only a cut-off
    // can end it early.
    QVERIFY(SoundLab::makeTone(media + QStringLiteral("/long.wav"), 4, 440));
    QVERIFY(SoundLab::makeTone(media + QStringLiteral("/short.wav"), 0.3, 880));
    // A file with a sound extension but plain text inside, for the "not a sound" row.
    QFile text(media + QStringLiteral("/notes.wav"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a sound at all\n");
    text.close();

    // The server starts last, once all media exist. On failure the error string carries the reason
    // into the message.
    m_server = std::make_unique<SoundLab::Server>(m_dir.path());
    QString error;
    QVERIFY2(m_server->start(&error), qPrintable(error));
}

void tst_modSound::playsWavAndOgg_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("frequency");
    // Names go to the folder as typed: a space, a folder part, a second dot.
    QTest::newRow("wav") << QStringLiteral("tone 660.wav") << 660.0;
    QTest::newRow("ogg in a subfolder") << QStringLiteral("sub/tone.990.ogg") << 990.0;
}

void tst_modSound::playsWavAndOgg()
{
    QFETCH(QString, name);
    QFETCH(double, frequency);

    SoundLab::Recording recording(recordingPath());
    QVERIFY(recording.start());
    modSound::PlayWavFile(name);
    QVERIFY2(recording.waitForSound(), "nothing was heard");
    // 700 ms after sound is first heard covers the 0.4 s tone with room to spare, so the whole
    // tone is in the recording.
    SoundLab::pause(700);
    recording.stop();

    // The file's own tone, not the fallback bell.
    const SoundLab::Stats stats = SoundLab::measure(recording.path(), SoundLab::soundSpan());
    QVERIFY(stats.valid);
    // A 10 % band around the expected tone. For the ogg row, 990 Hz passes anywhere from 891 to
    // 1089 Hz, and the 880 Hz tone falls outside that band.
    QVERIFY2(qAbs(stats.roughFrequency - frequency) < frequency * 0.1,
             qPrintable(QStringLiteral("heard %1 Hz").arg(stats.roughFrequency)));
    // Bounds around the files' 0.4 s, wide enough for the recording's ragged edges.
    QVERIFY2(stats.length > 0.25 && stats.length < 0.6, qPrintable(QStringLiteral("lasted %1 s").arg(stats.length)));
}

void tst_modSound::nextSoundCutsOffTheOneBefore()
{
    SoundLab::Recording recording(recordingPath());
    QVERIFY(recording.start());
    modSound::PlayWavFile(QStringLiteral("long.wav"));
    QVERIFY2(recording.waitForSound(), "the long tone was not heard");
    // 400 ms after the long tone is first heard, which fixes how much of it the span should hold.
    SoundLab::pause(400);
    modSound::PlayWavFile(QStringLiteral("short.wav"));
    // The long tone, left alone, would still sound at the end of this.
    SoundLab::pause(1800);
    recording.stop();

    // About 0.4 s of the long tone, then the 0.3 s short one, then silence.
    const SoundLab::Stats span = SoundLab::measure(recording.path(), SoundLab::soundSpan());
    QVERIFY(span.valid);
    // The expected span is 0.4 + 0.3 = 0.7 s. If the long tone kept playing, it would still sound
    // 2.2 s after it began, well past the 1.5 s limit.
    QVERIFY2(span.length > 0.5 && span.length < 1.5, qPrintable(QStringLiteral("sound lasted %1 s").arg(span.length)));
    // The last sound must be the 880 Hz short tone, within 88 Hz (10 %), so the second call is
    // heard as well as cutting the first.
    const SoundLab::Stats last = SoundLab::measure(recording.path(), SoundLab::lastSound());
    QVERIFY2(qAbs(last.roughFrequency - 880) < 88,
             qPrintable(QStringLiteral("last sound was %1 Hz").arg(last.roughFrequency)));
}

void tst_modSound::unplayableNameGivesBell_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << QStringLiteral("nothing-here.wav");
    // An empty name leaves only the media folder itself, which is not a playable file.
    QTest::newRow("empty name, the folder itself") << QString();
    QTest::newRow("not a sound") << QStringLiteral("notes.wav");
    // A valid file name followed by a NUL. The bell is expected, so the part before the NUL must
    // not be played as if it were the whole name.
    QTest::newRow("NUL inside the name") << QStringLiteral("short.wav") + QChar(0) + QStringLiteral("x");
}

void tst_modSound::unplayableNameGivesBell()
{
    QFETCH(QString, name);

    SoundLab::Recording recording(recordingPath());
    QVERIFY(recording.start());
    modSound::PlayWavFile(name);
    // Even a bad name must make some sound, the fallback.
    QVERIFY2(recording.waitForSound(), "no default sound was heard");
    SoundLab::pause(600);
    recording.stop();

    // None of our tones: the theme's bell.
    const SoundLab::Stats stats = SoundLab::measure(recording.path(), SoundLab::soundSpan());
    QVERIFY(stats.valid);
    // The heard sound must lie more than 5 % away from each of the four tones written in
    // initTestCase. For example, anything from 836 to 924 Hz counts as the 880 Hz tone.
    for (const double tone : {440.0, 660.0, 880.0, 990.0})
        QVERIFY2(qAbs(stats.roughFrequency - tone) > tone * 0.05,
                 qPrintable(QStringLiteral("heard %1 Hz, one of our tones").arg(stats.roughFrequency)));
}

// Runs the slots under a QCoreApplication: playing sound needs no widgets.
QTEST_GUILESS_MAIN(tst_modSound)
#include "tst_modSound.moc"
