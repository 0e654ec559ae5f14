// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QStringView>

// Chooses among a guide's texts given in several languages: the user's languages in their order
// of preference, else the first text given. Languages compare by their primary tag ("de-AT" and
// "de_DE" are both "de"), ignoring case.
class LanguagePick
{
public:
    // languages: tags in order of preference, such as QLocale::uiLanguages().
    explicit LanguagePick(const QStringList &languages);
    // The user's languages from the system locale.
    static QStringList userLanguages();

    // 0 for the most preferred language, higher for later ones, unmatched() for the rest.
    int rank(QStringView lang) const;
    int unmatched() const { return static_cast<int>(m_primary.size()); }

private:
    QStringList m_primary;
};

// The text of one field with the best rank offered so far; ties keep the first.
struct PickedText
{
    QString text;
    int rank = -1;

    void offer(const QString &candidate, int candidateRank)
    {
        if (rank < 0 || candidateRank < rank) {
            text = candidate;
            rank = candidateRank;
        }
    }
};
