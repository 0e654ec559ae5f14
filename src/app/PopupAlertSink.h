// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/AlertSink.h"

class ShowAlert;

// The minute loop's alerts shown on the desktop, as popups or notices (ShowAlert).
class PopupAlertSink : public AlertSink
{
public:
    explicit PopupAlertSink(ShowAlert &alerts)
        : m_alerts(alerts)
    {}

    void alert(const Reminder &reminder, const QDateTime &start) override;
    void missed(const QList<CatchUp::Show> &shows) override;

private:
    ShowAlert &m_alerts;
};
