// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/SeriesFollower.h"

#include "listings/FollowStore.h"
#include "listings/Listing.h"
#include "listings/ListingError.h"
#include "listings/Log.h"
#include "listings/ProgrammeReminders.h"
#include "listings/TextMatch.h"
#include "store/ReminderStore.h"

#include <QSet>

namespace {

// How far a newer guide may move a programme and still have it count as the same showing.
constexpr qint64 moveWindow = 24 * 3600;

struct Candidate
{
    FollowRule rule;
    ListingEntry entry;
    QString key;
};

bool sameRow(const Reminder &row, const FollowedProgramme &f)
{
    return row.showName == f.written.showName && row.channel == f.written.channel && row.duration == f.written.duration
           && row.startDate == f.writtenDate && row.startTime == f.written.startTime && row.remind == f.written.remind
           && row.sound == f.written.sound;
}

} // namespace

SeriesFollower::SeriesFollower(FollowStore &follows, ReminderStore &store)
    : m_follows(follows)
    , m_store(store)
{
}

FollowReport SeriesFollower::apply(const Listing &listing, const QDateTime &now)
{
    return m_follows.inTransaction([&] {
        FollowReport report;
        const qint64 nowUtc = now.toSecsSinceEpoch();
        // A day's margin keeps records through a clock set back a little.
        m_follows.forgetBefore(nowUtc - 86400);

        // Coming programmes matched by a rule and not reminded yet, each once (first rule wins).
        QList<Candidate> candidates;
        QSet<QString> seen;
        for (const FollowRule &rule : m_follows.rules()) {
            for (const ListingEntry &entry : listing.comingWithTitle(rule.title, rule.channelId, now)) {
                const QString key = TextMatch::titleKey(entry.title);
                const qint64 start = entry.start.toSecsSinceEpoch();
                const QString identity = entry.channelId + QLatin1Char('\n') + QString::number(start) + QLatin1Char('\n') + key;
                if (seen.contains(identity) || m_follows.followed(entry.channelId, start, key))
                    continue;
                seen.insert(identity);
                candidates << Candidate{rule, entry, key};
            }
        }

        // Reminded programmes still to come that the listing no longer shows where its guide
        // covers their time: they were moved (or dropped).
        QList<FollowedProgramme> vanished;
        for (const FollowedProgramme &f : m_follows.followed()) {
            if (f.startUtc <= nowUtc || listing.hasProgramme(f.channelId, f.startUtc, f.titleKey))
                continue;
            const auto span = listing.channelSpan(f.channelId);
            if (span && span->first <= f.startUtc && f.startUtc <= span->second)
                vanished << f;
        }

        for (const Candidate &c : candidates) {
            const qint64 start = c.entry.start.toSecsSinceEpoch();
            // The nearest vanished showing of the same programme on the same channel.
            qsizetype from = -1;
            for (qsizetype i = 0; i < vanished.size(); ++i) {
                const FollowedProgramme &f = vanished[i];
                if (f.channelId != c.entry.channelId || f.titleKey != c.key || std::abs(f.startUtc - start) > moveWindow)
                    continue;
                if (from < 0 || std::abs(f.startUtc - start) < std::abs(vanished[from].startUtc - start))
                    from = i;
            }

            // No known end yet (or no usable length): a later guide may give one.
            std::optional<ReminderFields> fields;
            try {
                fields = ProgrammeReminders::fields(c.entry, {c.rule.remind, c.rule.sound});
            } catch (const ListingError &error) {
                qCDebug(lcListings) << "No reminder yet for" << c.entry.title << "at" << start << ":" << error.what();
            }

            FollowedProgramme record;
            record.channelId = c.entry.channelId;
            record.startUtc = start;
            record.titleKey = c.key;
            record.ruleId = c.rule.id;
            if (from >= 0) {
                const FollowedProgramme old = vanished[from];
                const std::optional<Reminder> row = m_store.reminder(ReminderTable::JustOnce, old.reminderId);
                const bool changedByUser = !row || !sameRow(*row, old);
                if (!changedByUser && !fields)
                    continue;
                vanished.removeAt(from);
                m_follows.forget(old.channelId, old.startUtc, old.titleKey);
                if (changedByUser) {
                    // The user's edit or removal moves with the programme.
                    record.reminderId = old.reminderId;
                    record.written = old.written;
                    record.writtenDate = old.writtenDate;
                    m_follows.record(record);
                    continue;
                }
                m_store.remove(ReminderTable::JustOnce, old.reminderId);
                ++report.moved;
            } else {
                if (!fields)
                    continue;
                ++report.created;
            }
            record.written = *fields;
            record.writtenDate = c.entry.start.date();
            record.reminderId = m_store.insertJustOnce(record.written, c.entry.start.date());
            m_follows.record(record);
        }
        return report;
    });
}
