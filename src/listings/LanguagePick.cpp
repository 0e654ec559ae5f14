// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/LanguagePick.h"

#include <QLocale>

namespace {

// The part before the first '-' or '_', such as "de" from "de-AT", or the whole tag when it has
// neither.
QStringView primaryTag(QStringView lang)
{
    for (qsizetype i = 0; i < lang.size(); ++i) {
        if (lang[i] == u'-' || lang[i] == u'_')
            return lang.left(i);
    }
    return lang;
}

} // namespace

LanguagePick::LanguagePick(const QStringList &languages)
{
    for (const QString &lang : languages) {
        // Stored lowercased and without duplicates, so "de-AT" and "de_DE" give one entry and
        // ranks stay consecutive.
        const QString primary = primaryTag(lang).trimmed().toString().toLower();
        if (!primary.isEmpty() && !m_primary.contains(primary))
            m_primary << primary;
    }
}

QStringList LanguagePick::userLanguages()
{
    return QLocale().uiLanguages();
}

int LanguagePick::rank(QStringView lang) const
{
    const QStringView primary = primaryTag(lang.trimmed());
    for (qsizetype i = 0; i < m_primary.size(); ++i) {
        if (primary.compare(m_primary[i], Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    // Equal to the number of preferred languages, so it is higher than any match's rank.
    return unmatched();
}
