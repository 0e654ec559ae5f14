// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/MinuteLoop.h"

#include "platform/core/Clock.h"
#include "schedule/AlertSink.h"
#include "schedule/LastCheckedPlace.h"
#include "schedule/Log.h"
#include "schedule/NextShow.h"
#include "store/StoreError.h"

#include <algorithm>

namespace {

QString startedAgo(qint64 minutes)
{
    return minutes == 1 ? QStringLiteral("started 1 minute ago")
                        : QStringLiteral("started %1 minutes ago").arg(minutes);
}

} // namespace

MinuteLoop::MinuteLoop(ReminderStore &store, const Clock &clock, AlertSink &sink, LastCheckedPlace &lastChecked,
                       QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_clock(clock)
    , m_sink(sink)
    , m_lastChecked(lastChecked)
    , m_dueCheck(&store, [this](const Reminder &reminder) {
        m_sink.alert(reminder, SnoozeList::showStart(reminder, m_now), QString());
        saveLastChecked();
    })
{
    m_dueCheck.setCatchUpSinks(
        [this](const Reminder &reminder, const QDateTime &, int minutes) {
            m_sink.alert(reminder, QDateTime(), startedAgo(minutes));
            saveLastChecked();
        },
        [this](const QList<CatchUp::Show> &shows) {
            m_sink.missed(shows);
            saveLastChecked();
        });
    m_dueCheck.resumeFrom(m_lastChecked.read());
    connect(&m_dueCheck, &DueCheck::progressChanged, this, &MinuteLoop::progressChanged);
    connect(&m_dueCheck, &DueCheck::nextShowChanged, this, &MinuteLoop::showNextShow);
    connect(&m_dueCheck, &DueCheck::pausedChanged, this, [this] {
        emit pausedChanged();
        emit tipChanged();
    });
}

int MinuteLoop::tick(const QDateTime &now)
{
    m_now = now;
    m_dueCheck.tick(now);
    bringBackSnoozed(now);
    return msToWake(now);
}

int MinuteLoop::msToWake(const QDateTime &now) const
{
    const int minute = DueCheck::msToNextMinute(now);
    const std::optional<QDateTime> back = m_snoozes.nextBack();
    if (!back)
        return minute;
    return static_cast<int>(
        std::clamp<qint64>(now.msecsTo(*back) + DueCheck::minuteMarginMs, DueCheck::minuteMarginMs, minute));
}

void MinuteLoop::snooze(const Reminder &reminder, const QDateTime &start, int minutes)
{
    if (m_snoozes.add(reminder, start, m_clock.now(), minutes))
        emit wakeChanged();
}

void MinuteLoop::saveLastChecked()
{
    const QDateTime last = m_dueCheck.lastChecked();
    if (last.isValid())
        m_lastChecked.write(last);
}

QString MinuteLoop::pausedLine() const
{
    if (!paused())
        return QString();
    return paused()->busy ? QStringLiteral("Reminders are paused: another program is using the reminder file.")
                          : QStringLiteral("Reminders are paused: the reminder file cannot be read.");
}

QString MinuteLoop::nextShowWords(int minutes)
{
    return minutes <= 0   ? QStringLiteral("No more shows today")
           : minutes == 1 ? QStringLiteral("Next show in 1 minute")
                          : QStringLiteral("Next show in %1 minutes").arg(minutes);
}

QString MinuteLoop::backNote(const QDateTime &start, const QDateTime &now)
{
    const qint64 seconds = now.secsTo(start);
    if (seconds <= 0)
        return seconds > -60 ? QStringLiteral("starting now") : startedAgo(-seconds / 60);
    const qint64 minutes = (seconds + 59) / 60;
    return minutes == 1 ? QStringLiteral("in 1 minute") : QStringLiteral("in %1 minutes").arg(minutes);
}

void MinuteLoop::showNextShow(int minutes)
{
    m_nextShowText = nextShowWords(minutes);
    emit nextShowChanged(m_nextShowText);
    m_nextShowTip.clear();
    try {
        if (const std::optional<NextShow::Upcoming> next = NextShow::find(m_store, m_now))
            m_nextShowTip = NextShow::tipLine(*next, m_now);
        m_nextShowUnread = false;
    } catch (const StoreError &error) {
        // Unreadable now (another program holds the file): the tip names no show until the next
        // check. Logged once for each run of failures, as the due check does.
        if (!m_nextShowUnread)
            qCWarning(lcSchedule) << "The next show for the tray tip cannot be read:" << error.what();
        m_nextShowUnread = true;
    }
    emit tipChanged();
}

void MinuteLoop::bringBackSnoozed(const QDateTime &now)
{
    for (const SnoozeList::Entry &entry : m_snoozes.takeDue(now)) {
        // Snoozable again until the show starts.
        const bool ahead = now.secsTo(entry.start) > 0;
        m_sink.alert(entry.reminder, ahead ? entry.start : QDateTime(), backNote(entry.start, now));
    }
}
