// SPDX-License-Identifier: GPL-3.0-or-later
#include "grabbers/GrabberFetch.h"

#include "grabbers/GrabberOutput.h"
#include "grabbers/Log.h"
#include "platform/core/PrivateFiles.h"
#include "platform/core/ProcessGroup.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {
// A grabber asked to end gets this long before it is killed.
constexpr int graceMs = 3000;
// What is kept of a grabber's error output for the log.
constexpr qsizetype keptErrorBytes = 64 * 1024;
} // namespace

GrabberFetch::GrabberFetch(QObject *parent)
    : QObject(parent)
{
    m_limit.setSingleShot(true);
    // The one timer serves two steps: while running its timeout ends the run for taking too long;
    // once stopping, it fires after the grace time and kills the whole group.
    connect(&m_limit, &QTimer::timeout, this, [this] {
        // qMax keeps the message from saying 0 minutes when the limit is under a minute, e.g.
        // 30000 ms shows as 1.
        if (!m_stopping)
            stop(FetchOutcome::Status::Failed,
                 QCoreApplication::translate("GrabberFetch", "%1 was ended after running for longer than %2 minutes.")
                     .arg(m_grabber.name)
                     .arg(qMax(1, m_limitMs / 60000)));
        else if (m_process)
            ProcessGroup::endGroup(m_pid, true);
    });
}

GrabberFetch::~GrabberFetch()
{
    if (!m_process)
        return;
    // Disconnected first so ended() and failedToStart() do not run, and emit, while the object is
    // being destroyed.
    m_process->disconnect(this);
    ProcessGroup::endGroup(m_pid, false);
    // The group is asked to end and given graceMs, then killed and given one more second.
    if (!m_process->waitForFinished(graceMs)) {
        ProcessGroup::endGroup(m_pid, true);
        m_process->waitForFinished(1000);
    }
    // Children that outlived the grabber itself are ended with it.
    ProcessGroup::endGroup(m_pid, true);
    // A run ended this way leaves no partial listing behind.
    QFile::remove(m_outputFile);
}

bool GrabberFetch::start(const GrabberInfo &grabber, const QString &configFile, int days, const QString &outputFile)
{
    // One run at a time; a second start while one is going on changes nothing.
    if (m_process)
        return false;
    m_grabber = grabber;
    m_outputFile = outputFile;
    m_errors.clear();
    m_partialLine.clear();
    m_stopping = false;
    m_pid = 0;
    // The old listing is removed first so one from an earlier run is never taken as this run's
    // result.
    QFile::remove(outputFile);
    PrivateFiles::makeFolder(QFileInfo(outputFile).absolutePath());

    m_arguments = {QStringLiteral("--config-file"), configFile, QStringLiteral("--days"), QString::number(days),
                   QStringLiteral("--output"), outputFile};
    // --quiet is only passed to grabbers that list the baseline capability.
    if (grabber.has(QStringLiteral("baseline")))
        m_arguments << QStringLiteral("--quiet");

    m_process = new QProcess(this);
    m_process->setProcessEnvironment(m_environment.value_or(QProcessEnvironment::systemEnvironment()));
    m_process->setStandardInputFile(QProcess::nullDevice());
    // The listing goes to the --output file, so standard output is dropped; standard input is
    // empty so a grabber that reads it sees its end at once.
    m_process->setStandardOutputFile(QProcess::nullDevice());
    // The grabber leads a process group of its own, so ending the group by m_pid also reaches the
    // programs it starts.
    ProcessGroup::leadOwnGroup(*m_process);
    connect(m_process, &QProcess::readyReadStandardError, this, &GrabberFetch::readErrors);
    connect(m_process, &QProcess::finished, this, &GrabberFetch::ended);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            failedToStart();
    });
    qCInfo(lcGrabbers).noquote() << "Fetching with" << grabber.program << m_arguments.join(QLatin1Char(' '));
    m_process->start(grabber.program, m_arguments);
    // Kept right after start so the group can still be ended after m_process is gone.
    m_pid = m_process->processId();
    m_limit.start(m_limitMs);
    return true;
}

void GrabberFetch::cancel()
{
    if (m_process && !m_stopping)
        stop(FetchOutcome::Status::Cancelled, QString());
}

void GrabberFetch::stop(FetchOutcome::Status status, const QString &message)
{
    m_stopping = true;
    m_stopStatus = status;
    m_stopMessage = message;
    // The first request passes false and later ones true; the timer restarted below brings the
    // second. finished() still comes from ended() once the process goes.
    ProcessGroup::endGroup(m_pid, false);
    // A grabber that does not end when asked is killed after the grace time.
    m_limit.start(graceMs);
}

void GrabberFetch::readErrors()
{
    const QByteArray chunk = m_process->readAllStandardError();
    m_errors += chunk;
    // Only the last 64 KiB are kept, so a grabber writing many errors does not grow memory without
    // end.
    if (m_errors.size() > keptErrorBytes)
        m_errors = m_errors.right(keptErrorBytes);
    m_partialLine += chunk;
    // The last line break of either kind marks where complete lines end; text after it waits in
    // m_partialLine for the next chunk.
    const qsizetype end = qMax(m_partialLine.lastIndexOf('\n'), m_partialLine.lastIndexOf('\r'));
    if (end < 0)
        return;
    // lastLines is asked for one line of the complete text, so only the latest line of a chunk
    // goes out as progress.
    const QString line = GrabberOutput::lastLines(m_partialLine.left(end), 1);
    m_partialLine = m_partialLine.mid(end + 1);
    if (!line.isEmpty())
        emit progress(line);
}

void GrabberFetch::failedToStart()
{
    FetchOutcome outcome;
    // Whether the program file still exists chooses between a plain start failure and a message
    // that the grabber is no longer installed.
    outcome.message = QFileInfo::exists(m_grabber.program)
                          ? QCoreApplication::translate("GrabberFetch", "%1 could not be started.").arg(m_grabber.name)
                          : QCoreApplication::translate("GrabberFetch", "%1 is no longer installed (%2 is gone).")
                                .arg(m_grabber.name, m_grabber.program);
    m_process->disconnect(this);
    m_process->deleteLater();
    m_process = nullptr;
    m_limit.stop();
    qCWarning(lcGrabbers).noquote() << outcome.message;
    // The outcome keeps its default status, Failed.
    emit finished(outcome);
}

void GrabberFetch::ended()
{
    // Reads what is still waiting on the error output before the process is let go.
    readErrors();
    // Children left behind by a grabber that ended are not wanted either.
    ProcessGroup::endGroup(m_pid, true);
    // Exit status and code are read before deleteLater; a crash counts as failure whatever the
    // code.
    const bool ok = m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0;
    const int code = m_process->exitCode();
    m_process->disconnect(this);
    m_process->deleteLater();
    m_process = nullptr;
    m_limit.stop();

    FetchOutcome outcome;
    outcome.fullError = QString::fromUtf8(m_errors);
    const QString said = GrabberOutput::lastLines(m_errors, 3);
    const QString withSaid = said.isEmpty() ? QString() : QStringLiteral("\n") + said;
    // A stopped run reports the status set by stop(), even when the grabber then exited with 0.
    if (m_stopping) {
        outcome.status = m_stopStatus;
        outcome.message = m_stopMessage.isEmpty() ? QString() : m_stopMessage + withSaid;
    } else if (!ok) {
        outcome.message = QCoreApplication::translate("GrabberFetch", "%1 failed (exit status %2).%3")
                              .arg(m_grabber.name)
                              .arg(code)
                              .arg(withSaid);
    } else if (QFileInfo(m_outputFile).size() == 0) {
        // A missing output file also has size 0, so a grabber that exited with 0 but wrote nothing
        // fails here.
        outcome.message =
            QCoreApplication::translate("GrabberFetch", "%1 wrote no listing.%2").arg(m_grabber.name, withSaid);
    } else {
        outcome.status = FetchOutcome::Status::Fetched;
        outcome.outputFile = m_outputFile;
    }
    // Any run that is not Fetched loses its output file, so only a complete listing is left on
    // disk.
    if (outcome.status != FetchOutcome::Status::Fetched)
        QFile::remove(m_outputFile);
    // Cancelled runs are not logged as warnings.
    if (outcome.status == FetchOutcome::Status::Failed)
        qCWarning(lcGrabbers).noquote() << outcome.message << "\nWhat it said:\n" << outcome.fullError;
    emit finished(outcome);
}
