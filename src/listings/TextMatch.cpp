// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/TextMatch.h"

namespace {

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

} // namespace

QStringList TextMatch::words(const QString &text)
{
    const QString normal = text.normalized(QString::NormalizationForm_C).toLower();
    QStringList result;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= normal.size(); ++i) {
        const bool inWord = i < normal.size() && isWordCharacter(normal[i]);
        if (inWord && start < 0) {
            start = i;
        } else if (!inWord && start >= 0) {
            result << normal.mid(start, i - start);
            start = -1;
        }
    }
    return result;
}

QString TextMatch::prefixQuery(const QStringList &words)
{
    QStringList terms;
    for (const QString &word : words)
        terms << QLatin1Char('"') + word + QStringLiteral("*\"");
    return terms.join(QLatin1Char(' '));
}

QString TextMatch::allWordsQuery(const QString &column, const QString &text)
{
    // Each word in the column (a column cannot be given for a quoted phrase). Words are
    // lower-case letters and digits only, so none is read as an operator.
    QStringList terms;
    for (const QString &word : words(text))
        terms << column + QLatin1Char(':') + word;
    return terms.join(QLatin1Char(' '));
}

QString TextMatch::titleKey(const QString &title)
{
    const QString decomposed = title.normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (!c.isMark())
            key += c;
    }
    return key.toCaseFolded().simplified();
}
