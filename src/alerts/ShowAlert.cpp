// SPDX-License-Identifier: GPL-3.0-or-later
#include "alerts/ShowAlert.h"

#include "alerts/modScreenSaver.h"
#include "alerts/modSound.h"
#include "popup/PopUpMessage.h"
#include "popup/PopUpMessages.h"
#include "store/Reminder.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

QPixmap logo()
{
    const QSize size(37, 30);
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/popup/logo.svg"));
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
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
