// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/ListingImport.h"

#include "listings/GuideStream.h"
#include "listings/ListingError.h"
#include "listings/ListingWriter.h"
#include "platform/core/PrivateFiles.h"
#include "platform/core/SqlCipherDatabase.h"
#include "platform/core/SqlCipherError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Passes each programme to the writer and reports progress, checking for a cancel between them.
class ImportHandler : public XmltvReader::Handler
{
public:
    ImportHandler(ListingWriter &writer, const GuideStream &stream, const ListingImport::Progress &progress,
                  const std::atomic_bool &cancelled)
        : m_writer(writer)
        , m_stream(stream)
        , m_progress(progress)
        , m_cancelled(cancelled)
    {
    }

    void channel(const Channel &channel) override { m_writer.channel(channel); }

    void programme(const Programme &programme) override
    {
        m_writer.programme(programme);
        if (++m_count % 256 != 0)
            return;
        if (m_cancelled.load())
            throw ImportCancelled();
        if (m_progress)
            m_progress(m_stream.fileBytesRead(), m_stream.fileSize());
    }

private:
    ListingWriter &m_writer;
    const GuideStream &m_stream;
    const ListingImport::Progress &m_progress;
    const std::atomic_bool &m_cancelled;
    int m_count = 0;
};

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The cache folder, and any parent this creates, private to the user.
void makeFolder(const QString &listingFile)
{
    const QString folder = QFileInfo(listingFile).absolutePath();
    if (!PrivateFiles::makeFolder(folder))
        throw ListingError(QStringLiteral("The listing folder \"%1\" cannot be created.").arg(shown(folder)));
}

} // namespace

ImportSummary ListingImport::importGuide(const QString &guideFile, const QString &listingFile,
                                         const QStringList &languages, const Progress &progress,
                                         const std::atomic_bool &cancelled)
{
    GuideStream stream(guideFile, &cancelled);
    if (!stream.openFile())
        throw ListingError(QStringLiteral("The TV listing \"%1\" cannot be read: %2.").arg(shown(guideFile), stream.errorString()));
    if (progress)
        progress(0, stream.fileSize());

    makeFolder(listingFile);
    // A new file in the same folder, so that putting it in place is one rename.
    QTemporaryFile partial(QFileInfo(listingFile).absolutePath() + QStringLiteral("/listing-XXXXXX.partial"));
    if (!partial.open())
        throw ListingError(QStringLiteral("The listing cannot be written in \"%1\": %2.")
                               .arg(shown(QFileInfo(listingFile).absolutePath()), partial.errorString()));
    partial.close();

    ImportSummary summary;
    summary.guideFile = guideFile;
    try {
        SqlCipherDatabase db(partial.fileName(), QString(), SqlCipherDatabase::Mode::ExistingFile);
        ListingWriter writer(db);
        ImportHandler handler(writer, stream, progress, cancelled);
        try {
            XmltvReader(languages).read(stream, guideFile, handler);
        } catch (const ListingError &) {
            // A read ended by the cancel flag reports the cancel, not a damaged file.
            if (cancelled.load())
                throw ImportCancelled();
            throw;
        }
        if (cancelled.load())
            throw ImportCancelled();
        if (writer.programmeCount() == 0)
            throw ListingError(QStringLiteral("The TV listing \"%1\" holds no programmes; the listing you had is kept.")
                                   .arg(shown(guideFile)));
        writer.finish(QFileInfo(guideFile).absoluteFilePath());
        summary.channels = writer.channelCount();
        summary.programmes = writer.programmeCount();
    } catch (const SqlCipherError &error) {
        throw ListingError(QStringLiteral("The listing could not be written to \"%1\": %2")
                               .arg(shown(partial.fileName()), error.message()));
    }
    if (progress)
        progress(stream.fileSize(), stream.fileSize());

    // rename() replaces the old listing in one step; readers of the old file keep it until they
    // open the new one.
    if (std::rename(QFile::encodeName(partial.fileName()).constData(), QFile::encodeName(listingFile).constData()) != 0)
        throw ListingError(QStringLiteral("The new listing could not be put in place of \"%1\": %2.")
                               .arg(shown(listingFile), QString::fromLocal8Bit(std::strerror(errno))));
    partial.setAutoRemove(false);
    return summary;
}
