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
}

void ShowAlert::closePopups()
{
    m_popups.reset();
}

void ShowAlert::showPopup(const Reminder &reminder)
{
    showPopup(reminder.showName, reminder.channel, reminder.startTime, reminder.duration, reminder.sound);
}
