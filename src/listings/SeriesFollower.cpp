// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/SeriesFollower.h"

#include "listings/FollowStore.h"
#include "listings/Listing.h"
#include "listings/ListingError.h"
#include "listings/Log.h"
#include "listings/ProgrammeReminders.h"
#include "listings/TextMatch.h"
#include "store/ReminderStore.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

// Records stay this long after their programme's start: "new episodes only" asks them which
// episodes a rule has reminded.
constexpr qint64 recordKeep = 400LL * 86400;

// A coming programme with a followed title, and the keys it is matched by.
struct Coming
{
    ListingEntry entry;
    qint64 start = 0;
    QString titleKey;
    QString episodeKey;
    QString subTitleKey;
};

QString identity(const QString &channelId, qint64 start, const QString &titleKey)
{
    return channelId + QLatin1Char('\n') + QString::number(start) + QLatin1Char('\n') + titleKey;
}

QString identity(const FollowedProgramme &f)
{
    return identity(f.channelId, f.startUtc, f.titleKey);
}

QString identity(const Coming &c)
{
    return identity(c.entry.channelId, c.start, c.titleKey);
}

// Whether a record and a programme are the same episode: Same when the episode numbers or the
// episode titles agree, Other when what both give differs, Unknown when they give nothing to
// compare.
enum class Episode { Same, Unknown, Other };

Episode relation(const FollowedProgramme &f, const Coming &c)
{
    const bool numbers = !f.episodeKey.isEmpty() && !c.episodeKey.isEmpty();
    const bool titles = !f.subTitleKey.isEmpty() && !c.subTitleKey.isEmpty();
    if ((numbers && f.episodeKey == c.episodeKey) || (titles && f.subTitleKey == c.subTitleKey))
        return Episode::Same;
    return numbers || titles ? Episode::Other : Episode::Unknown;
}

bool sameRow(const Reminder &row, const FollowedProgramme &f)
{
    return row.showName == f.written.showName && row.channel == f.written.channel && row.duration == f.written.duration
           && row.startDate == f.writtenDate && row.startTime == f.written.startTime && row.remind == f.written.remind
           && row.sound == f.written.sound;
}

// The user's values where the user changed them, the moved programme's elsewhere, and always
// the programme's new start.
ReminderFields merged(const Reminder &row, const FollowedProgramme &old, const ReminderFields &moved)
{
    ReminderFields f = moved;
    if (row.showName != old.written.showName)
        f.showName = row.showName;
    if (row.channel != old.written.channel)
        f.channel = row.channel;
    if (row.duration != old.written.duration && row.duration.isValid())
        f.duration = row.duration;
    if (row.remind != old.written.remind)
        f.remind = row.remind;
    if (row.sound != old.written.sound)
        f.sound = row.sound;
    return f;
}

bool aroundTheTime(const FollowRule &rule, const ListingEntry &entry)
{
    if (!rule.aroundOnly || rule.timeOfDay < 0)
        return true;
    const int minute = entry.start.time().hour() * 60 + entry.start.time().minute();
    const int apart = std::abs(minute - rule.timeOfDay);
    return std::min(apart, 24 * 60 - apart) <= 60;
}

std::optional<ReminderFields> reminderFields(const ListingEntry &entry, const ReminderChoice &choice)
{
    // No known end yet (or no usable length): a later guide may give one.
    try {
        return ProgrammeReminders::fields(entry, choice);
    } catch (const ListingError &error) {
        qCDebug(lcListings) << "No reminder yet for" << entry.title << "at" << entry.start << ":" << error.what();
        return std::nullopt;
    }
}

QDateTime startOf(const Reminder &row)
{
    return QDateTime(row.startDate, row.startTime);
}

QHash<QString, QList<Coming>> comingProgrammes(const QList<FollowRule> &rules, const Listing &listing, const QDateTime &now)
{
    // On every channel: a programme may have moved to another channel than its rule's.
    QHash<QString, QList<Coming>> comingByTitle;
    for (const FollowRule &rule : rules) {
        const QString key = TextMatch::titleKey(rule.title);
        if (comingByTitle.contains(key))
            continue;
        QList<Coming> &coming = comingByTitle[key];
        for (const ListingEntry &entry : listing.comingWithTitle(rule.title, QString(), now))
            coming << Coming{entry, entry.start.toSecsSinceEpoch(), key, TextMatch::titleKey(entry.episode),
                             TextMatch::titleKey(entry.subTitle)};
    }
    return comingByTitle;
}

// A reminded programme the listing no longer shows where it was: moved or dropped.
struct Vanished
{
    FollowedProgramme record;
    qint64 end = 0;
    // Whether the listing covers the old time on the old channel. Without an episode to match,
    // only that tells that the programme is gone from there.
    bool slotCovered = false;
};

// One on air may have moved too (to a start before its old end).
QList<Vanished> vanishedProgrammes(const QList<FollowedProgramme> &records, const Listing &listing, qint64 nowUtc)
{
    QList<Vanished> vanished;
    for (const FollowedProgramme &f : records) {
        const qint64 end = f.startUtc + 60LL * std::max(1, durationMinutes(f.written.duration));
        if (end <= nowUtc || listing.hasProgramme(f.channelId, f.startUtc, f.titleKey))
            continue;
        const auto span = listing.channelSpan(f.channelId);
        vanished << Vanished{f, end, span && span->first <= f.startUtc && f.startUtc <= span->second};
    }
    return vanished;
}

// Where a vanished programme went: the same episode anywhere, before a programme of unknown
// episode on its channel, then the nearest in time; -1 when none is within the window.
qsizetype bestMatch(const Vanished &gone, const QList<Coming> &coming, const QSet<QString> &recorded, bool onAir)
{
    const FollowedProgramme &old = gone.record;
    qsizetype best = -1;
    Episode bestRelation = Episode::Unknown;
    for (qsizetype i = 0; i < coming.size(); ++i) {
        const Coming &c = coming[i];
        if (recorded.contains(identity(c)) || std::abs(c.start - old.startUtc) > SeriesFollower::moveWindow
            || (onAir && c.start >= gone.end))
            continue;
        const Episode r = relation(old, c);
        if (r == Episode::Other || (r == Episode::Unknown && (c.entry.channelId != old.channelId || !gone.slotCovered)))
            continue;
        const bool better = best < 0 || (r == Episode::Same && bestRelation != Episode::Same)
                            || (r == bestRelation && std::abs(c.start - old.startUtc) < std::abs(coming[best].start - old.startUtc));
        if (better) {
            best = i;
            bestRelation = r;
        }
    }
    return best;
}

} // namespace

SeriesFollower::SeriesFollower(FollowStore &follows, ReminderStore &store)
    : m_follows(follows)
    , m_store(store)
{
}

FollowReport SeriesFollower::apply(const Listing &listing, const QDateTime &now)
{
    return m_follows.inTransaction([&] { return applyWithin(listing, now); });
}

FollowReport SeriesFollower::applyWithin(const Listing &listing, const QDateTime &now)
{
    FollowReport report;
    const qint64 nowUtc = now.toSecsSinceEpoch();
    m_follows.forgetBefore(nowUtc - recordKeep);
    const QList<FollowRule> rules = m_follows.rules();
    const QList<FollowedProgramme> records = m_follows.followed();

    const QHash<QString, QList<Coming>> comingByTitle = comingProgrammes(rules, listing, now);

    // Programmes that have their record: each has one reminder at most.
    QSet<QString> recorded;
    for (const FollowedProgramme &f : records)
        recorded.insert(identity(f));

    for (const Vanished &gone : vanishedProgrammes(records, listing, nowUtc)) {
        const FollowedProgramme &old = gone.record;
        const bool onAir = old.startUtc <= nowUtc;
        const QList<Coming> coming = comingByTitle.value(old.titleKey);
        const qsizetype best = bestMatch(gone, coming, recorded, onAir);
        if (best < 0)
            continue;
        const Coming &to = coming[best];
        const std::optional<ReminderFields> fields = reminderFields(to.entry, {old.written.remind, old.written.sound});
        if (!fields)
            continue;

        FollowedProgramme moved = old;
        moved.channelId = to.entry.channelId;
        moved.startUtc = to.start;
        moved.titleKey = to.titleKey;
        if (!to.episodeKey.isEmpty())
            moved.episodeKey = to.episodeKey;
        if (!to.subTitleKey.isEmpty())
            moved.subTitleKey = to.subTitleKey;
        m_follows.forget(old.channelId, old.startUtc, old.titleKey);
        recorded.remove(identity(old));
        recorded.insert(identity(moved));
        // On air, its reminder has alerted already: only the record moves, so the later start
        // is not reminded again.
        if (onAir) {
            m_follows.record(moved);
            continue;
        }
        moved.written = *fields;
        moved.writtenDate = to.entry.start.date();

        // A reminder the user removed stays removed: only the record moves.
        const std::optional<Reminder> row = m_store.reminder(ReminderTable::JustOnce, old.reminderId);
        if (row) {
            m_store.remove(ReminderTable::JustOnce, old.reminderId);
            moved.reminderId = 0;
            if (ProgrammeReminders::covering(m_store, to.entry)) {
                ++report.covered;
            } else if (sameRow(*row, old)) {
                moved.reminderId = m_store.insertJustOnce(*fields, moved.writtenDate);
                ++report.moved;
            } else {
                moved.reminderId = m_store.insertJustOnce(merged(*row, old, *fields), moved.writtenDate);
                ++report.moved;
                report.movedEdits << MovedEdit{row->showName, startOf(*row), QDateTime(moved.writtenDate, fields->startTime)};
            }
        }
        m_follows.record(moved);
    }

    for (const FollowRule &rule : rules) {
        // The episodes this rule has reminded, for "new episodes only".
        QSet<QString> episodes;
        QSet<QString> subTitles;
        for (const FollowedProgramme &f : records) {
            if (f.ruleId != rule.id)
                continue;
            if (!f.episodeKey.isEmpty())
                episodes.insert(f.episodeKey);
            if (!f.subTitleKey.isEmpty())
                subTitles.insert(f.subTitleKey);
        }
        for (const Coming &c : comingByTitle.value(TextMatch::titleKey(rule.title))) {
            if ((!rule.channelId.isEmpty() && c.entry.channelId != rule.channelId) || recorded.contains(identity(c))
                || !aroundTheTime(rule, c.entry))
                continue;
            if (rule.newOnly
                && (c.entry.novelty == Novelty::Repeat || (!c.episodeKey.isEmpty() && episodes.contains(c.episodeKey))
                    || (!c.subTitleKey.isEmpty() && subTitles.contains(c.subTitleKey))))
                continue;
            const std::optional<ReminderFields> fields = reminderFields(c.entry, {rule.remind, rule.sound});
            if (!fields)
                continue;
            if (ProgrammeReminders::covering(m_store, c.entry)) {
                ++report.covered;
                continue;
            }
            FollowedProgramme record;
            record.channelId = c.entry.channelId;
            record.startUtc = c.start;
            record.titleKey = c.titleKey;
            record.ruleId = rule.id;
            record.episodeKey = c.episodeKey;
            record.subTitleKey = c.subTitleKey;
            record.written = *fields;
            record.writtenDate = c.entry.start.date();
            record.reminderId = m_store.insertJustOnce(record.written, record.writtenDate);
            m_follows.record(record);
            const Reminder created = storedRow(record.reminderId, record.written, record.writtenDate);
            if (!report.firstCreated || startOf(created) < startOf(*report.firstCreated))
                report.firstCreated = created;
            recorded.insert(identity(c));
            if (!c.episodeKey.isEmpty())
                episodes.insert(c.episodeKey);
            if (!c.subTitleKey.isEmpty())
                subTitles.insert(c.subTitleKey);
            ++report.created;
        }
    }
    return report;
}
