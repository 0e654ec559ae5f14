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
    present(Title, showText(Channel, Starts, Duration), Sound, false);
}

QString ShowAlert::showText(const QString &Channel, const QString &Starts, const QString &Duration)
{
    // The popup's label turns CR LF into its own line breaks.
    return QStringLiteral("Channel: ") + Channel + QStringLiteral("\r\n") + QStringLiteral("Starts: ") + Starts
         + QStringLiteral("\r\n") + QStringLiteral("Duration: ") + Duration;
}

std::shared_ptr<PopUpMessage> ShowAlert::present(const QString &Title, const QString &Message, const QString &Sound,
                                                 bool snoozable)
{
    const bool closeWanted = m_closeScreenSaver && m_closeScreenSaver();
    const bool running = modScreenSaver::IsScreenSaverRunning();
    if (closeWanted && running)
        modScreenSaver::ActivateScreenSaver(false);

    auto popup = std::make_shared<PopUpMessage>();
    popup->Caption = Title;
    popup->Message = Message;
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
    // Times as the user typed them, in the 24-hour form the reminder list's editor uses.
    const QString startText = storedText(reminder.startTime);
    const QString starts = note.isEmpty() ? startText : startText + QStringLiteral(", ") + note;
    const std::shared_ptr<PopUpMessage> popup
        = present(reminder.showName, showText(reminder.channel, starts, storedText(reminder.duration)), reminder.sound,
                  start.isValid());
    if (!start.isValid())
        return;
    forgetClosed();
    m_snoozable.append({popup, reminder, start});
    connect(popup.get(), &PopUpMessage::Snoozed, this, [this, reminder, start](int minutes) {
        forgetClosed();
        emit snoozed(reminder, start, minutes);
    });
}

void ShowAlert::showMissed(const QList<Reminder> &shows, const QList<QDateTime> &starts)
{
    if (shows.isEmpty())
        return;
    // The popup has room for three lines; the rest are counted on the last.
    constexpr qsizetype lines = 3;
    const qsizetype named = shows.size() <= lines ? shows.size() : lines - 1;
    QStringList text;
    for (qsizetype index = 0; index < named; ++index) {
        const QDateTime start = index < starts.size() ? starts.at(index) : QDateTime();
        const QString when = start.isValid() ? start.toString(QStringLiteral("ddd HH:mm")) : storedText(shows.at(index).startTime);
        text << QStringLiteral("%1, %2, %3").arg(shows.at(index).showName, shows.at(index).channel, when);
    }
    if (named < shows.size())
        text << QStringLiteral("and %1 more").arg(shows.size() - named);
    present(QStringLiteral("Missed while away"), text.join(QStringLiteral("\r\n")), shows.first().sound, false);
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
