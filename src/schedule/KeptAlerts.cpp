// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/KeptAlerts.h"

#include "platform/core/PrivateFiles.h"
#include "schedule/Log.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Writes one reminder as a JSON object that reminderFrom reads back. The days become one character
// each, in the order of reminder.days: '1' for a set day and '0' otherwise. For example, seven
// days with only the first and third set give "1010000". Durations, dates and times go through
// storedText, so they come back through storedTime and storedDate.
QJsonObject reminderObject(const Reminder &reminder)
{
    QString days;
    for (const bool day : reminder.days)
        days += day ? QLatin1Char('1') : QLatin1Char('0');
    return {{QStringLiteral("table"), tableName(reminder.table)},
            {QStringLiteral("id"), reminder.id},
            {QStringLiteral("show"), reminder.showName},
            {QStringLiteral("channel"), reminder.channel},
            {QStringLiteral("duration"), storedText(reminder.duration)},
            {QStringLiteral("date"), storedText(reminder.startDate)},
            {QStringLiteral("time"), storedText(reminder.startTime)},
            {QStringLiteral("remind"), reminder.remind},
            {QStringLiteral("sound"), reminder.sound},
            {QStringLiteral("days"), days}};
}

// Only a table name that tableFromName does not know gives no reminder. Any other missing field
// takes the JSON default, which is 0 or empty text.
std::optional<Reminder> reminderFrom(const QJsonObject &object)
{
    const std::optional<ReminderTable> table = tableFromName(object.value(QStringLiteral("table")).toString());
    if (!table)
        return std::nullopt;
    Reminder reminder;
    reminder.table = *table;
    reminder.id = object.value(QStringLiteral("id")).toInteger();
    reminder.showName = object.value(QStringLiteral("show")).toString();
    reminder.channel = object.value(QStringLiteral("channel")).toString();
    reminder.duration = storedTime(object.value(QStringLiteral("duration")).toString());
    reminder.startDate = storedDate(object.value(QStringLiteral("date")).toString());
    reminder.startTime = storedTime(object.value(QStringLiteral("time")).toString());
    reminder.remind = object.value(QStringLiteral("remind")).toInt();
    reminder.sound = object.value(QStringLiteral("sound")).toString();
    const QString days = object.value(QStringLiteral("days")).toString();
    // Only as many day characters are read as both the array and the text allow. Extra characters
    // are ignored, and days past the end of a short text keep the Reminder's default.
    for (qsizetype day = 0; day < qsizetype(reminder.days.size()) && day < days.size(); ++day)
        reminder.days[size_t(day)] = days.at(day) == QLatin1Char('1');
    return reminder;
}

} // namespace

KeptAlerts::KeptAlerts(QString path)
    : m_path(std::move(path))
{
}

void KeptAlerts::load()
{
    // Cleared first, so that every early return below leaves an empty memory rather than the
    // previous contents.
    m_alerted.clear();
    m_snoozes.clear();
    if (!QFileInfo::exists(m_path))
        return;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcSchedule) << "The memory of alerts given cannot be read:" << m_path << file.errorString();
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // fromJson gives a null document on a parse error, which is not an object. A damaged file and
    // a well-formed top-level array both end up here.
    if (!document.isObject()) {
        qCWarning(lcSchedule) << "The memory of alerts given is damaged and starts empty:" << m_path
                              << error.errorString();
        return;
    }
    const QJsonObject root = document.object();
    // A missing "alerts" or "snoozes" key reads as an empty array. An entry without some field
    // gets an empty name or a start of 0.
    for (const QJsonValue &value : root.value(QStringLiteral("alerts")).toArray()) {
        const QJsonObject alert = value.toObject();
        const Showing key{alert.value(QStringLiteral("show")).toString(), alert.value(QStringLiteral("channel")).toString(),
                      alert.value(QStringLiteral("start")).toInteger()};
        // When the file lists one showing twice, the later entry's given time wins.
        m_alerted[key] = alert.value(QStringLiteral("given")).toInteger();
    }
    for (const QJsonValue &value : root.value(QStringLiteral("snoozes")).toArray()) {
        const QJsonObject snooze = value.toObject();
        const std::optional<Reminder> reminder = reminderFrom(snooze.value(QStringLiteral("reminder")).toObject());
        const QDateTime start = QDateTime::fromSecsSinceEpoch(snooze.value(QStringLiteral("start")).toInteger());
        const QDateTime back = QDateTime::fromSecsSinceEpoch(snooze.value(QStringLiteral("back")).toInteger());
        // An entry whose table is unknown, or which lacks its start or back time, is dropped. The
        // conversions above run for every entry but are used only when this holds.
        if (reminder && snooze.contains(QStringLiteral("start")) && snooze.contains(QStringLiteral("back")))
            m_snoozes.append({*reminder, start, back});
    }
}

bool KeptAlerts::remember(const Showing &showing, qint64 nowUtc)
{
    // try_emplace inserts only a showing not yet held. A showing already held keeps its first
    // given time, nothing is written, and false tells the caller the show was alerted already.
    if (!m_alerted.try_emplace(showing, nowUtc).second)
        return false;
    save();
    return true;
}

void KeptAlerts::forget(qint64 nowUtc)
{
    // The file is rewritten only when forgetIn returns true.
    if (forgetIn(m_alerted, nowUtc))
        save();
}

void KeptAlerts::setSnoozes(const QList<SnoozeList::Entry> &snoozes)
{
    // The whole list is replaced and written at once, even when it has not changed.
    m_snoozes = snoozes;
    save();
}

void KeptAlerts::save()
{
    // Alerts and snoozes are always written together as one document, so a change to either one
    // rewrites both. Times are stored as seconds since the epoch.
    QJsonArray alerts;
    for (const auto &[key, given] : m_alerted) {
        alerts.append(QJsonObject{{QStringLiteral("show"), key.name},
                                  {QStringLiteral("channel"), key.channel},
                                  {QStringLiteral("start"), key.startUtc},
                                  {QStringLiteral("given"), given}});
    }
    QJsonArray snoozes;
    for (const SnoozeList::Entry &entry : m_snoozes) {
        snoozes.append(QJsonObject{{QStringLiteral("reminder"), reminderObject(entry.reminder)},
                                   {QStringLiteral("start"), entry.start.toSecsSinceEpoch()},
                                   {QStringLiteral("back"), entry.back.toSecsSinceEpoch()}});
    }
    const QByteArray contents
        = QJsonDocument(QJsonObject{{QStringLiteral("alerts"), alerts}, {QStringLiteral("snoozes"), snoozes}}).toJson();
    // The write logs its own reason when it fails.
    const bool saved = PrivateFiles::writeFile(m_path, contents);
    // Only changes of outcome are logged. The first failure warns and the first success after a
    // failure says so, so a file that stays unwritable does not fill the log at every change.
    if (!saved && !m_saveFailing)
        qCWarning(lcSchedule).noquote() << "The memory of alerts given cannot be saved to" << m_path;
    else if (saved && m_saveFailing)
        qCInfo(lcSchedule).noquote() << "The memory of alerts given is saved again to" << m_path;
    m_saveFailing = !saved;
}
