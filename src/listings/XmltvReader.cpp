// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/XmltvReader.h"

#include "listings/BoundedXmlText.h"
#include "listings/EpisodeNumber.h"
#include "listings/GuideStream.h"
#include "listings/ListingError.h"
#include "listings/XmltvTime.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QXmlStreamReader>

namespace {

// This class makes one pass over one guide. It parses the bounded device and turns every failure
// into a ListingError that names the file and a line. m_textsCut records whether any text was cut
// at its limit while reading.
class Reading
{
public:
    Reading(BoundedXmlText &bounded, QIODevice &device, const QString &fileName, const LanguagePick &languages)
        : m_xml(&bounded)
        , m_bounded(bounded)
        , m_device(device)
        , m_fileName(fileName)
        , m_languages(languages)
    {
    }

    // The line defaults to the reader's current line. readProgramme() passes the line of the
    // programme's start tag, so errors found after reading the children still point at that tag.
    [[noreturn]] void fail(const QString &reason, qint64 line = -1) const
    {
        throw ListingError(
            QCoreApplication::translate("XmltvReader", "The TV listing \"%1\" cannot be read: line %2: %3")
                .arg(QDir::toNativeSeparators(m_fileName))
                .arg(line < 0 ? m_xml.lineNumber() : line)
                .arg(reason));
    }

    // Turns a failure of the reader (or of the stream under it) into a ListingError.
    // A failed stream (damaged compression) is reported even when the text read so far was whole.
    void checkReader(const char *prematureEnd = "the file ends before the guide does (it is truncated).") const
    {
        // A failed decompressing stream and an exceeded bound are checked before the XML reader's
        // own error, so their message wins when both are set.
        const auto *guide = qobject_cast<const GuideStream *>(&m_device);
        if (guide && guide->failed())
            fail(guide->errorString() + QLatin1Char('.'));
        if (m_bounded.failed())
            fail(m_bounded.errorString() + QLatin1Char('.'));
        if (!m_xml.hasError())
            return;
        // A premature end gets the wording the caller gave. Before the first element it means the
        // file holds no guide; anywhere else it means the file is truncated.
        if (m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
            fail(QString::fromUtf8(prematureEnd));
        fail(m_xml.errorString());
    }

    void run(XmltvReader::Handler &handler)
    {
        // readNextStartElement() returns false on an error or at the end, so each false turn is
        // checked. A document with no element at all fails as holding no guide.
        while (!m_xml.readNextStartElement()) {
            checkReader("the file holds no guide.");
            if (m_xml.atEnd())
                fail(QCoreApplication::translate("XmltvReader", "the file holds no guide."));
        }
        if (m_xml.name() != u"tv")
            fail(QCoreApplication::translate(
                     "XmltvReader", "this is not a TV guide in the XMLTV format (it starts with <%1>, not <tv>).")
                     .arg(m_xml.name()));
        // The children of <tv> are read one at a time. The loop ends at </tv> or on an error,
        // which checkReader() below turns into a failure. Unknown elements are skipped whole.
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"programme")
                handler.programme(readProgramme());
            else if (m_xml.name() == u"channel")
                handler.channel(readChannel());
            else
                m_xml.skipCurrentElement();
        }
        checkReader();
        // Whatever follows </tv> must still be well-formed (comments, blanks).
        while (!m_xml.atEnd())
            m_xml.readNext();
        checkReader();
    }

    bool textsCut() const { return m_textsCut || m_bounded.cutText(); }

private:
    // The element's text with that of its children, at most limit characters of it.
    QString rawText(qsizetype limit)
    {
        QString result;
        // depth counts the open elements from the current start tag. The loop ends at the matching
        // end tag, so nested markup is passed over while its text is still collected.
        for (int depth = 1; depth > 0;) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::Characters:
            case QXmlStreamReader::EntityReference: {
                const QStringView piece = m_xml.text();
                // room is how much still fits. With a limit of 1000, 990 characters held and a
                // piece of 25, room is 10: ten characters are kept, and the cut is noted only if
                // the 15 left over hold more than whitespace. Once room is zero or less, nothing
                // more is added, but the element is still read to its end tag.
                const qsizetype room = limit - result.size();
                if (piece.size() > room && !piece.mid(std::max<qsizetype>(room, 0)).trimmed().isEmpty())
                    m_textsCut = true;
                if (room > 0)
                    result += piece.left(room);
                break;
            }
            case QXmlStreamReader::StartElement:
                ++depth;
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            // If an error or the end of the document comes inside an element, a known cause is
            // reported through checkReader() first. Otherwise the case is reported as truncation.
            // fail() does not return, so there is no fall-through.
            case QXmlStreamReader::Invalid:
            case QXmlStreamReader::EndDocument:
                checkReader();
                fail(QCoreApplication::translate("XmltvReader",
                                                 "the file ends before the guide does (it is truncated)."));
            default:
                break;
            }
        }
        return result;
    }

    QString text(qsizetype limit = XmltvReader::maxName)
    {
        // The limit applies before simplified() runs, so a kept name can end up shorter than
        // maxName. Descriptions use rawText() directly and are only trimmed, which keeps their
        // line breaks.
        return rawText(limit).simplified();
    }

    int rank()
    {
        return m_languages.rank(m_xml.attributes().value(QLatin1String("lang")));
    }

    Channel readChannel()
    {
        Channel channel;
        // The id is trimmed, so an id made only of blanks fails the same way as a missing one.
        channel.id = m_xml.attributes().value(QLatin1String("id")).trimmed().toString();
        if (channel.id.isEmpty())
            fail(QCoreApplication::translate("XmltvReader", "a channel has no id."));
        PickedText name;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"display-name") {
                const int r = rank();
                name.offer(text(), r);
            } else {
                m_xml.skipCurrentElement();
            }
        }
        checkReader();
        // If no name text was chosen, the channel's id serves as its name.
        channel.name = name.text.isEmpty() ? channel.id : name.text;
        return channel;
    }

    qint64 time(const QXmlStreamAttributes &attributes, const QString &attribute, qint64 line) const
    {
        const QStringView value = attributes.value(attribute);
        // Errors name the line of the programme's start tag, not the reader's current position.
        const std::optional<qint64> instant = XmltvTime::parse(value);
        if (!instant)
            fail(QCoreApplication::translate(
                     "XmltvReader", "the programme's %1 time \"%2\" is not a time such as \"20261214212500 +0100\".")
                     .arg(attribute, value),
                 line);
        return *instant;
    }

    Programme readProgramme()
    {
        // The line and the attributes are captured before the children are read, because the
        // reader moves on past the start tag.
        const qint64 line = m_xml.lineNumber();
        const QXmlStreamAttributes attributes = m_xml.attributes();
        Programme p;
        p.channelId = attributes.value(QLatin1String("channel")).trimmed().toString();
        if (p.channelId.isEmpty())
            fail(QCoreApplication::translate("XmltvReader", "a programme has no channel."), line);
        if (!attributes.hasAttribute(QLatin1String("start")))
            fail(QCoreApplication::translate("XmltvReader", "a programme has no start time."), line);
        p.start = time(attributes, QStringLiteral("start"), line);
        // A stop attribute that is missing or blank is ignored, but one that is present and cannot
        // be read fails the whole guide.
        if (!attributes.value(QLatin1String("stop")).trimmed().isEmpty()) {
            const qint64 stop = time(attributes, QStringLiteral("stop"), line);
            // A stop that is not after the start says nothing; the next programme's start serves.
            if (stop > p.start)
                p.stop = stop;
        }

        PickedText title, subTitle, description;
        QStringList categories;
        // A categoryRank of -1 means no category has been kept yet.
        int categoryRank = -1;
        QString categoryLang;
        QString xmltvNs, onScreen;
        bool isNew = false, shownBefore = false;
        while (m_xml.readNextStartElement()) {
            const QStringView name = m_xml.name();
            if (name == u"title") {
                const int r = rank();
                title.offer(text(), r);
            } else if (name == u"sub-title") {
                const int r = rank();
                subTitle.offer(text(), r);
            } else if (name == u"desc") {
                const int r = rank();
                description.offer(rawText(XmltvReader::maxDescription).trimmed(), r);
            } else if (name == u"category") {
                // Every category in the chosen language; without the user's, those in the first.
                const QString lang = m_xml.attributes().value(QLatin1String("lang")).toString();
                const int r = m_languages.rank(lang);
                const QString category = text();
                // An empty category is skipped, so it cannot claim the rank.
                if (category.isEmpty())
                    continue;
                // A better (lower) rank replaces the list. An equal rank adds the category only
                // when that rank is one of the user's languages or its lang matches the first one
                // kept. Without the user's languages, fr, then de, then fr keeps both fr
                // categories and drops de. Duplicates and any beyond maxCategories are dropped.
                if (categoryRank < 0 || r < categoryRank) {
                    categories = QStringList{category};
                    categoryRank = r;
                    categoryLang = lang;
                } else if (r == categoryRank && (r < m_languages.unmatched() || lang == categoryLang)
                           && !categories.contains(category) && categories.size() < XmltvReader::maxCategories) {
                    categories << category;
                }
            } else if (name == u"new") {
                isNew = true;
                m_xml.skipCurrentElement();
            } else if (name == u"previously-shown") {
                shownBefore = true;
                m_xml.skipCurrentElement();
            } else if (name == u"episode-num") {
                // Only the xmltv_ns and onscreen numbering systems are kept, and for each system
                // the last one read wins.
                const QString system = m_xml.attributes().value(QLatin1String("system")).toString();
                if (system == u"xmltv_ns")
                    xmltvNs = text();
                else if (system == u"onscreen")
                    onScreen = text();
                else
                    m_xml.skipCurrentElement();
            } else {
                m_xml.skipCurrentElement();
            }
        }
        checkReader();
        if (title.text.isEmpty())
            fail(QCoreApplication::translate("XmltvReader", "a programme has no title."), line);
        p.title = title.text;
        p.subTitle = subTitle.text;
        p.description = description.text;
        p.categories = categories;
        // A guide that says both has the earlier showing on record: that is the firmer fact.
        p.novelty = shownBefore ? Novelty::Repeat : isNew ? Novelty::New : Novelty::Unknown;
        // The xmltv_ns form is preferred, and the onscreen text is used only when that form gives
        // nothing.
        p.episode = EpisodeNumber::fromXmltvNs(xmltvNs);
        if (p.episode.isEmpty())
            p.episode = onScreen;
        return p;
    }

    QXmlStreamReader m_xml;
    BoundedXmlText &m_bounded;
    QIODevice &m_device;
    const QString &m_fileName;
    const LanguagePick &m_languages;
    bool m_textsCut = false;
};

// Bytes of one run of character data and of one tag passed to the parser: a description of
// maxDescription characters fits the first whole.
constexpr qsizetype maxTextBytes = 4 * XmltvReader::maxDescription + 1024;
constexpr qsizetype maxMarkupBytes = 64 * 1024;

} // namespace

XmltvReader::XmltvReader(const QStringList &languages)
    : m_languages(languages)
{
}

XmltvReader::Notes XmltvReader::read(QIODevice &device, const QString &fileName, Handler &handler) const
{
    // bounded sits between the device and the parser. Reading is also given the device itself, so
    // it can ask a GuideStream whether its stream failed.
    BoundedXmlText bounded(device, maxTextBytes, maxMarkupBytes);
    bounded.openBounded();
    Reading reading(bounded, device, fileName, m_languages);
    reading.run(handler);
    // The result reports cuts made here at the text limits as well as those made by
    // BoundedXmlText.
    return {reading.textsCut()};
}
