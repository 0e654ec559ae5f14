// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grabbers/GrabberInfo.h"

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <optional>
#include <QTimer>

// How a grabber run ended.
struct FetchOutcome
{
    enum class Status { Fetched, Failed, Cancelled };
    Status status = Status::Failed;
    QString outputFile; // when fetched: the listing the grabber wrote
    QString message;    // when failed: a sentence for the user, with the grabber's last error lines
    QString fullError;  // when failed: everything the grabber wrote to its error output
};
Q_DECLARE_METATYPE(FetchOutcome)

// Runs a configured grabber once: --config-file F --days N --output FILE (--quiet where it has
// it) in a process group of its own, without blocking. Its error output comes line by line as
// progress; cancel() and the time limit end it with its children. finished() always follows a
// start() that returned true. One run at a time.
class GrabberFetch : public QObject
{
    Q_OBJECT

public:
    explicit GrabberFetch(QObject *parent = nullptr);
    // Ends a running grabber with its children.
    ~GrabberFetch() override;

    // outputFile is written by the grabber (it goes before a new run and on failure). False, and
    // nothing starts, while a run is going on.
    bool start(const GrabberInfo &grabber, const QString &configFile, int days, const QString &outputFile);
    void cancel();
    bool isRunning() const { return m_process != nullptr; }

    void setLimitMs(int ms) { m_limitMs = ms; }
    void setEnvironment(const QProcessEnvironment &environment) { m_environment = environment; }
    // The arguments of the running (or last) run, for checking that nothing secret is on them.
    QStringList arguments() const { return m_arguments; }

signals:
    void progress(const QString &line);
    void finished(const FetchOutcome &outcome);

private:
    void readErrors();
    void ended();
    void stop(FetchOutcome::Status status, const QString &message);
    void failedToStart();

    QProcess *m_process = nullptr;
    qint64 m_pid = 0; // kept past the grabber's end, to end what it left running
    QTimer m_limit;
    int m_limitMs = 30 * 60 * 1000;
    // Unset: the program's environment at each start.
    std::optional<QProcessEnvironment> m_environment;
    GrabberInfo m_grabber;
    QString m_outputFile;
    QStringList m_arguments;
    QByteArray m_errors;
    QByteArray m_partialLine;
    bool m_stopping = false;
    FetchOutcome::Status m_stopStatus = FetchOutcome::Status::Failed;
    QString m_stopMessage;
};
