// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

// Thrown by importGuide() when its cancel flag was raised; the previous listing is kept.
struct ImportCancelled
{
};

struct ImportSummary
{
    QString guideFile;
    int channels = 0;
    int programmes = 0;
    QStringList notes; // sentences on what was left out or cut, each said once
};

namespace ListingImport {

// Programmes starting outside [now - daysBack, now + daysAhead] are left out: no guide plans
// that far, and a listing of centuries would make every view of days endless.
inline constexpr qint64 daysBack = 366;
inline constexpr qint64 daysAhead = 2 * 366;
// Beyond these the rest of a guide is left out, which keeps an import's memory bounded.
inline constexpr int maxProgrammes = 1000000;
inline constexpr int maxChannels = 10000;

// Progress of a read: bytes of the guide file read so far and the file's size.
using Progress = std::function<void(qint64 done, qint64 total)>;

// Reads the guide file (plain or gzip) into a new listing file beside listingFile and, only when
// the whole guide was read, puts it in listingFile's place. Throws ListingError (the guide
// cannot be read, holds no programme, or the listing cannot be written) or ImportCancelled; in
// both cases listingFile is as it was and no new file is left behind. nowUtc (seconds since
// 1970) places the window of dates kept. progress is called from the calling thread now and then;
// cancelled may be raised from any thread.
ImportSummary importGuide(const QString &guideFile, const QString &listingFile, const QStringList &languages,
                          qint64 nowUtc, const Progress &progress, const std::atomic_bool &cancelled);

// Removes the work files that imports of earlier runs left beside listingFile (a crash or a kill
// during an import); importGuide() does it too before it starts. Only one import runs at a time.
void removeLeftovers(const QString &listingFile);

} // namespace ListingImport
