// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

// Where the last minute checked is kept between runs, so the next run catches up from there.
class LastCheckedPlace
{
public:
    virtual ~LastCheckedPlace() = default;

    // Invalid when nothing was kept, or what was kept cannot be read.
    virtual QDateTime read() const = 0;
    // A failed write is logged: the next run then catches up from an earlier minute.
    virtual void write(const QDateTime &minute) = 0;
};

// The settings file's LastCheckedUtc line, in UTC.
class SettingsLastChecked : public LastCheckedPlace
{
public:
    QDateTime read() const override;
    void write(const QDateTime &minute) override;
};
