// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <string>

// Passes the XML text of another device on with bounds, so that a parser reading it never holds
// more than a bounded amount whatever the text holds. Comments are left out. A run of character
// data (text, blanks or CDATA between two tags) longer than maxText bytes is cut there, at a whole
// character and entity; cutText() tells when more than blanks went. A tag, declaration or
// processing instruction longer than maxMarkup bytes ends the read with an error. Works on the
// bytes of an encoding that keeps ASCII as itself (UTF-8, the ISO-8859 family).
class BoundedXmlText : public QIODevice
{
    Q_OBJECT

public:
    BoundedXmlText(QIODevice &source, qsizetype maxText, qsizetype maxMarkup);

    bool openBounded() { return open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    bool cutText() const { return m_cutText; }
    bool failed() const { return m_failed; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    enum class State { Text, Open, Markup, Comment, CData };
    void feed(char c);
    void startMarkup();
    void text(char c, bool entities);
    void endOfSource();

    QIODevice &m_source;
    const qsizetype m_maxText;
    const qsizetype m_maxMarkup;
    QByteArray m_in;
    std::string m_out; // what goes on to the parser: appended to byte by byte, so a plain string
    qsizetype m_outRead = 0;
    State m_state = State::Text;
    std::string m_open;         // "<" and what follows it until the kind of markup is known
    qsizetype m_run = 0;        // bytes of the current run of character data passed on
    bool m_dropping = false;    // the run has reached its bound
    bool m_inEntity = false;    // an '&' was passed on without its ';'
    qsizetype m_markup = 0;     // bytes of the current markup
    char m_quote = 0;           // the quote a markup's value is in
    int m_brackets = 0;         // '[' open in a declaration
    int m_dashes = 0;           // '-' just before, in a comment
    qsizetype m_closing = 0;    // ']' held back in CDATA: they may end it
    bool m_cutText = false;
    bool m_failed = false;
    bool m_ended = false;
};
