// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/EpisodeNumber.h"

#include <optional>

namespace {

// A whole number of at most nine digits, as the guide writes it (an optional '+'); nullopt for
// anything else. Read by hand: it is asked for every programme of a guide.
std::optional<int> wholeNumber(QStringView text)
{
    if (text.startsWith(u'+'))
        text = text.mid(1);
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// One "n/total" field, n zero-based, appended to shown as "S2/10"; false when it holds
// something else.
bool readField(QStringView field, QString &shown, QChar letter)
{
    field = field.trimmed();
    if (field.isEmpty())
        return true;
    const qsizetype slash = field.indexOf(u'/');
    const QStringView number = (slash < 0 ? field : field.left(slash)).trimmed();
    const QStringView total = slash < 0 ? QStringView() : field.mid(slash + 1).trimmed();
    std::optional<int> value;
    if (!number.isEmpty() && !(value = wholeNumber(number)))
        return false;
    std::optional<int> count;
    if (!total.isEmpty() && (!(count = wholeNumber(total)) || *count < 1))
        return false;
    if (!value)
        return true; // only a total: nothing to show for this field
    if (!shown.isEmpty())
        shown += QLatin1Char(' ');
    shown += letter;
    shown += QString::number(*value + 1);
    if (count) {
        shown += QLatin1Char('/');
        shown += QString::number(*count);
    }
    return true;
}

} // namespace

QString EpisodeNumber::fromXmltvNs(QStringView text)
{
    const qsizetype first = text.indexOf(u'.');
    const qsizetype second = first < 0 ? -1 : text.indexOf(u'.', first + 1);
    if (second < 0 || text.indexOf(u'.', second + 1) >= 0)
        return {};
    QString shown;
    if (!readField(text.left(first), shown, u'S') || !readField(text.mid(first + 1, second - first - 1), shown, u'E')
        || !readField(text.mid(second + 1), shown, u'P'))
        return {};
    return shown;
}
