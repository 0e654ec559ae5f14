// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ImportedGuide.h"

#include "listings/TvListings.h"

#include <QSignalSpy>

ImportedGuide::ImportedGuide(const Clock &clock, const QString &guideFile, int waitMs)
    : m_temp(clock)
    , m_listings(std::make_unique<TvListings>(m_temp.store(), clock, listingFile()))
{
    QSignalSpy finished(m_listings.get(), &TvListings::importFinished);
    m_imported = m_listings->importFile(guideFile) == TvListings::ImportRequest::Started && finished.wait(waitMs);
}

// Here, where the cache is a whole type; it goes before the database it writes reminders to.
ImportedGuide::~ImportedGuide() = default;
