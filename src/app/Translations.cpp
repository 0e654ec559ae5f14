// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

Translations::Translations(const QStringList &languages)
{
    const QString ours = QStringLiteral(":/i18n");
    for (QString language : languages) {
        // Tags written with a dash, such as "de-DE", then match the translation files' underscore
        // names.
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        // These names ask for no translation, so nothing is installed and language() stays empty.
        if (language == QLatin1String("C") || language == QLatin1String("POSIX")
            || language.startsWith(QLatin1String("en")))
            return;
        // "showbell_de_DE" falls back to "showbell_de" by itself.
        if (!m_showbell.load(QStringLiteral("showbell_") + language, ours))
            continue;
        // The translator reports its file's language, for example "de_DE", and only the part
        // before the first underscore is kept.
        m_language = m_showbell.language().section(QLatin1Char('_'), 0, 0);
        QCoreApplication::installTranslator(&m_showbell);
        // If Qt's own translation is missing, Showbell's texts are still translated and Qt's stay
        // in English.
        if (m_qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&m_qt);
        return;
    }
}

Translations::~Translations()
{
    // Removing a translator that was never installed does nothing, so both calls are made whatever
    // the constructor did.
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_showbell);
}
