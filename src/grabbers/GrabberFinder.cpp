// SPDX-License-Identifier: GPL-3.0-or-later
#include "grabbers/GrabberFinder.h"

#include "grabbers/GrabberOutput.h"
#include "grabbers/Log.h"
#include "platform/core/ProcessGroup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

namespace {
// At most this many grabbers answer at once: each is a Perl program of its own.
constexpr int parallel = 3;

bool safeName(const QString &name)
{
    // Only names of tv_grab_ followed by letters, digits and _.+- pass, so no other characters
    // reach the process start or the log.
    static const QRegularExpression pattern(QStringLiteral("^tv_grab_[A-Za-z0-9_.+-]+$"));
    return pattern.match(name).hasMatch();
}
} // namespace

GrabberFinder::GrabberFinder(QObject *parent)
    : QObject(parent)
{
}

GrabberFinder::~GrabberFinder()
{
    // Children still asking are ended by their QProcess's destructor.
    m_pending.clear();
}

QList<GrabberInfo> GrabberFinder::programsOnPath(const QString &path)
{
    QList<GrabberInfo> result;
    QSet<QString> seen;
    // Folders are searched in PATH order and seen keeps the first program of each name, as a shell
    // lookup would.
    for (const QString &folder : path.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QDir dir(folder);
        const QFileInfoList files = dir.entryInfoList({QStringLiteral("tv_grab_*")}, QDir::Files | QDir::Executable,
                                                      QDir::Name);
        for (const QFileInfo &file : files) {
            if (!safeName(file.fileName()) || seen.contains(file.fileName()))
                continue;
            seen.insert(file.fileName());
            GrabberInfo info;
            info.program = file.absoluteFilePath();
            info.name = file.fileName();
            result.append(info);
        }
    }
    // Each folder's list comes sorted by name, but folders are joined in PATH order, so the whole
    // list is sorted again.
    std::sort(result.begin(), result.end(),
              [](const GrabberInfo &a, const GrabberInfo &b) { return a.name < b.name; });
    return result;
}

bool GrabberFinder::start(const QProcessEnvironment &environment)
{
    if (isRunning())
        return false;
    // Grabbers run with offlineEnvironment's version of the environment, while PATH is read from
    // the environment given.
    m_environment = GrabberOutput::offlineEnvironment(environment);
    m_grabbers = programsOnPath(environment.value(QStringLiteral("PATH")));
    m_pending.clear();
    // m_pending holds indexes into m_grabbers, which stay valid because m_grabbers is only
    // replaced at the next start.
    for (int i = 0; i < m_grabbers.size(); ++i)
        m_pending.append(i);
    if (m_grabbers.isEmpty()) {
        // With no grabbers, finished is queued rather than emitted, so it arrives after start
        // returns and the caller's connections are in place.
        QTimer::singleShot(0, this, &GrabberFinder::finished);
        return true;
    }
    // Fewer grabbers than parallel is fine: startNext returns at once on an empty queue.
    for (int i = 0; i < parallel; ++i)
        startNext();
    return true;
}

void GrabberFinder::startNext()
{
    if (m_pending.isEmpty())
        return;
    const int index = m_pending.takeFirst();
    // m_running counts grabbers, not processes: the --capabilities question that follows
    // --description keeps the same slot.
    ++m_running;
    ask(index, {QStringLiteral("--description")});
}

void GrabberFinder::ask(int index, const QStringList &arguments)
{
    auto *process = new QProcess(this);
    process->setProcessEnvironment(m_environment);
    process->setStandardInputFile(QProcess::nullDevice());
    ProcessGroup::leadOwnGroup(*process);
    // The timer is a child of the process, so it goes when the process is deleted.
    auto *limit = new QTimer(process);
    limit->setSingleShot(true);
    // On timeout the group is killed and the process disconnected, so its late finished signal
    // does not report the grabber a second time.
    connect(limit, &QTimer::timeout, process, [this, index, process] {
        ProcessGroup::endGroup(process->processId(), true);
        process->disconnect(this);
        process->waitForFinished(1000);
        answered(index, process, true);
    });
    connect(process, &QProcess::finished, this, [this, index, process] { answered(index, process, false); });
    connect(process, &QProcess::errorOccurred, this, [this, index, process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            answered(index, process, false);
    });
    process->start(m_grabbers[index].program, arguments);
    limit->start(m_limitMs);
}

void GrabberFinder::answered(int index, QProcess *process, bool timedOut)
{
    // Disconnected so each process is answered once; deleteLater keeps it readable to the end of
    // this call.
    process->disconnect(this);
    process->deleteLater();
    GrabberInfo &info = m_grabbers[index];
    // Which of the two questions this was is told from the first argument.
    const bool describing = process->arguments().value(0) == QLatin1String("--description");
    const bool ok = !timedOut && process->error() != QProcess::FailedToStart
        && process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    const QString out = QString::fromUtf8(process->readAllStandardOutput()).trimmed();
    if (!ok) {
        const QString said = GrabberOutput::lastLines(process->readAllStandardError(), 2);
        info.problem = timedOut ? QCoreApplication::translate("GrabberFinder", "It did not answer in time.")
                       : process->error() == QProcess::FailedToStart
                           ? QCoreApplication::translate("GrabberFinder", "It could not be started.")
                       : said.isEmpty()
                           ? QCoreApplication::translate("GrabberFinder", "It failed to describe itself.")
                           : QCoreApplication::translate("GrabberFinder", "It failed to describe itself: %1").arg(said);
        qCWarning(lcGrabbers).noquote() << info.name << "cannot be used:" << process->readAllStandardError();
    } else if (describing) {
        // Only the first line of the description is kept.
        info.description = out.section(QLatin1Char('\n'), 0, 0).trimmed();
        // Returns without freeing the slot, so the grabber is reported once, after its
        // capabilities.
        ask(index, {QStringLiteral("--capabilities")});
        return;
    } else {
        info.capabilities = out.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // A grabber without baseline is still reported, but with a problem set.
        if (!info.has(QStringLiteral("baseline")))
            info.problem = QCoreApplication::translate("GrabberFinder", "It does not take the usual grabber options.");
    }
    // An empty or failed description shows the name instead.
    if (info.description.isEmpty())
        info.description = info.name;
    emit found(info);
    --m_running;
    startNext();
    // finished comes once, when the last grabber has answered and none wait.
    if (m_running == 0 && m_pending.isEmpty())
        emit finished();
}
