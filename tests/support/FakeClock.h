// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Clock.h"

// A clock the test sets and steps; installs itself as the program's clock while it lives.
class FakeClock : public Clock
{
public:
    explicit FakeClock(const QDateTime &start = QDateTime(QDate(2026, 12, 14), QTime(21, 24, 50)));
    ~FakeClock() override;

    QDateTime now() const override { return m_now; }
    void set(const QDateTime &now) { m_now = now; }
    void advanceSecs(qint64 seconds) { m_now = m_now.addSecs(seconds); }

private:
    QDateTime m_now;
};
