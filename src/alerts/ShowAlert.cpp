// SPDX-License-Identifier: GPL-3.0-or-later
#include "alerts/ShowAlert.h"

#include "alerts/modScreenSaver.h"
#include "alerts/modSound.h"
#include "popup/PopUpMessage.h"
#include "platform/core/Clock.h"
#include "platform/gui/Desktop.h"
#include "platform/gui/Notifier.h"
#include "platform/gui/SvgPicture.h"
#include "platform/gui/Twips.h"
#include "popup/PopUpMessages.h"
#include "popup/modFunctions.h"
#include "store/Reminder.h"

#include <QLocale>
#include <algorithm>

namespace {

// The logo at the size of its place in the main window's design, 37 by 30 pixels at 96 DPI and
// 9 pt, drawn for the screen's pixel ratio.
QPixmap logo()
{
    const QSize size(Twips::toPixelsX(555), Twips::toPixelsY(450));
    return SvgPicture::pixmap(QStringLiteral(":/popup/logo.svg"), size, Desktop::current().pixelRatio());
}

// The program's icon for the notification server, at a size servers show without blurring.
QImage programIcon()
{
    return SvgPicture::pixmap(QStringLiteral(":/showbell.svg"), QSize(64, 64), 1).toImage();
}

const QString snoozeKey = QStringLiteral("snooze");
const QString dismissKey = QStringLiteral("dismiss");
// The Snooze action of a notice, as the popup's Snooze control.
constexpr int noticeSnoozeMinutes = 5;
// Without a known length, a show's notice follows the clock this long after its start.
constexpr qint64 unknownLengthMinutes = 60;

Notifier::Notice noticeOf(const QString &title, const QString &message, bool snoozable)
{
    Notifier::Notice notice;
    notice.summary = title;
    notice.body = QString(message).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (snoozable)
        notice.actions.append({snoozeKey, ShowAlert::tr("Snooze")});
    notice.actions.append({dismissKey, ShowAlert::tr("Dismiss")});
    notice.icon = programIcon();
    return notice;
}

} // namespace

ShowAlert::ShowAlert(std::function<bool()> closeScreenSaver, QObject *parent)
    : QObject(parent)
    , m_closeScreenSaver(std::move(closeScreenSaver))
    , m_soundPlayer(&modSound::PlayWavFile)
{
}

void ShowAlert::setSoundPlayer(SoundPlayer player)
{
    m_soundPlayer = std::move(player);
    if (m_popups)
        m_popups->setSoundPlayer(m_soundPlayer);
}

ShowAlert::~ShowAlert() = default;

void ShowAlert::showPopup(const QString &Title, const QString &Channel, const QString &Starts,
                          const QString &Duration, const QString &Sound)
{
    present(Title, showText(Channel, Starts, Duration), Sound);
}

QString ShowAlert::showText(const QString &Channel, const QString &Starts, const QString &Duration)
{
    // The popup's label turns CR LF into its own line breaks.
    return tr("Channel: %1").arg(Channel) + QStringLiteral("\r\n") + tr("Starts: %1").arg(Starts)
           + QStringLiteral("\r\n") + tr("Duration: %1").arg(Duration);
}

void ShowAlert::present(const QString &Title, const QString &Message, const QString &Sound, const Reminder &reminder,
                        const QDateTime &start, bool snoozable)
{
    const bool closeWanted = m_closeScreenSaver && m_closeScreenSaver();
    const bool running = modScreenSaver::IsScreenSaverRunning();
    if (closeWanted && running)
        modScreenSaver::ActivateScreenSaver(false);

    const Alert alert{Title, Message, Sound, reminder, start, snoozable};
    if (m_notificationsWanted && m_notificationsWanted())
        notify(alert);
    else
        popUp(alert);
    emit alerted();
}

void ShowAlert::popUp(const Alert &alert)
{
    auto popup = std::make_shared<PopUpMessage>();
    popup->Caption = alert.title;
    popup->Message = alert.message;
    popup->Clickable = false;
    popup->Sticky = true;
    popup->Snoozable = alert.snoozable;
    popup->Logo = logo();
    if (!alert.sound.isEmpty())
        popup->WavFile = alert.sound;

    if (!m_popups) {
        m_popups = std::make_unique<PopUpMessages>();
        connect(m_popups.get(), &PopUpMessages::WaitingChanged, this, &ShowAlert::waitingChanged);
        m_popups->setSoundPlayer(m_soundPlayer);
    }
    // The corner as the work area is now: a panel may have moved or grown since the last alert.
    m_popups->setXPos(modFunctions::GetWorkAreaRight() - m_popups->MessageWidth());
    m_popups->setYPos(modFunctions::GetWorkAreaBottom());
    m_popups->Show(popup);
    if (alert.start.isValid()) {
        m_timed.removeIf([](const Timed &entry) { return entry.popup.expired(); });
        m_timed.append({popup, alert.reminder, alert.start});
    }
    if (alert.snoozable) {
        forgetClosed();
        m_snoozable.append({popup, alert.reminder, alert.start});
        connect(popup.get(), &PopUpMessage::Snoozed, this, [this, reminder = alert.reminder, start = alert.start](int minutes) {
            forgetClosed();
            emit snoozed(reminder, start, minutes);
        });
    }
}

// The notice carries what the popup would show; the sound is still the program's, as servers
// play none or their own. The window's thread never waits for the server: its answer comes later.
void ShowAlert::notify(const Alert &alert)
{
    Notifier &notifier = Desktop::current().notifier();
    follow(notifier);
    m_pending.insert(notifier.show(noticeOf(alert.title, alert.message, alert.snoozable)), alert);
}

void ShowAlert::noticeTaken(quint64 request, uint id)
{
    const auto found = m_pending.constFind(request);
    if (found == m_pending.cend())
        return;
    const Alert alert = *found;
    m_pending.erase(found);
    m_notices.insert(id, {alert, alert.snoozable ? alert.start : QDateTime()});
    if (m_soundPlayer)
        m_soundPlayer(alert.sound);
}

void ShowAlert::noticeRefused(quint64 request)
{
    const auto found = m_pending.constFind(request);
    if (found == m_pending.cend())
        return;
    const Alert alert = *found;
    m_pending.erase(found);
    popUp(alert);
    emit alerted();
}

void ShowAlert::noticeLost(uint id)
{
    const auto found = m_notices.constFind(id);
    if (found == m_notices.cend())
        return;
    Alert alert = found->alert;
    m_notices.erase(found);
    // Snooze as the notice offered it (an action taken leaves m_notices).
    alert.snoozable = alert.snoozable && alert.start.isValid() && alert.start > Clock::current().now();
    popUp(alert);
    emit alerted();
}

void ShowAlert::follow(Notifier &notifier)
{
    if (m_notifier == &notifier)
        return;
    if (m_notifier)
        disconnect(m_notifier, nullptr, this, nullptr);
    m_notices.clear();
    m_pending.clear();
    m_notifier = &notifier;
    connect(&notifier, &Notifier::taken, this, &ShowAlert::noticeTaken);
    connect(&notifier, &Notifier::refused, this, &ShowAlert::noticeRefused);
    connect(&notifier, &Notifier::lost, this, &ShowAlert::noticeLost);
    connect(&notifier, &Notifier::actionInvoked, this, &ShowAlert::noticeAction);
    connect(&notifier, &Notifier::closed, this, [this](uint id) { m_notices.remove(id); });
}

void ShowAlert::noticeAction(uint id, const QString &key)
{
    const auto found = m_notices.constFind(id);
    if (found == m_notices.cend())
        return;
    const Notice notice = *found;
    if (key == snoozeKey && !notice.start.isValid())
        return;
    if (key != snoozeKey && key != dismissKey)
        return;
    // Resident notices stay after an action until they are closed.
    m_notices.remove(id);
    m_notifier->close(id);
    if (key == snoozeKey)
        emit snoozed(notice.alert.reminder, notice.start, noticeSnoozeMinutes);
}

void ShowAlert::closePopups()
{
    m_popups.reset();
    if (m_notifier) {
        for (auto it = m_notices.cbegin(); it != m_notices.cend(); ++it)
            m_notifier->close(it.key());
    }
    m_notices.clear();
    m_pending.clear();
}

void ShowAlert::showPopup(const Reminder &reminder, const QDateTime &start)
{
    const QDateTime now = Clock::current().now();
    const QString title = reminder.episodeTitle.isEmpty() ? reminder.showName
                                                          : reminder.showName + QStringLiteral(" – ") + reminder.episodeTitle;
    present(title, reminderText(reminder, start, now), reminder.sound, reminder, start, start.isValid() && start > now);
}

QString ShowAlert::reminderText(const Reminder &reminder, const QDateTime &start, const QDateTime &now)
{
    // Times as the user typed them, in the 24-hour form the reminder list's editor uses.
    const QString startText = storedText(reminder.startTime);
    const QString starts = start.isValid() ? startText + QStringLiteral(", ") + timeWords(start, now) : startText;
    return showText(reminder.channel, starts, storedText(reminder.duration));
}

QString ShowAlert::timeWords(const QDateTime &start, const QDateTime &now)
{
    const auto minute = [](const QDateTime &time) {
        return time.date().toJulianDay() * 1440 + time.time().hour() * 60 + time.time().minute();
    };
    const qint64 minutes = minute(start) - minute(now);
    if (minutes == 0)
        return tr("starting now");
    // The singular is its own text, so that English reads the same; the other counts take the
    // plural forms of the language.
    if (minutes > 0)
        return minutes == 1 ? tr("in 1 minute") : tr("in %n minutes", nullptr, static_cast<int>(minutes));
    return minutes == -1 ? tr("started 1 minute ago")
                         : tr("started %n minutes ago", nullptr, static_cast<int>(-minutes));
}

void ShowAlert::followClock(const QDateTime &now)
{
    m_timed.removeIf([](const Timed &entry) {
        const std::shared_ptr<PopUpMessage> popup = entry.popup.lock();
        return !popup || popup->CloseRequested();
    });
    for (const Timed &entry : std::as_const(m_timed)) {
        const std::shared_ptr<PopUpMessage> popup = entry.popup.lock();
        // A show that has started can no longer be put off: Snooze leaves, and its room goes to
        // the words.
        if (popup->Snoozable && entry.start <= now)
            popup->setSnoozable(false);
        const QString text = reminderText(entry.reminder, entry.start, now);
        if (popup->Message != text)
            popup->setText(text);
    }
    followNotices(now);
}

// A notice's words are sent again, in place of the open notice, when they change (once a minute
// at most), until the notice closes or the show has ended.
void ShowAlert::followNotices(const QDateTime &now)
{
    if (!m_notifier)
        return;
    for (auto it = m_notices.begin(); it != m_notices.end(); ++it) {
        Alert &alert = it->alert;
        if (!alert.start.isValid())
            continue;
        const qint64 length = durationMinutes(alert.reminder.duration);
        if (now >= alert.start.addSecs(60 * (length > 0 ? length : unknownLengthMinutes)))
            continue;
        const QString text = reminderText(alert.reminder, alert.start, now);
        // Snooze leaves once the show has started, as it leaves a popup.
        const bool snoozeLeaves = alert.snoozable && alert.start <= now;
        if (text == alert.message && !snoozeLeaves)
            continue;
        alert.message = text;
        if (snoozeLeaves) {
            alert.snoozable = false;
            it->start = QDateTime();
        }
        m_notifier->replace(it.key(), noticeOf(alert.title, alert.message, alert.snoozable));
    }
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
        const QString when = start.isValid() ? QLocale().toString(start, QStringLiteral("ddd HH:mm"))
                                             : storedText(shows.at(index).startTime);
        text << QStringLiteral("%1, %2, %3").arg(shows.at(index).showName, shows.at(index).channel, when);
    }
    if (named < shows.size())
        text << tr("and %n more", nullptr, static_cast<int>(shows.size() - named));
    present(tr("Missed while away"), text.join(QStringLiteral("\r\n")), shows.first().sound);
}

bool ShowAlert::snoozeAll(int minutes)
{
    forgetClosed();
    const QList<Snoozable> open = m_snoozable;
    bool any = false;
    for (const Snoozable &entry : open) {
        const std::shared_ptr<PopUpMessage> popup = entry.popup.lock();
        if (!popup || popup->CloseRequested() || !popup->Snoozable)
            continue;
        popup->ClosePopUp();
        // A waiting popup was never shown: it leaves at once rather than after a turn on screen.
        if (m_popups && m_popups->Waiting().contains(popup))
            popup->UnloadPopUp();
        any = true;
        emit snoozed(entry.reminder, entry.start, minutes);
    }
    forgetClosed();
    const QHash<uint, Notice> notices = m_notices;
    for (auto it = notices.cbegin(); it != notices.cend(); ++it) {
        if (!it->start.isValid())
            continue;
        m_notices.remove(it.key());
        m_notifier->close(it.key());
        any = true;
        emit snoozed(it->alert.reminder, it->start, minutes);
    }
    return any;
}

bool ShowAlert::hasSnoozable() const
{
    return std::any_of(m_snoozable.cbegin(), m_snoozable.cend(),
                       [](const Snoozable &entry) {
                           const std::shared_ptr<PopUpMessage> popup = entry.popup.lock();
                           return popup && popup->Visible() && !popup->CloseRequested() && popup->Snoozable;
                       })
        || std::any_of(m_notices.cbegin(), m_notices.cend(), [](const Notice &notice) { return notice.start.isValid(); });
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
