// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

// Watches one guide file that another program rewrites (a grabber job, a download script).
// changed() comes once the file has stayed the same (size and time) for a whole settle time after
// a change, also when the file is replaced by a new one (renamed into place) or created anew;
// never for a file that is gone or unchanged in size and time.
class ListingWatcher : public QObject
{
    Q_OBJECT

public:
    explicit ListingWatcher(int settleMs = 2000, QObject *parent = nullptr);

    // An empty path stops watching.
    void setFile(const QString &path);
    QString file() const { return m_path; }

signals:
    void changed(const QString &path);

private:
    struct Stamp
    {
        bool exists = false;
        qint64 size = 0;
        QDateTime modified;
        bool operator==(const Stamp &other) const = default;
    };
    static Stamp stampOf(const QString &path);
    void somethingChanged();
    void settled();

    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QString m_path;
    Stamp m_stamp;    // as last reported
    Stamp m_lastSeen; // at the last change or settle check
};
