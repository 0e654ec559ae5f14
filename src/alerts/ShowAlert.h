// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class PopUpMessages;
struct Reminder;

// Turns a due reminder into a popup at the corner of the desktop, with its sound, after ending a
// running screen saver when the user asked for that.
class ShowAlert : public QObject
{
    Q_OBJECT

public:
    // closeScreenSaver reads the "Close ScreenSaver on events?" box at each alert.
    explicit ShowAlert(std::function<bool()> closeScreenSaver, QObject *parent = nullptr);
    ~ShowAlert() override;

    void showPopup(const QString &Title, const QString &Channel, const QString &Starts, const QString &Duration,
                   const QString &Sound);
    // The same for a stored row: its name, channel, start, duration and sound.
    void showPopup(const Reminder &reminder);

    // The one popup manager, made at the first alert and kept for the process so that popups
    // stack instead of covering each other; null before the first alert.
    PopUpMessages *mobjPopups() const { return m_popups.get(); }
    // Closes every popup on screen or waiting at once (the program is ending).
    void closePopups();

signals:
    // After each popup has been handed over; today's list is due for a refresh.
    void alerted();

private:
    std::function<bool()> m_closeScreenSaver;
    std::unique_ptr<PopUpMessages> m_popups;
};
