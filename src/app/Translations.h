// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// Speaks the user's language, as the desktop's LANGUAGE and LANG give it: Showbell's own texts
// from the translations built into the program, and Qt's (its dialogs, the command-line
// parser's messages) from the system's Qt translations in the same language. Installed into the
// running application object for as long as this lives.
class Translations
{
public:
    // Installs the translation for the first of `languages` that Showbell has; English, written
    // in the code, ends the search, so "en:de" stays English.
    explicit Translations(const QStringList &languages);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The language in use, as its file names it ("de"), or empty for English.
    QString language() const { return m_language; }

private:
    QTranslator m_showbell;
    QTranslator m_qt;
    QString m_language;
};
