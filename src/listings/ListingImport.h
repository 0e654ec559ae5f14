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
};

namespace ListingImport {

// Progress of a read: bytes of the guide file read so far and the file's size.
using Progress = std::function<void(qint64 done, qint64 total)>;

// Reads the guide file (plain or gzip) into a new listing file beside listingFile and, only when
// the whole guide was read, puts it in listingFile's place. Throws ListingError (the guide
// cannot be read, holds no programme, or the listing cannot be written) or ImportCancelled; in
// both cases listingFile is as it was and no new file is left behind. progress is called from
// the calling thread now and then; cancelled may be raised from any thread.
ImportSummary importGuide(const QString &guideFile, const QString &listingFile, const QStringList &languages,
                          const Progress &progress, const std::atomic_bool &cancelled);

} // namespace ListingImport
