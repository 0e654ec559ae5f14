// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A private sound server with a null sink, and recordings of what reaches it, for tests that
// listen to what the program plays. Header-only: each test program that listens includes it.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QThread>
#include <csignal>
#include <utility>

namespace SoundLab {

inline void pause(int ms)
{
    QThread::msleep(static_cast<unsigned long>(ms));
}

// Runs a tool to its end; false (with its output in *output) when it fails or takes too long.
inline bool runTool(const QString &program, const QStringList &arguments, QString *output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool done = process.waitForFinished(10000);
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

inline QString missingTools()
{
    QStringList missing;
    for (const char *tool : {"pulseaudio", "pactl", "parecord", "sox"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            missing << QString::fromLatin1(tool);
    }
    return missing.join(QLatin1Char(' '));
}

// Points the process (and every tool it starts) at private folders under baseDir, so that no
// real sound server of the machine is ever reached, then can start a server there.
class Server
{
public:
    explicit Server(const QString &baseDir)
        : m_runtime(baseDir + QStringLiteral("/run"))
    {
        QDir().mkpath(m_runtime + QStringLiteral("/pulse"));
        QDir().mkpath(baseDir + QStringLiteral("/home"));
        QFile::setPermissions(m_runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", m_runtime.toLocal8Bit());
        qputenv("PULSE_RUNTIME_PATH", (m_runtime + QStringLiteral("/pulse")).toLocal8Bit());
        qputenv("HOME", (baseDir + QStringLiteral("/home")).toLocal8Bit());
        // An explicit server also keeps the client library from spawning one of its own.
        qputenv("PULSE_SERVER", ("unix:" + socketPath()).toLocal8Bit());
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    ~Server()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        thaw();
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(3000);
    }
    Server(const Server &) = delete;
    Server &operator=(const Server &) = delete;

    QString socketPath() const { return m_runtime + QStringLiteral("/pulse/native"); }

    // Starts the server and waits until it answers; the reason in *error otherwise.
    bool start(QString *error)
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral("pulseaudio"),
                        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                         QStringLiteral("--exit-idle-time=-1"),
                         QStringLiteral("--load=module-null-sink sink_name=ci_sink"),
                         QStringLiteral("--load=module-native-protocol-unix")});
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 15000) {
            if (m_process.state() == QProcess::NotRunning)
                break;
            if (QFile::exists(socketPath()) && runTool(QStringLiteral("pactl"), {QStringLiteral("info")}))
                return true;
            pause(50);
        }
        m_process.waitForFinished(100);
        *error = QStringLiteral("the sound server did not come up: ") + QString::fromLocal8Bit(m_process.readAll());
        return false;
    }

    // A stopped process keeps its socket: clients connect and then wait for an answer.
    void freeze() { ::kill(static_cast<pid_t>(m_process.processId()), SIGSTOP); }
    void thaw() { ::kill(static_cast<pid_t>(m_process.processId()), SIGCONT); }

private:
    QString m_runtime;
    QProcess m_process;
};

struct Stats
{
    bool valid = false;
    double length = 0;       // seconds
    double maxAmplitude = 0; // 0..1
    double roughFrequency = 0;
};

// Measures a recording (even one still being written) after the given effects; mono first,
// as the frequency estimate is only right on one channel.
inline Stats measure(const QString &wav, const QStringList &effects = {})
{
    QString output;
    const QStringList arguments = QStringList{QStringLiteral("--ignore-length"), wav, QStringLiteral("-n"),
                                              QStringLiteral("remix"), QStringLiteral("1")}
                                  + effects + QStringList{QStringLiteral("stat")};
    Stats stats;
    if (!runTool(QStringLiteral("sox"), arguments, &output))
        return stats;
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString key = line.left(colon).simplified();
        const double value = line.mid(colon + 1).trimmed().toDouble();
        if (key == QLatin1String("Length (seconds)"))
            stats.length = value;
        else if (key == QLatin1String("Maximum amplitude"))
            stats.maxAmplitude = value;
        else if (key == QLatin1String("Rough frequency"))
            stats.roughFrequency = value;
    }
    stats.valid = true;
    return stats;
}

// Trims silence at both ends: what is left is the span from the first to the last sound.
inline QStringList soundSpan()
{
    const QStringList trim{QStringLiteral("silence"), QStringLiteral("1"), QStringLiteral("0.01"), QStringLiteral("2%")};
    return trim + QStringList{QStringLiteral("reverse")} + trim + QStringList{QStringLiteral("reverse")};
}

// The last 0.2 s of sound (reversed, which leaves its frequency as it is).
inline QStringList lastSound()
{
    return {QStringLiteral("reverse"), QStringLiteral("silence"), QStringLiteral("1"), QStringLiteral("0.01"),
            QStringLiteral("2%"), QStringLiteral("trim"), QStringLiteral("0"), QStringLiteral("0.2")};
}

constexpr double heardLevel = 0.05;

// Records the null sink's monitor into a WAV file.
class Recording
{
public:
    explicit Recording(QString path) : m_path(std::move(path)) {}
    ~Recording() { stop(); }
    Recording(const Recording &) = delete;
    Recording &operator=(const Recording &) = delete;

    const QString &path() const { return m_path; }

    // True once samples are arriving, so that nothing played after it is missed.
    bool start()
    {
        QFile::remove(m_path);
        m_process.start(QStringLiteral("parecord"),
                        {QStringLiteral("-d"), QStringLiteral("ci_sink.monitor"),
                         QStringLiteral("--latency-msec=50"), QStringLiteral("--file-format=wav"), m_path});
        return waitFor([this] { return QFileInfo(m_path).size() > 8192; }, 5000);
    }

    // Polls the recording until something louder than silence is in it.
    bool waitForSound(int timeoutMs = 5000)
    {
        return waitFor([this] { return measure(m_path).maxAmplitude > heardLevel; }, timeoutMs);
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        // An interrupt lets it write the file's header before it ends.
        ::kill(static_cast<pid_t>(m_process.processId()), SIGINT);
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

private:
    template<typename Condition>
    static bool waitFor(Condition condition, int timeoutMs)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < timeoutMs) {
            if (condition())
                return true;
            pause(50);
        }
        return condition();
    }

    QString m_path;
    QProcess m_process;
};

// Writes a 16-bit PCM tone (or, by the file's extension, an Ogg Vorbis one) with sox.
inline bool makeTone(const QString &path, double seconds, int frequency)
{
    return runTool(QStringLiteral("sox"),
                   {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"), QStringLiteral("-c"),
                    QStringLiteral("1"), QStringLiteral("-b"), QStringLiteral("16"), path, QStringLiteral("synth"),
                    QString::number(seconds), QStringLiteral("sine"), QString::number(frequency),
                    QStringLiteral("vol"), QStringLiteral("0.5")});
}

} // namespace SoundLab
