// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/DueCheck.h"

#include "schedule/Log.h"
#include "store/ReminderStore.h"
#include "store/Showing.h"
#include "store/StoreError.h"

#include <algorithm>
#include <exception>
#include <tuple>

namespace {

constexpr qint64 minutesPerDay = 1440;

// Minutes on the wall clock since the start of the Julian day count, the same arithmetic the
// database uses for its minute differences: every day has 1440 of them, whatever the time zone.
qint64 wallMinute(const QDateTime &time)
{
    return time.date().toJulianDay() * minutesPerDay + time.time().hour() * 60 + time.time().minute();
}

QDateTime wallTime(qint64 minute)
{
    const qint64 inDay = minute % minutesPerDay;
    return QDateTime(QDate::fromJulianDay(minute / minutesPerDay),
                     QTime(static_cast<int>(inDay / 60), static_cast<int>(inDay % 60)));
}

// The local offset from UTC at an instant; a conversion that never has to guess.
int offsetAt(qint64 utc)
{
    return QDateTime::fromSecsSinceEpoch(utc).offsetFromUtc();
}

// The instant a wall-clock minute stands for, in UTC seconds, the same at every call: a minute
// the clocks showed twice when they went back is its first showing, and a minute they skipped
// when they went forward is read with the day before's offset, as a clock not yet moved would
// show it.
qint64 utcSeconds(qint64 minute)
{
    const qint64 wall = (minute - QDate(1970, 1, 1).toJulianDay() * minutesPerDay) * 60;
    const int before = offsetAt(wall - minutesPerDay * 60);
    const int after = offsetAt(wall + minutesPerDay * 60);
    std::optional<qint64> first;
    for (const int offset : {before, after}) {
        const qint64 candidate = wall - offset;
        if (candidate + offsetAt(candidate) == wall && (!first || candidate < *first))
            first = candidate;
    }
    return first.value_or(wall - before);
}

int minuteOfDay(const QTime &time)
{
    return time.hour() * 60 + time.minute();
}

int tableOrder(ReminderTable table)
{
    return table == ReminderTable::JustOnce ? 0 : 1;
}

} // namespace

DueCheck::DueCheck(ReminderStore *store, AlertSink alert, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_alert(std::move(alert))
{
    if (m_store)
        m_changesSeen = m_store->changes();
}


void DueCheck::tick(const QDateTime &now)
{
    if (!now.isValid())
        return;
    const qint64 minute = wallMinute(now);
    const qint64 nowUtc = now.toSecsSinceEpoch();
    m_memory->forget(nowUtc);
    const bool minuteChecked = m_nextMinute && *m_nextMinute == minute + 1;
    if (minuteChecked && !(m_store && m_store->changes() != m_changesSeen))
        return; // this minute is checked, and nothing was saved here since
    // From the first minute not yet checked. The first check, and the first after the clock
    // went back, look at this minute only.
    const qint64 first = std::max((m_nextMinute && *m_nextMinute <= minute) ? *m_nextMinute : minute,
                                  minute - longestSpanMinutes + 1);
    QList<Due> due;
    bool read = false;
    m_readFailure.reset();
    {
        std::optional<ReminderStore::WaitBudget> budget;
        // One transaction for every read of the check: the file is locked once, and the
        // next show and the due rows come from the same state of it.
        std::optional<ReminderStore::ReadTogether> together;
        if (m_store) {
            budget.emplace(*m_store, m_paused ? pausedWaitBudget : lockWaitBudget);
            together.emplace(*m_store);
        }
        // Rows another program wrote are looked for once a minute, not at every tick.
        if (!minuteChecked && m_store)
            noteOtherWriters();
        const bool saved = m_store && m_store->changes() != m_changesSeen;
        updateProgress(now);
        read = readDue(first, minute, due);
        if (saved) {
            const quint64 changes = m_store->changes();
            QList<Due> late;
            if (readLate(first, minute, late)) {
                m_changesSeen = changes;
                due = late + due;
            } else {
                read = false;
            }
        }
    }
    // A span not read in full is not marked checked: the next tick reads it again, and the
    // alerts given meanwhile are remembered, so none comes twice.
    m_nextMinute = read ? minute + 1 : first;
    noteRead(read, first);
    catchUp(due, minute, nowUtc);
    // Each check is told once it is over, its alerts given: what a test waits for before it
    // looks for an alert that must not have come.
    // The words are made only when they are logged: the check runs every minute.
    if (!lcSchedule().isDebugEnabled())
        return;
    const QString span = first == minute ? wallTime(minute).toString(Qt::ISODate)
                                         : QStringLiteral("%1 to %2").arg(wallTime(first).toString(Qt::ISODate),
                                                                          wallTime(minute).toString(Qt::ISODate));
    qCDebug(lcSchedule).noquote() << (read ? "Checked" : "Could not read") << span;
}

void DueCheck::noteOtherWriters()
{
    try {
        if (m_store->noteOtherWriters())
            qCInfo(lcSchedule) << "Another program changed the reminders";
    } catch (const std::exception &error) {
        // The version stays where it was, so the change is still seen at the next look.
        qCDebug(lcSchedule) << "Changes by other programs could not be looked for:" << error.what();
    }
}

void DueCheck::setCatchUpSinks(OnAirSink onAir, MissedSink missed)
{
    m_onAir = std::move(onAir);
    m_missed = std::move(missed);
}

void DueCheck::resumeFrom(const QDateTime &lastChecked)
{
    if (lastChecked.isValid() && !m_nextMinute)
        m_nextMinute = wallMinute(lastChecked.toLocalTime()) + 1;
}

QDateTime DueCheck::lastChecked() const
{
    return m_nextMinute ? wallTime(*m_nextMinute - 1) : QDateTime();
}

// Shows still ahead are alerted as usual; those that started within the span go to their own
// sinks, the missed ones together.
void DueCheck::catchUp(const QList<Due> &due, qint64 nowMinute, qint64 nowUtc)
{
    QList<CatchUp::Show> missed;
    for (const Due &entry : due) {
        const qint64 duration = durationMinutes(entry.reminder.duration);
        switch (CatchUp::classify(entry.startMinute, duration, nowMinute)) {
        case CatchUp::Kind::Ahead:
            alert(entry, nowUtc);
            break;
        case CatchUp::Kind::OnAir:
            onAir(entry, nowMinute, nowUtc);
            break;
        case CatchUp::Kind::Missed:
            if (m_missed && remember(entry, nowUtc))
                missed.append({entry.reminder, wallTime(entry.startMinute)});
            break;
        }
    }
    if (!missed.isEmpty()) {
        try {
            m_missed(missed);
        } catch (const std::exception &error) {
            // As for an alert: nothing else depends on it.
            qCWarning(lcSchedule) << "The alert for the shows missed while away failed:" << error.what();
        }
    }
}

void DueCheck::onAir(const Due &due, qint64 nowMinute, qint64 nowUtc)
{
    if (!m_onAir || !remember(due, nowUtc))
        return;
    try {
        m_onAir(due.reminder, wallTime(due.startMinute), static_cast<int>(nowMinute - due.startMinute));
    } catch (const std::exception &error) {
        // As for an alert: the other shows still get theirs.
        qCWarning(lcSchedule) << "The on-air alert for" << due.reminder.showName << "failed:" << error.what();
    }
}

int DueCheck::nextShow(const QDateTime &now) const
{
    if (!m_store)
        return 0;
    const int minute = now.time().hour() * 60 + now.time().minute();
    const std::optional<Reminder> first = m_store->firstStarting(now.date(), minute);
    return first && first->startTime.isValid() ? minuteOfDay(first->startTime) - minute : 0;
}

int DueCheck::barValue(int minutes)
{
    if (minutes <= 0)
        return 0;
    const int quotient = 100 / minutes;
    const int twiceRest = 2 * (100 % minutes);
    if (twiceRest > minutes || (twiceRest == minutes && quotient % 2 == 1))
        return quotient + 1;
    return quotient;
}

int DueCheck::msToNextMinute(const QDateTime &now)
{
    const QTime time = now.time();
    const int intoMinute = time.second() * 1000 + time.msec();
    return std::min(60000 - intoMinute + minuteMarginMs, 60000);
}

void DueCheck::updateProgress(const QDateTime &now)
{
    int minutes = 0;
    try {
        minutes = nextShow(now);
        m_nextShowFailing = false;
    } catch (const std::exception &error) {
        minutes = 0; // no list, no bar
        if (!m_nextShowFailing)
            qCWarning(lcSchedule) << "The next show cannot be worked out:" << error.what();
        m_nextShowFailing = true;
    }
    m_progress = barValue(minutes);
    emit progressChanged(m_progress);
    emit nextShowChanged(minutes);
}

// Collects every show whose due minute lies in [firstMinute, lastMinute], started or not: in
// due-minute order, one-off rows before weekly rows, each in row order. A few indexed queries
// cover the whole span, so a long sleep or a far jump costs no more than one minute.
// False when a table could not be read; what could be read is collected all the same.
bool DueCheck::readDue(qint64 firstMinute, qint64 lastMinute, QList<Due> &due)
{
    if (!m_store)
        return true;
    const bool justOnce = collectJustOnce(firstMinute, lastMinute, due);
    const bool weekly = collectWeekly(firstMinute, lastMinute, due);
    std::stable_sort(due.begin(), due.end(), [](const Due &a, const Due &b) {
        return std::tuple(a.dueMinute, tableOrder(a.reminder.table), a.reminder.id)
             < std::tuple(b.dueMinute, tableOrder(b.reminder.table), b.reminder.id);
    });
    return justOnce && weekly;
}

void DueCheck::collect(const Reminder &row, qint64 day, qint64 firstMinute, qint64 lastMinute, QList<Due> &due)
{
    // A row whose time cannot be read is never due.
    if (!row.startTime.isValid())
        return;
    const qint64 start = day * minutesPerDay + minuteOfDay(row.startTime);
    const qint64 dueMinute = start - row.remind;
    if (dueMinute >= firstMinute && dueMinute <= lastMinute)
        due.append({dueMinute, start, row});
}

// A show due in the span starts from its first day to the day after its last (leads of up to a
// day, the most the panels accept), so only rows of those days are asked for; longer leads
// written by other programs are read apart from them.
bool DueCheck::collectJustOnce(qint64 firstMinute, qint64 lastMinute, QList<Due> &due) const
{
    const qint64 firstDay = firstMinute / minutesPerDay;
    const qint64 lastDay = lastMinute / minutesPerDay;
    try {
        for (qint64 day = firstDay; day <= lastDay + 1; ++day) {
            const qint64 dayStart = day * minutesPerDay;
            const QList<Reminder> rows
                = m_store->dueJustOnce(QDate::fromJulianDay(day), firstMinute - dayStart, lastMinute - dayStart);
            for (const Reminder &row : rows) {
                if (row.remind <= minutesPerDay)
                    collect(row, day, firstMinute, lastMinute, due);
            }
        }
        for (const Reminder &row : m_store->longLeadJustOnce(QDate::fromJulianDay(firstDay))) {
            if (row.startDate.isValid())
                collect(row, row.startDate.toJulianDay(), firstMinute, lastMinute, due);
        }
    } catch (const std::exception &error) {
        readFailed(error);
        return false; // the other table is still read
    }
    return true;
}

// A weekly row starts on the date it is ticked for, so a lead time that reaches back over
// midnight is found among the next day's rows, and a span that reaches back over midnight
// takes the rows of the days it covers, for the shows that started within it.
bool DueCheck::collectWeekly(qint64 firstMinute, qint64 lastMinute, QList<Due> &due) const
{
    bool read = true;
    const qint64 lastDay = lastMinute / minutesPerDay;
    for (qint64 day = firstMinute / minutesPerDay; day <= lastDay + 1; ++day) {
        try {
            const qint64 dayStart = day * minutesPerDay;
            const int weekday = QDate::fromJulianDay(day).dayOfWeek() - 1;
            for (const Reminder &row : m_store->dueWeekly(weekday, firstMinute - dayStart, lastMinute - dayStart))
                collect(row, day, firstMinute, lastMinute, due);
        } catch (const std::exception &error) {
            readFailed(error);
            read = false;
        }
    }
    return read;
}

AlertMemory::Showing DueCheck::showing(const Due &due)
{
    return {Showing::nameKey(due.reminder.showName), due.reminder.channel, utcSeconds(due.startMinute)};
}

bool DueCheck::remember(const Due &due, qint64 nowUtc)
{
    return m_memory->remember(showing(due), nowUtc);
}

// Rows are read again over the day before the span, the longest lead there is; those already
// alerted (by showing) and those whose show is over are left out. Missed shows are not told:
// a reminder saved for a show that is over has nothing to say.
bool DueCheck::readLate(qint64 firstMinute, qint64 nowMinute, QList<Due> &late)
{
    const qint64 from = nowMinute - longestSpanMinutes + 1;
    if (from >= firstMinute)
        return true;
    QList<Due> rows;
    const bool read = readDue(from, firstMinute - 1, rows);
    for (const Due &row : std::as_const(rows)) {
        if (m_memory->alerted(showing(row)))
            continue;
        if (CatchUp::classify(row.startMinute, durationMinutes(row.reminder.duration), nowMinute) != CatchUp::Kind::Missed)
            late.append(row);
    }
    return read;
}

void DueCheck::alert(const Due &due, qint64 nowUtc)
{
    if (!remember(due, nowUtc))
        return;
    try {
        if (m_alert)
            m_alert(due.reminder);
    } catch (const std::exception &error) {
        // A failed alert must not keep the other due shows from theirs.
        qCWarning(lcSchedule) << "The alert for" << due.reminder.showName << "failed:" << error.what();
    }
}

void DueCheck::readFailed(const std::exception &error) const
{
    const auto *storeError = dynamic_cast<const StoreError *>(&error);
    m_readFailure = ReadFailure{storeError && storeError->isBusy(), QString::fromStdString(error.what())};
}

// One failed check is retried at the next tick and tells nobody: a lock that short is normal.
// The second in a row pauses the reminders until a read succeeds. Each run of failures is logged
// when it starts and when it ends, not at every tick.
void DueCheck::noteRead(bool read, qint64 firstMinute)
{
    if (read) {
        if (m_failedChecks > 0)
            qCInfo(lcSchedule) << "The reminders are read again after" << m_failedChecks << "failed checks";
        m_failedChecks = 0;
        if (m_paused) {
            m_paused.reset();
            emit pausedChanged();
        }
        return;
    }
    ++m_failedChecks;
    const ReadFailure failure = m_readFailure.value_or(ReadFailure{});
    if (m_failedChecks == 1) {
        qCWarning(lcSchedule).noquote() << "The reminders due from" << wallTime(firstMinute).toString(Qt::ISODate)
                                        << "could not be read; trying again at the next tick:" << failure.message;
        return;
    }
    if (!m_paused || m_paused->busy != failure.busy || m_paused->message != failure.message) {
        if (!m_paused)
            qCWarning(lcSchedule).noquote() << "Reminders paused: the database still cannot be read:" << failure.message;
        m_paused = failure;
        emit pausedChanged();
    }
}
