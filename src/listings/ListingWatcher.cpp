// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/ListingWatcher.h"

#include <QFileInfo>

ListingWatcher::ListingWatcher(int settleMs, QObject *parent)
    : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, &ListingWatcher::settled);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &ListingWatcher::somethingChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &ListingWatcher::somethingChanged);
}

ListingWatcher::Stamp ListingWatcher::stampOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return {true, info.size(), info.lastModified()};
}

void ListingWatcher::setFile(const QString &path)
{
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_settle.stop();
    m_path = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    if (m_path.isEmpty())
        return;
    // The folder too: a file replaced by a rename is a new file the old watch does not see.
    m_watcher.addPath(QFileInfo(m_path).absolutePath());
    if (QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
    m_stamp = stampOf(m_path);
    m_lastSeen = m_stamp;
}

void ListingWatcher::somethingChanged()
{
    if (QFileInfo::exists(m_path) && !m_watcher.files().contains(m_path))
        m_watcher.addPath(m_path);
    m_lastSeen = stampOf(m_path);
    m_settle.start();
}

void ListingWatcher::settled()
{
    const Stamp now = stampOf(m_path);
    // A file still being written (slowly, with pauses no change event reports) is waited for
    // until it stays the same for a whole settle time.
    if (now != m_lastSeen) {
        m_lastSeen = now;
        m_settle.start();
        return;
    }
    if (now == m_stamp)
        return;
    m_stamp = now;
    if (now.exists)
        emit changed(m_path);
}
