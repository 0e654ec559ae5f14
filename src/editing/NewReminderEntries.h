// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTime>
#include <array>

// What the new-reminder panel holds when "Save" is clicked, as the checks need it.
struct NewReminderEntries
{
    enum class Tab { JustOnce = 0, Daily = 1, Weekly = 2 };

    QString name;
    QString channel;
    QTime duration;
    bool remind = true;
    QString minutesText;
    bool playSound = true;
    QString sound;
    Tab tab = Tab::Weekly;
    std::array<bool, 7> weeklyDays{}; // Monday first
};
