// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/PopUpMessage.h"

#include "popup/PopUpMessages.h"
#include "popup/frmPopUpMessage.h"
#include "popup/modFunctions.h"
#include "popup/modTranslucency.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

PopUpMessage::PopUpMessage()
    : BackColor(QGuiApplication::palette().color(QPalette::Button))
{
}

PopUpMessage::~PopUpMessage()
{
    // The QPointer is null once the window has been destroyed, so only a live window is unloaded.
    if (mfrmPopup)
        mfrmPopup->Unload();
}

void PopUpMessage::setValue(int value)
{
    // The value is stored even without a window.
    m_value = value;
    if (mfrmPopup)
        mfrmPopup->setProgressValue(value);
    // Wakes the manager's stopped timer so that a full bar can now let the popup leave.
    if (mlngManager && mfrmPopup)
        mlngManager->Wake();
}

void PopUpMessage::wakeManager()
{
    if (mlngManager && mfrmPopup)
        mlngManager->Wake();
}

void PopUpMessage::ClosePopUp()
{
    // Only sets the flag; the manager's step shrinks the popup and unloads it once its shown
    // percentage reaches 0.
    m_closeRequested = true;
    if (mlngManager && mfrmPopup)
        mlngManager->Wake();
}

qint64 PopUpMessage::WindowHandle() const
{
    // Returns 0 without a window; Show builds the collection key from this handle, for example
    // "K123".
    return mfrmPopup ? static_cast<qint64>(mfrmPopup->winId()) : 0;
}

void PopUpMessage::CreatePopUp(PopUpMessages *manager)
{
    // The state is reset so a popup can be shown again after it has closed.
    m_fullyShown = false;
    m_closeRequested = false;
    m_shownPercent = 0;
    mlngManager = manager;

    auto *form = new frmPopUpMessage;
    mfrmPopup = form;
    connect(form, &frmPopUpMessage::Click, this, &PopUpMessage::mfrmPopup_Click);
    connect(form, &frmPopUpMessage::CloseGraceFully, this, &PopUpMessage::mfrmPopup_CloseGraceFully);
    connect(form, &frmPopUpMessage::Closing, this, &PopUpMessage::mfrmPopup_Closing);
    connect(form, &frmPopUpMessage::Snooze, this, &PopUpMessage::mfrmPopup_Snooze);

    if (QWidget *parent = manager->ParentHandle())
        form->setParent(parent, Qt::Widget);

    const int direction = manager->EffectiveDirection();
    form->setDirection(direction);
    // Sized at full size first, only to read the client area that remains inside the frame.
    form->setOuterGeometryTwips(0, 0, manager->MessageWidth(), manager->MessageHeight());
    const int fullHeight = form->clientHeightTwips();
    const int fullWidth = form->clientWidthTwips();

    const int x = manager->XPos();
    const int y = manager->YPos();
    // Each popup starts collapsed along its direction: 0 and 1 with height 0, and directions 2 and
    // 3 (the default branch) with width 0.
    switch (direction) {
    case 0:
        // Placed once at y only to learn the collapsed window's outer height, so the next line can
        // put its bottom edge at y.
        form->setOuterGeometryTwips(x, y, manager->MessageWidth(), 0);
        // The collapsed window is as high as its frame.
        form->setOuterGeometryTwips(x, y - form->outerHeightTwips(), manager->MessageWidth(), 0);
        break;
    case 1:
        form->setOuterGeometryTwips(x, y, manager->MessageWidth(), 0);
        break;
    default:
        form->setOuterGeometryTwips(x, y, 0, manager->MessageHeight());
        break;
    }

    form->setCaption(Caption);
    form->setMessage(Message);
    form->setClickable(Clickable);
    form->setForeColor(ForeColor);
    form->setBackColor(BackColor);
    form->setLogo(Logo);
    form->setProgressBarInUse(ProgressBar);
    form->setSnoozable(Snoozable);
    form->setMoreText(m_moreText);
    // The controls are laid out for the full client size, so growing the window later does not
    // rearrange them.
    form->ResizeControls(fullHeight, fullWidth);
}

void PopUpMessage::MovePopUp(int left, int top, int width, int height)
{
    if (!mfrmPopup)
        return;
    // Called on every tick with the stack's new geometry.
    mfrmPopup->setOuterGeometryTwips(left, top, width, height);
    // Only the first placement, while the window is hidden, aligns the holder, sets top-most and
    // repaints.
    if (!mfrmPopup->isVisible()) {
        mfrmPopup->AlignHolder();
        modFunctions::SetTopMost(mfrmPopup);
        mfrmPopup->repaint();
    }
}

void PopUpMessage::FadePopUp()
{
    if (!mfrmPopup)
        return;
    // Opacity follows the shown percentage: 50% gives 127.5, which std::nearbyint rounds to 128,
    // and 0% gives a fully transparent window.
    const double alpha = std::nearbyint(255.0 * m_shownPercent / 100.0);
    modTranslucency::SetTranslucency(mfrmPopup, static_cast<unsigned char>(std::clamp(alpha, 0.0, 255.0)));
}

void PopUpMessage::UnloadPopUp()
{
    if (mfrmPopup)
        mfrmPopup->Unload();
}

void PopUpMessage::mfrmPopup_Click()
{
    // The client's handler may drop its last reference to us.
    const std::shared_ptr<PopUpMessage> self = weak_from_this().lock();
    // The clicked signal is raised only for Clickable popups, but every click closes the popup.
    if (Clickable && mlngManager && self)
        mlngManager->RaiseClicked(self);
    ClosePopUp();
}

void PopUpMessage::setText(const QString &message)
{
    Message = message;
    if (mfrmPopup)
        mfrmPopup->setMessage(message);
}

void PopUpMessage::setSnoozable(bool snoozable)
{
    Snoozable = snoozable;
    if (mfrmPopup)
        mfrmPopup->setSnoozable(snoozable);
}

void PopUpMessage::setMoreText(const QString &text)
{
    m_moreText = text;
    if (mfrmPopup)
        mfrmPopup->setMoreText(text);
}

void PopUpMessage::mfrmPopup_Snooze(int minutes)
{
    // The client's handler may drop its last reference to us.
    const std::shared_ptr<PopUpMessage> self = weak_from_this().lock();
    // The self reference keeps the object alive through the emit below even if the client's
    // handler lets it go.
    ClosePopUp();
    emit Snoozed(minutes);
}

void PopUpMessage::mfrmPopup_Closing()
{
    // Leaving the manager's collection may release the last owning reference.
    const std::shared_ptr<PopUpMessage> self = weak_from_this().lock();
    // The form is kept in a local because mfrmPopup is cleared below.
    frmPopUpMessage *form = mfrmPopup;
    form->hide();
    // Leaving the collection may free the manager's reference; self keeps this object alive until
    // the method returns.
    if (mlngManager)
        mlngManager->RemovePopUp(this);
    // Disconnected so that no later signal from the dying form reaches this popup.
    form->disconnect(this);
    // deleteLater is used because this runs inside the form's own signal, where deleting it at
    // once would be unsafe.
    form->deleteLater();
    // Clearing the pointer makes Visible false, so Show creates a new window next time.
    mfrmPopup = nullptr;
}

frmPopUpMessage *PopUpMessage::Window() const
{
    // Returns null once the window has closed.
    return mfrmPopup;
}
