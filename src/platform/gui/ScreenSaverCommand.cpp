// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/ScreenSaverCommand.h"

#include <QProcess>
#include <QStandardPaths>

// The program name is looked up on PATH anew at every run, so installing or removing it takes
// effect without restarting.
ScreenSaverCommand::ScreenSaverCommand(QString program, int timeoutMs)
    : m_program(std::move(program))
    , m_timeoutMs(timeoutMs)
{
}

bool ScreenSaverCommand::isRunning()
{
    // A missing program, a failing run or a hang all give "not running".
    const auto report = run({QStringLiteral("-time")});
    return report && reportsRunning(*report);
}

bool ScreenSaverCommand::setRunning(bool running)
{
    // Success is only a normal exit with status 0; the output is ignored.
    return run({running ? QStringLiteral("-activate") : QStringLiteral("-deactivate")}).has_value();
}

// For example, "screen locked since ..." gives true, "screen non-blanked since ..." gives false,
// and a report with none of these words gives false.
bool ScreenSaverCommand::reportsRunning(const QString &timeReport)
{
    // "screen blanked since ...", "screen locked since ..." or "screen non-blanked since ...".
    if (timeReport.contains(QLatin1String("non-blanked")))
        return false;
    return timeReport.contains(QLatin1String(" blanked")) || timeReport.contains(QLatin1String(" locked"));
}

std::optional<QString> ScreenSaverCommand::run(const QStringList &arguments) const
{
    // Without the program on PATH, no process is started at all.
    const QString path = QStandardPaths::findExecutable(m_program);
    if (path.isEmpty())
        return std::nullopt;
    QProcess process;
    // Merged channels make readAll return standard error along with standard output.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(path, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(m_timeoutMs))
        return std::nullopt;
    // A hung run is killed and waited for again, so the process is reaped before QProcess is
    // destroyed. The worst case is about three timeouts.
    if (!process.waitForFinished(m_timeoutMs)) {
        process.kill();
        process.waitForFinished(m_timeoutMs);
        return std::nullopt;
    }
    // A crash or a non-zero status counts as no answer, even when there was output.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAll());
}
