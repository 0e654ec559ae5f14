// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/BoundedXmlText.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#include <string_view>

namespace {
constexpr qsizetype chunk = 64 * 1024;
constexpr std::string_view commentStart = "<!--";
constexpr std::string_view cdataStart = "<![CDATA[";

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The bytes that change what a tag's bytes mean; the rest of a tag goes on as it is.
bool stirsMarkup(char c)
{
    return c == '"' || c == '\'' || c == '[' || c == ']' || c == '>';
}
} // namespace

BoundedXmlText::BoundedXmlText(QIODevice &source, qsizetype maxText, qsizetype maxMarkup)
    : m_source(source)
    , m_maxText(maxText)
    , m_maxMarkup(maxMarkup)
{
}

// One byte of character data. Past the bound, an entity or a UTF-8 character already begun is
// completed, so that what is passed on stays well-formed; the rest of the run is dropped.
void BoundedXmlText::text(char c, bool entities)
{
    if (!m_dropping && m_run >= m_maxText) {
        const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        const bool entityGoesOn = m_inEntity && c != '<' && m_run < m_maxText + 32;
        if (!continuation && !entityGoesOn)
            m_dropping = true;
    }
    if (m_dropping) {
        if (!isBlank(c))
            m_cutText = true;
        return;
    }
    m_out += c;
    ++m_run;
    if (entities && c == '&')
        m_inEntity = true;
    else if (c == ';')
        m_inEntity = false;
}

// A tag, declaration or instruction begins: the run of character data ends with its '<'.
void BoundedXmlText::startMarkup()
{
    m_out += '<';
    m_state = State::Markup;
    m_markup = 1;
    m_quote = 0;
    m_brackets = 0;
    m_run = 0;
    m_dropping = false;
    m_inEntity = false;
}

void BoundedXmlText::feed(char c)
{
    switch (m_state) {
    case State::Text:
        if (c == '<') {
            m_open.assign(1, '<');
            m_state = State::Open;
        } else {
            text(c, true);
        }
        return;
    case State::Open: {
        // Only "<!" may begin a comment or CDATA: anything else is a tag at once.
        if (m_open.size() == 1 && c != '!') {
            m_open.clear();
            startMarkup();
            feed(c);
            return;
        }
        m_open += c;
        if (m_open == commentStart) {
            m_state = State::Comment;
            m_dashes = 0;
            m_open.clear();
        } else if (m_open == cdataStart) {
            m_out += m_open;
            m_open.clear();
            m_closing = 0;
            m_state = State::CData;
        } else if (!commentStart.starts_with(m_open) && !cdataStart.starts_with(m_open)) {
            // A declaration: the run of character data ends here.
            const std::string rest = m_open.substr(1);
            m_open.clear();
            startMarkup();
            for (char r : rest)
                feed(r);
        }
        return;
    }
    case State::Markup:
        if (++m_markup > m_maxMarkup) {
            if (!m_failed)
                setErrorString(
                    QCoreApplication::translate("BoundedXmlText", "a tag is longer than %1 bytes").arg(m_maxMarkup));
            m_failed = true;
            return;
        }
        m_out += c;
        if (m_quote) {
            if (c == m_quote)
                m_quote = 0;
        } else if (c == '"' || c == '\'') {
            m_quote = c;
        } else if (c == '[') {
            ++m_brackets;
        } else if (c == ']') {
            --m_brackets;
        } else if (c == '>' && m_brackets <= 0) {
            m_state = State::Text;
        }
        return;
    case State::Comment:
        // Left out whole; the text around it goes on as one run, as a parser reads it.
        if (c == '>' && m_dashes >= 2)
            m_state = State::Text;
        m_dashes = c == '-' ? m_dashes + 1 : 0;
        return;
    case State::CData:
        if (c == ']') {
            ++m_closing;
            return;
        }
        if (c == '>' && m_closing >= 2) {
            for (qsizetype i = 0; i < m_closing - 2; ++i)
                text(']', false);
            m_out += "]]>";
            m_state = State::Text;
            return;
        }
        for (; m_closing > 0; --m_closing)
            text(']', false);
        text(c, false);
        return;
    }
}

void BoundedXmlText::endOfSource()
{
    // What was held back goes on, so that the parser sees how the text really ends.
    m_out += m_open;
    m_open.clear();
    for (; m_state == State::CData && m_closing > 0; --m_closing)
        text(']', false);
    m_ended = true;
}

qint64 BoundedXmlText::readData(char *data, qint64 maxSize)
{
    while (m_outRead >= static_cast<qsizetype>(m_out.size()) && !m_ended && !m_failed) {
        m_out.clear();
        m_outRead = 0;
        m_in.resize(chunk);
        const qint64 got = m_source.read(m_in.data(), chunk);
        if (got < 0) {
            m_failed = true;
            setErrorString(m_source.errorString());
            return -1;
        }
        if (got == 0) {
            endOfSource();
            break;
        }
        for (qint64 i = 0; i < got && !m_failed;) {
            // Plain text well within its bound goes on in one piece up to the next markup.
            if (m_state == State::Text && !m_dropping && !m_inEntity) {
                const char *from = m_in.constData() + i;
                const qsizetype room = m_maxText - m_run;
                const qsizetype span = std::min<qsizetype>({got - i, room > 0 ? room : 0, 4096});
                qsizetype n = 0;
                while (n < span && from[n] != '<' && from[n] != '&')
                    ++n;
                if (n > 0) {
                    m_out.append(from, static_cast<std::size_t>(n));
                    m_run += n;
                    i += n;
                    continue;
                }
            }
            // A tag's names and values go on in one piece up to the next byte that matters.
            if (m_state == State::Markup) {
                const char *from = m_in.constData() + i;
                const qsizetype span = std::min<qsizetype>(got - i, std::max<qsizetype>(m_maxMarkup - m_markup, 0));
                qsizetype n = 0;
                if (m_quote) {
                    const void *end = std::memchr(from, m_quote, static_cast<std::size_t>(span));
                    n = end ? static_cast<const char *>(end) - from : span;
                } else {
                    while (n < span && !stirsMarkup(from[n]))
                        ++n;
                }
                if (n > 0) {
                    m_out.append(from, static_cast<std::size_t>(n));
                    m_markup += n;
                    i += n;
                    continue;
                }
            }
            feed(m_in.at(i++));
        }
    }
    if (m_failed)
        return -1;
    const qint64 n = std::min<qint64>(maxSize, static_cast<qint64>(m_out.size()) - m_outRead);
    std::copy_n(m_out.data() + m_outRead, n, data);
    m_outRead += n;
    return n;
}
