// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grabbers/ConfigStage.h"
#include "grabbers/GrabberInfo.h"

#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <optional>

// Sets a grabber up. With apiconfig, stage by stage: the grabber's questions come as
// stageReady(), the answers go back through answer(), and the grabber is asked for the next
// stage until the channels are chosen. Without it, the grabber's own --configure runs in a
// terminal window that is waited for. Answers gather in a new file beside the configuration
// file (0600); only a complete set-up takes the old configuration's place, so a set-up that
// fails or is cancelled leaves the previous one as it was. Answers are never logged.
class GrabberSetup : public QObject
{
    Q_OBJECT

public:
    explicit GrabberSetup(QObject *parent = nullptr);
    ~GrabberSetup() override;

    // Starts setting grabber up into configFile. False while a set-up runs.
    bool start(const GrabberInfo &grabber, const QString &configFile);
    // Answers the current stage's questions, one list per question in its order (see
    // ConfigStages::answerLines). A bad answer throws GrabberError and the stage stays open.
    void answer(const QList<QStringList> &answers);
    // Ends the set-up; the previous configuration stays.
    void cancel();
    bool isRunning() const { return m_running; }

    // The terminal program for grabbers without apiconfig, with the option after which a command
    // follows. Tests set a stand-in.
    void setTerminal(const QString &program, const QString &commandOption = QStringLiteral("-e"));
    void setEnvironment(const QProcessEnvironment &environment) { m_environment = environment; }
    void setLimitMs(int ms) { m_limitMs = ms; }

    static QString pendingFile(const QString &configFile) { return configFile + QStringLiteral(".new"); }

signals:
    void stageReady(const ConfigStage &stage);
    // The configuration file is complete and in place.
    void completed();
    // A sentence for the user; the previous configuration is kept.
    void failed(const QString &message);

private:
    void askStage(QString stage);
    void stageAnswered();
    void terminalEnded();
    // The complete configuration replaces the old one; the set-up is over.
    void putInPlace(const QString &pending);
    void fail(const QString &message);
    void finishProcess();

    GrabberInfo m_grabber;
    QString m_configFile;
    ConfigStage m_stage;
    QProcess *m_process = nullptr;
    bool m_running = false;
    QString m_terminal = QStringLiteral("xterm");
    QString m_terminalOption = QStringLiteral("-e");
    // Unset: the program's environment at each start.
    std::optional<QProcessEnvironment> m_environment;
    int m_limitMs = 120000;
};
