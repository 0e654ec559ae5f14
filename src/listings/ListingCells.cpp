// SPDX-License-Identifier: GPL-3.0-or-later
// The listing's reads for the guide's views: a channel's programmes in a span of time, through
// the index on (channel, start), so the cost follows the cells shown, not the listing's size. A
// programme on in a span started before its end and stops after its start; the index range
// begins the listing's longest programme before the span, so none that is still on is missed.
#include "listings/Listing.h"

#include "listings/ListingError.h"
#include "platform/core/SqlCipherDatabase.h"
#include "platform/core/SqlCipherError.h"

#include <QCoreApplication>
#include <QDir>
#include <limits>

namespace {

const QString cellColumns = QStringLiteral("ord, start, coalesce(stop, start), title, sub_title");
const QString channelIs = QStringLiteral("channel=(SELECT id FROM channel WHERE guide_id=?1)");

GuideCell readCell(const SqlCipherStatement &s)
{
    return GuideCell{s.integer(0), s.integer(1), s.integer(2), s.text(3), s.text(4)};
}

[[noreturn]] void unreadable(const QString &path, const SqlCipherError &error)
{
    throw ListingError(QCoreApplication::translate("ListingCells", "The listing \"%1\" cannot be read: %2")
                           .arg(QDir::toNativeSeparators(path), error.message()));
}

} // namespace

qint64 Listing::earliestStartOn(qint64 instant) const
{
    return m_longest ? instant - *m_longest : std::numeric_limits<qint64>::min();
}

QList<GuideCell> Listing::cellsBetween(const QString &channelId, qint64 from, qint64 to) const
{
    QList<GuideCell> result;
    if (!m_db)
        return result;
    try {
        SqlCipherStatement s = m_db->prepare(QStringLiteral("SELECT ") + cellColumns + QStringLiteral(" FROM programme WHERE ")
                                             + channelIs + QStringLiteral(" AND start>=?2 AND start<?3 AND coalesce(stop, start+1)>?4 ORDER BY start, ord"));
        s.bind(1, channelId);
        s.bind(2, earliestStartOn(from));
        s.bind(3, to);
        s.bind(4, from);
        while (s.step())
            result << readCell(s);
    } catch (const SqlCipherError &error) {
        unreadable(m_path, error);
    }
    return result;
}

QList<GuideCell> Listing::nowAndNext(const QString &channelId, qint64 instant) const
{
    QList<GuideCell> result;
    if (!m_db)
        return result;
    try {
        SqlCipherStatement on = m_db->prepare(QStringLiteral("SELECT ") + cellColumns + QStringLiteral(" FROM programme WHERE ") + channelIs
                                              + QStringLiteral(" AND start>=?2 AND start<=?3 AND coalesce(stop, start+1)>?3 ORDER BY start DESC, ord DESC LIMIT 1"));
        on.bind(1, channelId);
        on.bind(2, earliestStartOn(instant));
        on.bind(3, instant);
        qint64 after = instant;
        if (on.step()) {
            result << readCell(on);
            after = result.first().start;
        }
        SqlCipherStatement next = m_db->prepare(QStringLiteral("SELECT ") + cellColumns + QStringLiteral(" FROM programme WHERE ")
                                                + channelIs + QStringLiteral(" AND start>?2 ORDER BY start, ord LIMIT 1"));
        next.bind(1, channelId);
        next.bind(2, after);
        if (next.step())
            result << readCell(next);
    } catch (const SqlCipherError &error) {
        unreadable(m_path, error);
    }
    return result;
}
