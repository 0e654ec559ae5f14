// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grabbers/GrabberInfo.h"

#include <QList>
#include <QObject>
#include <QProcessEnvironment>

class QProcess;

// Finds the tv_grab_* programs on PATH and asks each for --description and --capabilities, a
// few at a time, without blocking: found() for each as it answers (usable or not), then
// finished(). A grabber that fails to answer, or takes longer than the limit, is listed with
// its problem and never breaks the list.
class GrabberFinder : public QObject
{
    Q_OBJECT

public:
    explicit GrabberFinder(QObject *parent = nullptr);
    ~GrabberFinder() override;

    // The grabber programs in the folders of path (a PATH value): the first of each name, sorted
    // by name; only executable files whose names are safe to use in a file name.
    static QList<GrabberInfo> programsOnPath(const QString &path);

    // Starts asking the programs on the environment's PATH. False while a search runs.
    bool start(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    void setLimitMs(int ms) { m_limitMs = ms; }
    bool isRunning() const { return !m_pending.isEmpty() || m_running > 0; }
    const QList<GrabberInfo> &grabbers() const { return m_grabbers; }

signals:
    void found(const GrabberInfo &grabber);
    void finished();

private:
    void startNext();
    void ask(int index, const QStringList &arguments);
    void answered(int index, QProcess *process, bool timedOut);

    QProcessEnvironment m_environment;
    QList<GrabberInfo> m_grabbers;
    QList<int> m_pending;
    int m_running = 0;
    int m_limitMs = 20000;
};
