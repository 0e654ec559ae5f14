// SPDX-License-Identifier: GPL-3.0-or-later
#include "alerts/ShowAlert.h"

#include "alerts/modScreenSaver.h"
#include "alerts/modSound.h"
#include "popup/PopUpMessage.h"
#include "platform/gui/SvgPicture.h"
#include "platform/gui/Twips.h"
#include "popup/PopUpMessages.h"
#include "popup/modFunctions.h"
#include "store/Reminder.h"

#include <QGuiApplication>
#include <algorithm>

namespace {

// The logo at the size of its place in the main window's design, 37 by 30 pixels at 96 DPI and
// 9 pt, drawn for the screen's pixel ratio.
QPixmap logo()
{
    const QSize size(Twips::toPixelsX(555), Twips::toPixelsY(450));
    return SvgPicture::pixmap(QStringLiteral(":/popup/logo.svg"), size, qApp->devicePixelRatio());
}

} // namespace

ShowAlert::ShowAlert(std::function<bool()> closeScreenSaver, QObject *parent)
    : QObject(parent)
    , m_closeScreenSaver(std::move(closeScreenSaver))
{
}

ShowAlert::~ShowAlert() = default;

void ShowAlert::showPopup(const QString &Title, const QString &Channel, const QString &Starts,
                          const QString &Duration, const QString &Sound)
{
    present(Title, Channel, Starts, Duration, Sound, false);
}

std::shared_ptr<PopUpMessage> ShowAlert::present(const QString &Title, const QString &Channel, const QString &Starts,
                                                 const QString &Duration, const QString &Sound, bool snoozable)
{
    const bool closeWanted = m_closeScreenSaver && m_closeScreenSaver();
    const bool running = modScreenSaver::IsScreenSaverRunning();
    if (closeWanted && running)
        modScreenSaver::ActivateScreenSaver(false);

    auto popup = std::make_shared<PopUpMessage>();
    popup->Caption = Title;
    // The popup's label turns CR LF into its own line breaks.
    popup->Message = QStringLiteral("Channel: ") + Channel + QStringLiteral("\r\n") + QStringLiteral("Starts: ") + Starts
                   + QStringLiteral("\r\n") + QStringLiteral("Duration: ") + Duration;
    popup->Clickable = false;
    popup->Sticky = true;
    popup->Snoozable = snoozable;
    popup->Logo = logo();
    if (!Sound.isEmpty())
        popup->WavFile = Sound;

    if (!m_popups) {
        m_popups = std::make_unique<PopUpMessages>();
        m_popups->setSoundPlayer(&modSound::PlayWavFile);
    }
    // The corner as the work area is now: a panel may have moved or grown since the last alert.
    m_popups->setXPos(modFunctions::GetWorkAreaRight() - m_popups->MessageWidth());
    m_popups->setYPos(modFunctions::GetWorkAreaBottom());
    m_popups->Show(popup);
    emit alerted();
    return popup;
}

void ShowAlert::closePopups()
{
    m_popups.reset();
}

void ShowAlert::showPopup(const Reminder &reminder, const QDateTime &start, const QString &note)
{
    const QString starts = note.isEmpty() ? reminder.startTime : reminder.startTime + QStringLiteral(", ") + note;
    const std::shared_ptr<PopUpMessage> popup
        = present(reminder.showName, reminder.channel, starts, reminder.duration, reminder.sound, start.isValid());
    if (!start.isValid())
        return;
    forgetClosed();
    m_snoozable.append({popup, reminder, start});
    connect(popup.get(), &PopUpMessage::Snoozed, this, [this, reminder, start](int minutes) {
        forgetClosed();
        emit snoozed(reminder, start, minutes);
    });
}

bool ShowAlert::snoozeAll(int minutes)
{
    forgetClosed();
    const QList<Snoozable> open = m_snoozable;
    bool any = false;
    for (const Snoozable &entry : open) {
        const std::shared_ptr<PopUpMessage> popup = entry.popup.lock();
        if (!popup || popup->CloseRequested())
            continue;
        popup->ClosePopUp();
        // A waiting popup was never shown: it leaves at once rather than after a turn on screen.
        if (m_popups && m_popups->Waiting().contains(popup))
            popup->UnloadPopUp();
        any = true;
        emit snoozed(entry.reminder, entry.start, minutes);
    }
    forgetClosed();
    return any;
}

bool ShowAlert::hasSnoozable() const
{
    return std::any_of(m_snoozable.cbegin(), m_snoozable.cend(), [](const Snoozable &entry) {
        const std::shared_ptr<PopUpMessage> popup = entry.popup.lock();
        return popup && popup->Visible() && !popup->CloseRequested();
    });
}

QStringList ShowAlert::waitingAlerts() const
{
    QStringList names;
    if (m_popups) {
        for (const std::shared_ptr<PopUpMessage> &popup : m_popups->Waiting())
            names << popup->Caption;
    }
    return names;
}

void ShowAlert::forgetClosed()
{
    m_snoozable.removeIf([](const Snoozable &entry) {
        const std::shared_ptr<PopUpMessage> popup = entry.popup.lock();
        return !popup || !popup->Visible();
    });
}
