// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// How typed text is compared with the listing's texts: ignoring case, accents and spacing.
namespace TextMatch {

// The words of text as the word index splits them: runs of letters and digits, lower case.
QStringList words(const QString &text);
// A word-index query that matches rows holding a word starting with each of words, as words()
// gives them ("cafe", "cr" -> "cafe*" "cr*"); empty for no word. Each word is quoted, so typed
// operators are never passed on.
QString prefixQuery(const QStringList &words);
// A query for rows whose column holds every word of text; empty when text holds no word.
QString allWordsQuery(const QString &column, const QString &text);
// The form two titles are compared in: "Café  Crème" and "cafe creme" give the same key.
QString titleKey(const QString &title);

} // namespace TextMatch
