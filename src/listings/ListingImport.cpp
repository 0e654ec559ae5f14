// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/ListingImport.h"

#include "listings/GuideStream.h"
#include "listings/ListingError.h"
#include "listings/ListingPipe.h"
#include "listings/ListingWriter.h"
#include "listings/Log.h"
#include "platform/core/FreedMemory.h"
#include "platform/core/PrivateFiles.h"
#include "platform/core/SqlCipherDatabase.h"
#include "platform/core/SqlCipherError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Passes each programme on to be written and reports progress, checking for a cancel between
// them. Programmes outside the window of dates, and beyond the bounds of the listing, are counted
// and left out.
class ImportHandler : public XmltvReader::Handler
{
public:
    ImportHandler(ListingPipe &pipe, const GuideStream &stream, qint64 nowUtc, const ListingImport::Progress &progress,
                  const std::atomic_bool &cancelled)
        : m_pipe(pipe)
        , m_stream(stream)
        , m_first(nowUtc - ListingImport::daysBack * 86400)
        , m_last(nowUtc + ListingImport::daysAhead * 86400)
        , m_progress(progress)
        , m_cancelled(cancelled)
    {
    }

    void channel(const Channel &channel) override
    {
        if (!hasRoomFor(channel.id))
            return;
        m_channels.insert(channel.id);
        m_pipe.push(channel);
    }

    void programme(const Programme &programme) override
    {
        if (programme.start < m_first || programme.start > m_last) {
            ++m_left.outsideWindow;
        } else if (m_programmes >= ListingImport::maxProgrammes || !hasRoomFor(programme.channelId)) {
            ++m_left.beyondBounds;
        } else {
            m_channels.insert(programme.channelId);
            ++m_programmes;
            m_pipe.push(programme);
        }
        // Every programme counts here, kept or not, so that a cancel is seen in any guide.
        if (++m_count % 256 != 0)
            return;
        if (m_cancelled.load())
            throw ImportCancelled();
        if (m_progress)
            m_progress(m_stream.fileBytesRead(), m_stream.fileSize());
    }

    // Programmes left out: outside the window of dates, or beyond the listing's bounds.
    struct Counts
    {
        qint64 outsideWindow = 0;
        qint64 beyondBounds = 0;
    };
    Counts counts() const { return m_left; }

private:
    // The channels passed on so far, declared or named by a programme, as the writer will hold them.
    bool hasRoomFor(const QString &channelId) const
    {
        return m_channels.size() < ListingImport::maxChannels || m_channels.contains(channelId);
    }

    ListingPipe &m_pipe;
    const GuideStream &m_stream;
    const qint64 m_first;
    const qint64 m_last;
    const ListingImport::Progress &m_progress;
    const std::atomic_bool &m_cancelled;
    QSet<QString> m_channels;
    qint64 m_programmes = 0;
    Counts m_left;
    qint64 m_count = 0;
};

const QString workFilePrefix = QStringLiteral("listing-");
const QString workFileSuffix = QStringLiteral(".partial");

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// An import is a burst of work that will not come again soon: what it used goes back to the
// system when it ends, however it ends. Made first, so it runs after the listing file is closed.
struct GiveBackWhenDone
{
    GiveBackWhenDone() = default;
    GiveBackWhenDone(const GiveBackWhenDone &) = delete;
    GiveBackWhenDone &operator=(const GiveBackWhenDone &) = delete;
    ~GiveBackWhenDone() { FreedMemory::giveBack(); }
};

// The cache folder, and any parent this creates, private to the user.
void makeFolder(const QString &listingFile)
{
    const QString folder = QFileInfo(listingFile).absolutePath();
    if (!PrivateFiles::makeFolder(folder))
        throw ListingError(QCoreApplication::translate("ListingImport", "The listing folder \"%1\" cannot be created.")
                               .arg(shown(folder)));
}

} // namespace

ImportSummary ListingImport::importGuide(const QString &guideFile, const QString &listingFile,
                                         const QStringList &languages, qint64 nowUtc, const Progress &progress,
                                         const std::atomic_bool &cancelled)
{
    const GiveBackWhenDone giveBack;
    GuideStream stream(guideFile, &cancelled);
    if (!stream.openFile())
        throw ListingError(QCoreApplication::translate("ListingImport", "The TV listing \"%1\" cannot be read: %2.")
                               .arg(shown(guideFile), stream.errorString()));
    if (progress)
        progress(0, stream.fileSize());

    makeFolder(listingFile);
    removeLeftovers(listingFile);
    // A new file in the same folder, so that putting it in place is one rename.
    QTemporaryFile partial(QFileInfo(listingFile).absolutePath() + QLatin1Char('/') + workFilePrefix
                           + QStringLiteral("XXXXXX") + workFileSuffix);
    if (!partial.open())
        throw ListingError(QCoreApplication::translate("ListingImport", "The listing cannot be written in \"%1\": %2.")
                               .arg(shown(QFileInfo(listingFile).absolutePath()), partial.errorString()));
    partial.close();

    ImportSummary summary;
    summary.guideFile = guideFile;
    try {
        SqlCipherDatabase db(partial.fileName(), QString(), SqlCipherDatabase::Mode::ExistingFile);
        ListingWriter writer(db);
        XmltvReader::Notes notes;
        ImportHandler::Counts left;
        {
            ListingPipe pipe([&writer](const ListingPipe::Item &item) {
                if (const auto *programme = std::get_if<Programme>(&item))
                    writer.programme(*programme);
                else
                    writer.channel(std::get<Channel>(item));
            });
            ImportHandler handler(pipe, stream, nowUtc, progress, cancelled);
            try {
                notes = XmltvReader(languages).read(stream, guideFile, handler);
            } catch (const ListingError &) {
                // A read ended by the cancel flag reports the cancel, not a damaged file.
                if (cancelled.load())
                    throw ImportCancelled();
                throw;
            }
            pipe.finish();
            left = handler.counts();
        }
        if (cancelled.load())
            throw ImportCancelled();
        if (writer.programmeCount() == 0)
            throw ListingError(
                QCoreApplication::translate("ListingImport",
                                            "The TV listing \"%1\" holds no programmes%2; the listing you had is kept.")
                    .arg(shown(guideFile), left.outsideWindow > 0 ? QCoreApplication::translate(
                                               "ListingImport", " dated within a year back and two years ahead")
                                                                     : QString()));
        const QLocale locale;
        const int outside = static_cast<int>(left.outsideWindow);
        if (outside > 0)
            summary.notes << QCoreApplication::translate(
                "ListingImport", "%Ln programmes dated more than a year back or two years ahead were left out.",
                nullptr, outside);
        const int beyond = static_cast<int>(left.beyondBounds);
        if (beyond > 0)
            summary.notes << QCoreApplication::translate(
                                 "ListingImport", "%Ln programmes beyond %1 programmes or %2 channels were left out.",
                                 nullptr, beyond)
                                 .arg(locale.toString(maxProgrammes), locale.toString(maxChannels));
        if (notes.textsCut)
            summary.notes << QCoreApplication::translate(
                                 "ListingImport",
                                 "Overlong texts were cut (names at %1 characters, descriptions at %2).")
                                 .arg(locale.toString(XmltvReader::maxName),
                                      locale.toString(XmltvReader::maxDescription));
        writer.finish(QFileInfo(guideFile).absoluteFilePath(), [&] {
            if (cancelled.load())
                throw ImportCancelled();
        });
        summary.channels = writer.channelCount();
        summary.programmes = writer.programmeCount();
    } catch (const SqlCipherError &error) {
        throw ListingError(
            QCoreApplication::translate("ListingImport", "The listing could not be written to \"%1\": %2")
                .arg(shown(partial.fileName()), error.message()));
    }
    if (progress)
        progress(stream.fileSize(), stream.fileSize());

    // rename() replaces the old listing in one step; readers of the old file keep it until they
    // open the new one.
    if (std::rename(QFile::encodeName(partial.fileName()).constData(), QFile::encodeName(listingFile).constData()) != 0)
        throw ListingError(
            QCoreApplication::translate("ListingImport", "The new listing could not be put in place of \"%1\": %2.")
                .arg(shown(listingFile), QString::fromLocal8Bit(std::strerror(errno))));
    partial.setAutoRemove(false);
    return summary;
}

void ListingImport::removeLeftovers(const QString &listingFile)
{
    QDir folder = QFileInfo(listingFile).absoluteDir();
    const QStringList leftovers = folder.entryList({workFilePrefix + QLatin1Char('*') + workFileSuffix},
                                                   QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : leftovers) {
        if (folder.remove(name))
            qCInfo(lcListings) << "Removed" << name << "left by an earlier import";
        else
            qCWarning(lcListings) << "The work file" << folder.filePath(name) << "of an earlier import cannot be removed";
    }
}
