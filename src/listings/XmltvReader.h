// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "listings/LanguagePick.h"
#include "listings/Programme.h"

#include <QString>

class QIODevice;

// Reads a guide in the XMLTV format as a stream, handing each channel and programme on as soon as
// it is complete; nothing is kept. Texts given in several languages are chosen by LanguagePick.
class XmltvReader
{
public:
    class Handler
    {
    public:
        virtual ~Handler() = default;
        virtual void channel(const Channel &channel) = 0;
        // A handler may throw to stop reading (a cancel); the exception passes through read().
        virtual void programme(const Programme &programme) = 0;
    };

    explicit XmltvReader(const QStringList &languages = LanguagePick::userLanguages());

    // Bounds that keep what is held small whatever a guide holds: a name (title, sub-title,
    // channel, category, episode) and a description are cut at these many characters, and a
    // programme keeps at most maxCategories categories.
    static constexpr qsizetype maxName = 1000;
    static constexpr qsizetype maxDescription = 32 * 1024;
    static constexpr qsizetype maxCategories = 32;

    struct Notes
    {
        bool textsCut = false; // some text was longer than its bound and was cut
    };

    // Reads the guide from device to its end. Throws ListingError naming fileName and the line
    // when the text is not well-formed, is not a guide, or a programme lacks its start, channel
    // or title or has a time that cannot be read. Comments and overlong runs of text are never
    // held whole (see BoundedXmlText).
    Notes read(QIODevice &device, const QString &fileName, Handler &handler) const;

private:
    LanguagePick m_languages;
};
