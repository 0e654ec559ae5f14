// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <map>
#include <tuple>

// The showings alerted already, so that doubled ticks, sleep and clocks set back never repeat
// an alert, and reminders of one showing (Showing::same) give one alert. A showing is its name
// (Showing::nameKey), channel and start in true (UTC) time, so DST never repeats one, and one
// alerted "in the future" of a clock set back can be told apart and forgotten.
class AlertMemory
{
public:
    struct Showing
    {
        QString name;
        QString channel;
        qint64 startUtc = 0; // seconds

        bool operator<(const Showing &other) const
        {
            return std::tie(startUtc, channel, name) < std::tie(other.startUtc, other.channel, other.name);
        }
    };

    // Alerts are kept this long after their show's start: a day's lead and a day's running
    // time at most, so a show older than that cannot come round again.
    static constexpr qint64 keptSeconds = 2 * 24 * 60 * 60;

    virtual ~AlertMemory() = default;

    // False when the showing was alerted already; otherwise notes that it is, at nowUtc.
    virtual bool remember(const Showing &showing, qint64 nowUtc) = 0;
    virtual bool alerted(const Showing &showing) const = 0;
    // Forgets the alerts given after nowUtc (a clock set back: they come again when their
    // minute comes round) and those of shows started over keptSeconds ago.
    virtual void forget(qint64 nowUtc) = 0;

protected:
    // The rule of forget() on a map of showings to the UTC second each alert was given; true
    // when something was forgotten.
    static bool forgetIn(std::map<Showing, qint64> &alerted, qint64 nowUtc);
};

// The alerts of this run, held in memory.
class RunAlertMemory : public AlertMemory
{
public:
    bool remember(const Showing &showing, qint64 nowUtc) override;
    bool alerted(const Showing &showing) const override { return m_alerted.contains(showing); }
    void forget(qint64 nowUtc) override;

private:
    // Each showing to the UTC second its alert was given.
    std::map<Showing, qint64> m_alerted;
};
