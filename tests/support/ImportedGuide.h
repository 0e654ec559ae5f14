// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/TempStore.h"

#include <QString>
#include <memory>

class Clock;
class TvListings;

// A reminder database and a listing cache beside it, holding a TV guide imported from a file as
// the program imports it: what the guide's tests and benchmarks start from.
class ImportedGuide
{
public:
    // Imports guideFile and waits for the import to end, at most waitMs; clock must outlive this.
    ImportedGuide(const Clock &clock, const QString &guideFile, int waitMs = 30000);
    ~ImportedGuide();

    // Whether the import was started and ended within its time.
    bool imported() const { return m_imported; }
    TempStore &temp() { return m_temp; }
    TvListings &listings() { return *m_listings; }
    QString listingFile() const { return m_temp.filePath(QStringLiteral("listing.db")); }

private:
    TempStore m_temp;
    std::unique_ptr<TvListings> m_listings;
    bool m_imported = false;
};
