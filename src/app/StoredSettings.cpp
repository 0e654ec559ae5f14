// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StoredSettings.h"

#include "app/modRegistry.h"
#include "platform/core/AppFacts.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/MessageBox.h"

#include <QCoreApplication>

namespace StoredSettings {
namespace {
QString runValueName()
{
    return QString::fromLatin1(AppFacts::title);
}

QString runKeyPath()
{
    return QString::fromLatin1(modRegistry::RunKeyPath);
}

QString runValue()
{
    return modRegistry::GetRegValue(modRegistry::HKEY_CURRENT_USER, runKeyPath(), runValueName());
}
} // namespace

bool flag(QLatin1String key)
{
    return SettingsStore::value(key) == QLatin1String("1");
}

ReminderChoice listingReminder()
{
    ReminderChoice choice;
    bool ok = false;
    const int minutes = SettingsStore::value(listingRemindKey).toInt(&ok);
    // 0 (taken by earlier versions) stored reminders that never alert: it counts as unset.
    choice.remind = ok && minutes >= 1 && minutes <= ProgrammeReminders::maxRemindMinutes ? minutes : defaultListingRemind;
    choice.sound = SettingsStore::value(listingSoundKey);
    return choice;
}

QString watchedListing()
{
    return SettingsStore::value(listingWatchKey);
}

bool autoRun()
{
    return !runValue().isEmpty();
}

bool setAutoRun(bool on, const QString &executable)
{
    const quint32 root = modRegistry::HKEY_CURRENT_USER;
    if (on)
        modRegistry::SetRegString(root, runKeyPath(), runValueName(), executable);
    else
        modRegistry::DeleteRegValue(root, runKeyPath(), runValueName());

    // Read back what the next log-on will see.
    const QString stored = runValue();
    if (on ? stored == executable : stored.isEmpty())
        return true;
    // A half-done entry (or one too long to read back) would start the program while the
    // settings showed it off, so it goes.
    if (on)
        modRegistry::DeleteRegValue(root, runKeyPath(), runValueName());
    return false;
}

void renewAutoRun(const QString &executable, QWidget *parent)
{
    if (autoRun() && !setAutoRun(true, executable))
        MessageBox::warning(
            parent, QCoreApplication::translate("StoredSettings", "Settings"),
            QCoreApplication::translate("StoredSettings", "Showbell could not be set to start when you log in."));
}

} // namespace StoredSettings
