// SPDX-License-Identifier: GPL-3.0-or-later
#include "grabbers/GrabberSettings.h"

#include "grabbers/FetchSchedule.h"
#include "platform/core/SettingsStore.h"


namespace GrabberSettings {
namespace {
// Falls back when the setting is not a whole number or lies outside low..high. For days, "30" or
// an empty value both give 7.
int number(QLatin1String key, int low, int high, int fallback)
{
    bool ok = false;
    const int value = SettingsStore::value(key).toInt(&ok);
    return ok && value >= low && value <= high ? value : fallback;
}
} // namespace

Source source()
{
    const QString value = SettingsStore::value(sourceKey);
    // "grabber" with no program stored falls through to None, not to File.
    if (value == QLatin1String("grabber") && !SettingsStore::value(grabberKey).isEmpty())
        return Source::Grabber;
    if (value == QLatin1String("file"))
        return Source::File;
    return Source::None;
}

bool setSource(Source source)
{
    // Every source other than Grabber and File is stored as "none", which source() reads back as
    // None.
    const QString value = source == Source::Grabber ? QStringLiteral("grabber")
        : source == Source::File                    ? QStringLiteral("file")
                                                    : QStringLiteral("none");
    return SettingsStore::setValue(sourceKey, value);
}

GrabberInfo grabber()
{
    GrabberInfo info;
    info.program = SettingsStore::value(grabberKey);
    // The text after the last slash, e.g. "/usr/bin/tv_grab_fi" gives "tv_grab_fi". An empty
    // program gives an empty name.
    info.name = info.program.section(QLatin1Char('/'), -1);
    // The name is passed as the fallback for a grabber stored without a description.
    info.description = SettingsStore::value(descriptionKey, info.name);
    // SkipEmptyParts makes an empty setting an empty list rather than one empty capability.
    info.capabilities = SettingsStore::value(capabilitiesKey).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return info;
}

bool setGrabber(const GrabberInfo &grabber)
{
    // The && stops at the first write that fails. Writes made before it stay.
    return SettingsStore::setValue(grabberKey, grabber.program)
        && SettingsStore::setValue(descriptionKey, grabber.description)
        && SettingsStore::setValue(capabilitiesKey, grabber.capabilities.join(QLatin1Char(' ')));
}

int days()
{
    return number(daysKey, 1, maxDays, defaultDays);
}

bool setDays(int value)
{
    return SettingsStore::setValue(daysKey, QString::number(value));
}

QTime fetchAt()
{
    // "HH:mm" needs two-digit hours, so "4:30" is invalid and the default time is used.
    const QTime at = QTime::fromString(SettingsStore::value(fetchAtKey), QStringLiteral("HH:mm"));
    return at.isValid() ? at : FetchSchedule::defaultTime();
}

bool setFetchAt(QTime at)
{
    return SettingsStore::setValue(fetchAtKey, at.toString(QStringLiteral("HH:mm")));
}

int limitSeconds()
{
    // 1 second up to one day (86400). Anything else gives the default.
    return number(limitKey, 1, 24 * 60 * 60, defaultLimitSeconds);
}

QDateTime lastFetched()
{
    // Invalid when the setting is unset or not an ISO date and time.
    return QDateTime::fromString(SettingsStore::value(fetchedKey), Qt::ISODate);
}

bool setLastFetched(const QDateTime &when)
{
    return SettingsStore::setValue(fetchedKey, when.toString(Qt::ISODate));
}

} // namespace GrabberSettings
