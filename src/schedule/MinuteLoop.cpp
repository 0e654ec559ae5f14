// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/MinuteLoop.h"

#include "platform/core/Clock.h"
#include "schedule/AlertSink.h"
#include "schedule/KeptAlerts.h"
#include "schedule/LastCheckedPlace.h"
#include "schedule/Log.h"
#include "schedule/NextShow.h"
#include "store/StoreError.h"

#include <QCoreApplication>
#include <algorithm>

MinuteLoop::MinuteLoop(ReminderStore &store, const Clock &clock, AlertSink &sink, LastCheckedPlace &lastChecked,
                       QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_clock(clock)
    , m_sink(sink)
    , m_lastChecked(lastChecked)
    , m_dueCheck(&store, [this](const Reminder &reminder) {
        // The show's start is worked out from m_now, the time of the tick under way. The last
        // minute checked is saved after each alert, so the next run resumes past it.
        m_sink.alert(reminder, SnoozeList::showStart(reminder, m_now));
        saveLastChecked();
    })
{
    // An on-air show is alerted with the start the check hands over; its minutes since starting
    // are not used here. Missed shows reach the sink as one batch.
    m_dueCheck.setCatchUpSinks(
        [this](const Reminder &reminder, const QDateTime &start, int) {
            m_sink.alert(reminder, start);
            saveLastChecked();
        },
        [this](const QList<CatchUp::Show> &shows) {
            m_sink.missed(shows);
            saveLastChecked();
        });
    // Done in the constructor because resumeFrom must come before the first tick.
    m_dueCheck.resumeFrom(m_lastChecked.read());
    connect(&m_dueCheck, &DueCheck::progressChanged, this, &MinuteLoop::progressChanged);
    connect(&m_dueCheck, &DueCheck::nextShowChanged, this, &MinuteLoop::showNextShow);
    // A change of pause also changes pausedLine(), so the tip is told as well.
    connect(&m_dueCheck, &DueCheck::pausedChanged, this, [this] {
        emit pausedChanged();
        emit tipChanged();
    });
}

int MinuteLoop::tick(const QDateTime &now)
{
    // Set before the check, because the alert callbacks and showNextShow, which run during the
    // check, read m_now.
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
    // Worked example: with 30000 ms to the next minute and a snooze back in 4000 ms, the wait is
    // 4050 ms. A snooze time already passed clamps to 50 ms, and one 90 s away clamps to the 30000
    // ms.
    return static_cast<int>(
        std::clamp<qint64>(now.msecsTo(*back) + DueCheck::minuteMarginMs, DueCheck::minuteMarginMs, minute));
}

void MinuteLoop::keepIn(KeptAlerts *kept)
{
    m_dueCheck.setAlertMemory(kept);
    // The list is rebuilt over kept, so snoozes kept by an earlier run are taken up. wakeChanged
    // follows because one of them may be due sooner than the next minute.
    m_snoozes = SnoozeList(kept);
    emit wakeChanged();
}

void MinuteLoop::snooze(const Reminder &reminder, const QDateTime &start, int minutes)
{
    // Logging and wakeChanged follow only when add accepts the snooze.
    if (m_snoozes.add(reminder, start, m_clock.now(), minutes)) {
        qCDebug(lcSchedule) << "Put off" << reminder.showName << "by" << minutes << "minutes";
        emit wakeChanged();
    }
}

void MinuteLoop::saveLastChecked()
{
    const QDateTime last = m_dueCheck.lastChecked();
    // lastChecked() is invalid before the first check, so nothing is written then.
    if (last.isValid())
        m_lastChecked.write(last);
}

QString MinuteLoop::pausedLine() const
{
    if (!paused())
        return QString();
    // A busy failure means another program held the file too long; every other failure gets the
    // unreadable-file line.
    return paused()->busy
               ? QCoreApplication::translate("MinuteLoop",
                                             "Reminders are paused: another program is using the reminder file.")
               : QCoreApplication::translate("MinuteLoop", "Reminders are paused: the reminder file cannot be read.");
}

QString MinuteLoop::nextShowWords(int minutes)
{
    // The singular is its own text, so that English reads the same; the other counts take the
    // plural forms of the language.
    return minutes <= 0   ? QCoreApplication::translate("MinuteLoop", "No more shows today")
           : minutes == 1 ? QCoreApplication::translate("MinuteLoop", "Next show in 1 minute")
                          : QCoreApplication::translate("MinuteLoop", "Next show in %n minutes", nullptr, minutes);
}

void MinuteLoop::showNextShow(int minutes)
{
    // The bar's words are set and sent before the tip's read, so they still change when that read
    // fails.
    m_nextShowText = nextShowWords(minutes);
    emit nextShowChanged(m_nextShowText);
    m_nextShowTip.clear();
    try {
        // With no show within a day the tip stays empty, and nextShowLine() falls back to the
        // bar's words.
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
    // Snoozable again until the show starts.
    for (const SnoozeList::Entry &entry : m_snoozes.takeDue(now)) {
        qCDebug(lcSchedule) << "Back from snooze:" << entry.reminder.showName;
        // The alert is given with the show start stored in the entry, not one worked out again.
        m_sink.alert(entry.reminder, entry.start);
    }
}
