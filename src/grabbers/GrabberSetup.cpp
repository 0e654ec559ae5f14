// SPDX-License-Identifier: GPL-3.0-or-later
#include "grabbers/GrabberSetup.h"

#include "grabbers/GrabberError.h"
#include "grabbers/GrabberOutput.h"
#include "grabbers/Log.h"
#include "platform/core/PrivateFiles.h"
#include "platform/core/ProcessGroup.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>
#include <filesystem>
#include <system_error>

namespace {
// Only a String question with a constant is answered without the user. Every other question needs
// asking.
bool needsAsking(const ConfigQuestion &question)
{
    return !(question.kind == ConfigQuestion::Kind::String && question.hasConstant);
}
} // namespace

GrabberSetup::GrabberSetup(QObject *parent)
    : QObject(parent)
{
}

GrabberSetup::~GrabberSetup()
{
    // Ends a running grabber and removes the pending file, so nothing outlives the object.
    cancel();
}

void GrabberSetup::setTerminal(const QString &program, const QString &commandOption)
{
    m_terminal = program;
    m_terminalOption = commandOption;
}

bool GrabberSetup::start(const GrabberInfo &grabber, const QString &configFile)
{
    if (m_running)
        return false;
    m_grabber = grabber;
    m_configFile = configFile;
    m_running = true;
    const QString pending = pendingFile(configFile);
    // A leftover pending file from an earlier set-up is dropped, and a new empty one is written.
    // Answers are then appended to it, and terminalEnded treats a size of zero as "nothing
    // written".
    QFile::remove(pending);
    if (!PrivateFiles::writeFile(pending, QByteArray())) {
        // Reported once the caller is listening, as every other outcome is.
        QTimer::singleShot(0, this, [this] {
            fail(QCoreApplication::translate("GrabberSetup", "The configuration could not be written to %1.")
                     .arg(m_configFile));
        });
        return true;
    }
    // apiconfig grabbers are asked stage by stage. All others get a terminal window.
    if (grabber.hasApiConfig()) {
        askStage(ConfigStages::first);
        return true;
    }
    m_process = new QProcess(this);
    m_process->setProcessEnvironment(m_environment.value_or(QProcessEnvironment::systemEnvironment()));
    // The terminal leads its own process group, which finishProcess ends by the process id.
    ProcessGroup::leadOwnGroup(*m_process);
    connect(m_process, &QProcess::finished, this, &GrabberSetup::terminalEnded);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Only a failure to start is reported here. A crash or a non-zero exit reaches
        // terminalEnded through finished.
        if (error == QProcess::FailedToStart)
            fail(QCoreApplication::translate("GrabberSetup",
                                             "The terminal window (%1) could not be opened to set up %2.")
                     .arg(m_terminal, m_grabber.name));
    });
    // For example: xterm -e /usr/bin/tv_grab_x --configure --config-file <configFile>.new.
    m_process->start(m_terminal, {m_terminalOption, m_grabber.program, QStringLiteral("--configure"),
                                  QStringLiteral("--config-file"), pending});
    return true;
}

void GrabberSetup::askStage(QString stage)
{
    // The stage is reset so a failure message names the stage just asked and no old questions
    // remain.
    m_stage = ConfigStage();
    m_stage.name = stage;
    m_process = new QProcess(this);
    m_process->setProcessEnvironment(m_environment.value_or(QProcessEnvironment::systemEnvironment()));
    // With stdin on the null device, a grabber that tries to read input gets end-of-file instead
    // of waiting for the limit.
    m_process->setStandardInputFile(QProcess::nullDevice());
    ProcessGroup::leadOwnGroup(*m_process);
    // The limit timer is a child of the process, so it is deleted along with the process.
    auto *limit = new QTimer(m_process);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, this, [this] {
        fail(QCoreApplication::translate("GrabberSetup", "%1 did not answer its set-up stage \"%2\" in time.")
                 .arg(m_grabber.name, m_stage.name));
    });
    connect(m_process, &QProcess::finished, this, &GrabberSetup::stageAnswered);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            fail(QCoreApplication::translate("GrabberSetup", "%1 could not be started.").arg(m_grabber.name));
    });
    m_process->start(m_grabber.program, {QStringLiteral("--configure-api"), QStringLiteral("--stage"), stage,
                                         QStringLiteral("--config-file"), pendingFile(m_configFile)});
    limit->start(m_limitMs);
}

void GrabberSetup::stageAnswered()
{
    // Output, error text and status are read before finishProcess, which clears m_process and
    // deletes the process later.
    QProcess *process = m_process;
    const QByteArray out = process->readAllStandardOutput();
    const QByteArray err = process->readAllStandardError();
    const bool ok = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    finishProcess();
    if (!ok) {
        // Only the grabber's error output is logged, never the answers.
        qCWarning(lcGrabbers).noquote() << m_grabber.name << "failed its set-up stage" << m_stage.name << ":" << err;
        const QString said = GrabberOutput::lastLines(err, 3);
        fail(QCoreApplication::translate("GrabberSetup", "%1 failed at its set-up stage \"%2\".%3")
                 .arg(m_grabber.name, m_stage.name, said.isEmpty() ? QString() : QStringLiteral("\n") + said));
        return;
    }
    try {
        // The grabber's questions in the user's language where it offers them.
        const QString language = QLocale().uiLanguages().value(0).section(QLatin1Char('-'), 0, 0);
        m_stage = ConfigStages::parse(out, m_stage.name, language);
    } catch (const GrabberError &e) {
        fail(e.message());
        return;
    }
    // When no question needs the user (all are constants, or there are none), the stage is
    // answered at once with one empty list per question, and no stageReady is emitted.
    if (std::none_of(m_stage.questions.cbegin(), m_stage.questions.cend(), needsAsking)) {
        answer(QList<QStringList>(m_stage.questions.size()));
        return;
    }
    emit stageReady(m_stage);
}

void GrabberSetup::answer(const QList<QStringList> &answers)
{
    // Ignored outside a set-up and while a stage's grabber still runs.
    if (!m_running || m_process)
        return;
    QByteArray lines;
    // A missing answer is an empty list. answerLines runs before anything is appended, so a throw
    // leaves the file and the stage as they were.
    for (int i = 0; i < m_stage.questions.size(); ++i)
        lines += ConfigStages::answerLines(m_stage.questions[i], answers.value(i));

    const QString pending = pendingFile(m_configFile);
    QFile file(pending);
    // A short write or a failed flush counts as failure, as does failing to open.
    if (!file.open(QIODevice::Append) || file.write(lines) != lines.size() || !file.flush()) {
        fail(QCoreApplication::translate("GrabberSetup", "The configuration could not be written to %1.").arg(pending));
        return;
    }
    file.close();
    // The set-up ends after the channels stage or when the grabber names "end" as the next stage.
    if (m_stage.name == ConfigStages::channels || m_stage.nextStage == QLatin1String("end")) {
        putInPlace(pending);
        return;
    }
    askStage(m_stage.nextStage);
}

void GrabberSetup::terminalEnded()
{
    const bool ok = m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0;
    finishProcess();
    const QString pending = pendingFile(m_configFile);
    // A non-zero exit, a crash, or a file still empty from start() all mean no configuration.
    if (!ok || QFileInfo(pending).size() == 0) {
        fail(QCoreApplication::translate("GrabberSetup",
                                         "The set-up of %1 in the terminal window ended without a configuration.")
                 .arg(m_grabber.name));
        return;
    }
    // The grabber wrote the file itself: close it to others before it takes the old one's place.
    QFile::setPermissions(pending, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    putInPlace(pending);
}

void GrabberSetup::putInPlace(const QString &pending)
{
    std::error_code error;
    // rename replaces an existing configuration file. The pending file sits beside it, so the old
    // one is only gone once the new one is in place.
    std::filesystem::rename(pending.toStdString(), m_configFile.toStdString(), error);
    if (error) {
        fail(QCoreApplication::translate("GrabberSetup", "The configuration could not be put in place at %1.")
                 .arg(m_configFile));
        return;
    }
    // m_running is cleared only after a successful rename. A failed rename goes through fail and
    // cleans up.
    m_running = false;
    emit completed();
}

void GrabberSetup::cancel()
{
    if (!m_running)
        return;
    // The grabber is ended before its files are removed, so it cannot write them again afterwards.
    finishProcess();
    // The grabber's own --configure writes a .TMP beside the file it was given.
    QFile::remove(pendingFile(m_configFile));
    // For example, "<configFile>.new.TMP".
    QFile::remove(pendingFile(m_configFile) + QStringLiteral(".TMP"));
    m_running = false;
}

void GrabberSetup::fail(const QString &message)
{
    // After a success or a cancel nothing is reported, so failed() comes at most once per set-up.
    if (!m_running)
        return;
    // cancel runs first, so handlers of failed() already see isRunning() false and may start
    // again.
    cancel();
    emit failed(message);
}

void GrabberSetup::finishProcess()
{
    if (!m_process)
        return;
    QProcess *process = m_process;
    // m_process is cleared and disconnected first, so a finished() caused by ending it calls
    // neither stageAnswered nor terminalEnded.
    m_process = nullptr;
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        // First endGroup with false. If the process has not finished after 2 s, endGroup with
        // true, then up to 1 s more.
        ProcessGroup::endGroup(process->processId(), false);
        if (!process->waitForFinished(2000))
            ProcessGroup::endGroup(process->processId(), true);
        process->waitForFinished(1000);
    }
    // deleteLater, because this can run inside the process's own finished signal.
    process->deleteLater();
}
