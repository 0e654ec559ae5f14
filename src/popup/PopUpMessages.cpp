// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/PopUpMessages.h"

#include "platform/core/TickSource.h"
#include "popup/APITimer.h"
#include "popup/PopUpMessage.h"
#include "popup/frmPopUpMessage.h"
#include "popup/modFunctions.h"

#include <algorithm>
#include <cmath>

namespace {

// Nearest whole number, halves to the even neighbour.
qint64 nearest(double value)
{
    return static_cast<qint64>(std::nearbyint(value));
}

} // namespace

PopUpMessages::PopUpMessages(QObject *parent)
    : QObject(parent)
    , m_xPos(modFunctions::GetWorkAreaRight() - 3500)
    , m_yPos(modFunctions::GetWorkAreaBottom())
{
}

PopUpMessages::~PopUpMessages()
{
    UnloadAll();
}

void PopUpMessages::Show(const std::shared_ptr<PopUpMessage> &PopUp)
{
    if (!PopUp)
        return;
    if (PopUp->Visible()) {
        PopUp->ClosePopUp();
        return;
    }
    PopUp->CreatePopUp(this);
    mcolPopups.append({QStringLiteral("K%1").arg(PopUp->WindowHandle()), PopUp});
    StartScrolling();
}

std::shared_ptr<PopUpMessage> PopUpMessages::Item(int Index) const
{
    if (Index < 1 || Index > Count())
        return nullptr;
    return mcolPopups.at(Index - 1).popup;
}

std::shared_ptr<PopUpMessage> PopUpMessages::Item(const QString &Key) const
{
    for (const Entry &entry : mcolPopups) {
        if (entry.key == Key)
            return entry.popup;
    }
    return nullptr;
}

void PopUpMessages::setScrollDelay(int value)
{
    if (value == m_scrollDelay)
        return;
    m_scrollDelay = value;
    if (mobjTimer) {
        StopScrolling();
        StartScrolling();
    }
}

void PopUpMessages::RemovePopUp(PopUpMessage *Item)
{
    const auto found = std::find_if(mcolPopups.begin(), mcolPopups.end(),
                                    [Item](const Entry &entry) { return entry.popup.get() == Item; });
    if (found == mcolPopups.end())
        return;
    mcolPopups.erase(found);
    // Those above slide into its room, and one waiting may now come.
    if (mcolPopups.isEmpty())
        StopScrolling();
    else
        StartScrolling();
}

void PopUpMessages::Wake()
{
    if (!mcolPopups.isEmpty())
        StartScrolling();
}

void PopUpMessages::RaiseClicked(const std::shared_ptr<PopUpMessage> &Item)
{
    emit PopupMessageClicked(Item);
}

int PopUpMessages::EffectiveDirection() const
{
    return m_direction >= 0 && m_direction <= 3 ? m_direction : 0;
}

void PopUpMessages::StartScrolling()
{
    if (!mobjTimer) {
        mobjTimer = APITimer::create();
        connect(mobjTimer.get(), &APITimer::Refresh, this, &PopUpMessages::UpdatePopUps);
    }
    // A period below 1 ms would either fail or spin the event loop.
    mobjTimer->StartTimer(std::max(1, m_scrollDelay));
}

void PopUpMessages::StopScrolling()
{
    if (!mobjTimer)
        return;
    mobjTimer->StopTimer();
    mobjTimer.reset();
}

void PopUpMessages::UnloadAll()
{
    while (!mcolPopups.isEmpty()) {
        const std::shared_ptr<PopUpMessage> popup = mcolPopups.first().popup;
        popup->UnloadPopUp();
        if (!mcolPopups.isEmpty() && mcolPopups.first().popup == popup)
            RemovePopUp(popup.get());
    }
    StopScrolling();
}

int PopUpMessages::stackLimit(int direction) const
{
    int room = 0;
    int size = 0;
    switch (direction) {
    case 0:
        room = m_yPos;
        size = m_messageHeight;
        break;
    case 1:
        room = modFunctions::GetParentHeight(m_parent) - m_yPos;
        size = m_messageHeight;
        break;
    case 2:
        room = m_xPos;
        size = m_messageWidth;
        break;
    default:
        room = modFunctions::GetParentWidth(m_parent) - m_xPos;
        size = m_messageWidth;
        break;
    }
    // No whole popup fits, or no size to divide by: the limit does not apply.
    return size > 0 ? room / size : 0;
}

void PopUpMessages::step(PopUpMessage &popup, qint64 now)
{
    // A step of 0 or less would never finish; such popups come and go at once.
    const int move = m_movementIndex > 0 ? m_movementIndex : 100;
    const int percent = popup.ShownPercent();

    if (percent == 100 && !popup.CloseRequested()) {
        if (modFunctions::IsCursorOverWindow(popup.Window())) {
            // While the cursor rests on it, its show time is held at half the delay.
            if (now - popup.ShownTick() > m_showDelay / 2.0)
                popup.setShownTick(nearest(now - m_showDelay / 2.0));
        } else if (now - popup.ShownTick() > m_showDelay && !popup.Sticky
                   && !(popup.ProgressBar && popup.Value() < 100)) {
            popup.setShownPercent(percent - move);
        }
    } else if (!popup.FullyShown() && !popup.CloseRequested()) {
        if (percent == 0 && m_soundPlayer)
            m_soundPlayer(popup.WavFile);
        popup.setShownPercent(percent + move);
    } else if (percent > 0) {
        popup.setShownPercent(percent - move);
    }

    if (!popup.FullyShown() && !popup.CloseRequested()) {
        if (popup.ShownPercent() >= 100) {
            popup.setShownPercent(100);
            popup.setFullyShown(true);
            popup.setShownTick(now);
        }
    } else if (popup.ShownPercent() < 0) {
        popup.setShownPercent(0);
    }
}

int PopUpMessages::shownCount() const
{
    const int limit = stackLimit(EffectiveDirection());
    return limit > 0 && limit < Count() ? limit : Count();
}

QList<std::shared_ptr<PopUpMessage>> PopUpMessages::Waiting() const
{
    QList<std::shared_ptr<PopUpMessage>> waiting;
    for (qsizetype index = shownCount(); index < mcolPopups.size(); ++index)
        waiting.append(mcolPopups.at(index).popup);
    return waiting;
}

// The newest popup in the stack says how many wait behind it, so none waits unseen.
void PopUpMessages::markWaiting()
{
    const int shown = shownCount();
    const int waiting = Count() - shown;
    if (waiting != m_waitingCount) {
        m_waitingCount = waiting;
        emit WaitingChanged();
    }
    for (int index = 0; index < Count(); ++index) {
        const bool newest = index == shown - 1 && waiting > 0;
        mcolPopups.at(index).popup->setMoreText(newest ? tr("+%1 more").arg(waiting) : QString());
    }
}

void PopUpMessages::UpdatePopUps()
{
    const qint64 now = TickSource::current().elapsedMs();
    const int direction = EffectiveDirection();
    const int limit = stackLimit(direction) > 0 ? shownCount() : 0;

    const int tX = modFunctions::TwipsPerPixelX();
    const int tY = modFunctions::TwipsPerPixelY();
    const bool vertical = direction <= 1;
    // The stack is laid out in whole pixels: a twip is not a whole part of a pixel once the font
    // scales the popups, and popups placed in twips one by one would round apart.
    int edge = vertical ? modFunctions::PixelsFromTwipsY(m_yPos) : modFunctions::PixelsFromTwipsX(m_xPos);
    const int fullWidth = std::max(0, m_messageWidth);
    const int fullHeight = std::max(0, m_messageHeight);

    int i = 0;
    qsizetype index = 0;
    // Whether every popup on screen stays as it is until something happens to it.
    bool still = true;
    while (index < mcolPopups.size()) {
        const std::shared_ptr<PopUpMessage> popup = mcolPopups.at(index).popup;
        ++i;
        step(*popup, now);
        still = still && popup->FullyShown() && popup->ShownPercent() == 100 && !popup->CloseRequested()
             && (popup->Sticky || (popup->ProgressBar && popup->Value() < 100));

        int left = 0;
        int top = 0;
        int width = fullWidth;
        int height = fullHeight;
        if (vertical) {
            const int h = static_cast<int>(nearest(fullHeight * popup->ShownPercent() / 100.0));
            const int pixels = modFunctions::PixelsFromTwipsY(h - h % tY);
            height = modFunctions::TwipsFromPixelsY(pixels);
            left = m_xPos;
            top = modFunctions::TwipsFromPixelsY(direction == 0 ? edge - pixels : edge);
            edge += direction == 0 ? -pixels : pixels;
        } else {
            const int w = static_cast<int>(nearest(fullWidth * popup->ShownPercent() / 100.0));
            const int pixels = modFunctions::PixelsFromTwipsX(w - w % tX);
            width = modFunctions::TwipsFromPixelsX(pixels);
            left = modFunctions::TwipsFromPixelsX(direction == 2 ? edge - pixels : edge);
            top = m_yPos;
            edge += direction == 2 ? -pixels : pixels;
        }
        popup->MovePopUp(left, top, width, height);

        if (popup->Finished())
            popup->UnloadPopUp();
        // An unloaded popup has left the collection; the next one took its place.
        if (index < mcolPopups.size() && mcolPopups.at(index).popup == popup)
            ++index;
        if (i == limit)
            break;
    }

    markWaiting();
    if (m_allowFading) {
        const QList<Entry> popups = mcolPopups;
        for (const Entry &entry : popups)
            entry.popup->FadePopUp();
    }
    // Nothing moves until a popup is closed, its bar fills or another comes: no more ticks.
    if (still)
        StopScrolling();
}
