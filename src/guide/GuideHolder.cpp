// SPDX-License-Identifier: GPL-3.0-or-later
#include "guide/GuideHolder.h"

#include "guide/GuideWindow.h"
#include "listings/TvListings.h"
#include "platform/core/FreedMemory.h"

#include <QTimer>

GuideHolder::GuideHolder(TvListings &listings, ReminderStore &store, RemovalHistory *history,
                         std::function<ReminderChoice()> defaults, QObject *parent)
    : QObject(parent)
    , m_listings(listings)
    , m_store(store)
    , m_history(history)
    , m_defaults(std::move(defaults))
{
}

GuideHolder::~GuideHolder()
{
    delete m_window;
}

void GuideHolder::open()
{
    if (!m_window) {
        m_window = new GuideWindow(m_listings, m_store, m_history);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->setDefaults(m_defaults);
        m_window->setFetchFailure(m_fetchFailure);
        connect(m_window, &GuideWindow::remindersChanged, this, &GuideHolder::remindersChanged);
        connect(m_window, &GuideWindow::listingSourceRequested, this, &GuideHolder::listingSourceRequested);
        // Once the window and its children are gone (the destructor is still running).
        connect(m_window, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, &GuideHolder::release); });
    }
    m_window->showGuide();
}

GuideWindow *GuideHolder::window() const
{
    return m_window;
}

void GuideHolder::fetchFinished(bool ok, const QString &reason)
{
    if (ok)
        m_fetchFailure.clear();
    else if (!reason.isEmpty())
        m_fetchFailure = reason;
    if (m_window)
        m_window->setFetchFailure(m_fetchFailure);
}

void GuideHolder::release()
{
    if (m_window)
        return; // opened again meanwhile
    // The listing's pages read for the guide's cells, then the heap the window left free.
    m_listings.listing().releaseMemory();
    FreedMemory::giveBack();
}
