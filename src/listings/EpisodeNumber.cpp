// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/EpisodeNumber.h"

#include <QStringList>
#include <array>

namespace {

// One "n/total" field, n zero-based; false when it holds something else.
bool readField(QStringView field, QString &shown, QChar letter)
{
    field = field.trimmed();
    if (field.isEmpty())
        return true;
    const qsizetype slash = field.indexOf(u'/');
    const QStringView number = (slash < 0 ? field : field.left(slash)).trimmed();
    const QStringView total = slash < 0 ? QStringView() : field.mid(slash + 1).trimmed();
    bool ok = true;
    int value = 0;
    if (!number.isEmpty()) {
        value = number.toInt(&ok);
        if (!ok || value < 0)
            return false;
    }
    int count = 0;
    if (!total.isEmpty()) {
        count = total.toInt(&ok);
        if (!ok || count < 1)
            return false;
    }
    if (number.isEmpty())
        return true; // only a total: nothing to show for this field
    shown = QString(letter) + QString::number(value + 1);
    if (count > 0)
        shown += QLatin1Char('/') + QString::number(count);
    return true;
}

} // namespace

QString EpisodeNumber::fromXmltvNs(QStringView text)
{
    const QList<QStringView> fields = text.split(u'.');
    if (fields.size() != 3)
        return {};
    const std::array<QChar, 3> letters = {u'S', u'E', u'P'};
    QStringList shown;
    for (qsizetype i = 0; i < 3; ++i) {
        QString part;
        if (!readField(fields[i], part, letters[static_cast<std::size_t>(i)]))
            return {};
        if (!part.isEmpty())
            shown << part;
    }
    return shown.join(QLatin1Char(' '));
}
