// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "listings/ProgrammeReminders.h"

#include <QObject>
#include <QPointer>
#include <functional>

class GuideWindow;
class RemovalHistory;
class ReminderStore;
class TvListings;

// The guide window while it is open: made when opened and deleted when closed, so that what it
// read and drew is given back (its size, place and view are kept in the settings and come back
// with it). Keeps the last listing fetch's failure for a window opened later.
class GuideHolder : public QObject
{
    Q_OBJECT

public:
    // listings, store and history must outlive this; defaults gives reminders' lead and sound.
    GuideHolder(TvListings &listings, ReminderStore &store, RemovalHistory *history,
                std::function<ReminderChoice()> defaults, QObject *parent = nullptr);
    ~GuideHolder() override;

    // Shows the guide at the current time, made anew when it was closed.
    void open();
    // The open window; null while the guide is closed.
    GuideWindow *window() const;

    // A listing fetch ended: a success clears the failure shown, a failure shows reason (a
    // cancelled fetch, with no reason, changes nothing).
    void fetchFinished(bool ok, const QString &reason);

signals:
    void remindersChanged();
    void listingSourceRequested();

private:
    void release();

    TvListings &m_listings;
    ReminderStore &m_store;
    RemovalHistory *m_history;
    std::function<ReminderChoice()> m_defaults;
    QPointer<GuideWindow> m_window;
    QString m_fetchFailure;
};
