// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class APITimer;
class PopUpMessage;

// Shows popups stacked from a corner of the work area and moves each one a step along its life
// (appear, stay, leave) on every tick of its own timer, which runs only while a popup has a step
// to take: it stops while every popup on screen is fully shown and held there (sticky, or an
// unfinished bar), and starts again when one is closed, leaves, or comes.
class PopUpMessages : public QObject
{
    Q_OBJECT

public:
    using SoundPlayer = std::function<void(const QString &WavFile)>;

    explicit PopUpMessages(QObject *parent = nullptr);
    // Every popup still on screen or waiting goes at once.
    ~PopUpMessages() override;

    // Shows the popup on the next tick that reaches it; a popup already on screen leaves.
    void Show(const std::shared_ptr<PopUpMessage> &PopUp);
    // Popups on screen or waiting.
    int Count() const { return static_cast<int>(mcolPopups.size()); }
    // By 1-based position, or by the key "K" and the window handle; empty when nothing matches.
    std::shared_ptr<PopUpMessage> Item(int Index) const;
    std::shared_ptr<PopUpMessage> Item(const QString &Key) const;

    // Popups waiting for room in the stack, oldest first.
    QList<std::shared_ptr<PopUpMessage>> Waiting() const;

    int PopUpDirection() const { return m_direction; }
    void setPopUpDirection(int value) { m_direction = value; }
    int ShowDelay() const { return m_showDelay; }
    void setShowDelay(int value) { m_showDelay = value; }
    int ScrollDelay() const { return m_scrollDelay; }
    // Restarts a running timer with the new period.
    void setScrollDelay(int value);
    int MovementIndex() const { return m_movementIndex; }
    void setMovementIndex(int value) { m_movementIndex = value; }
    int MessageWidth() const { return m_messageWidth; }
    void setMessageWidth(int value) { m_messageWidth = value; }
    int MessageHeight() const { return m_messageHeight; }
    void setMessageHeight(int value) { m_messageHeight = value; }
    int XPos() const { return m_xPos; }
    void setXPos(int value) { m_xPos = value; }
    int YPos() const { return m_yPos; }
    void setYPos(int value) { m_yPos = value; }
    QWidget *ParentHandle() const { return m_parent; }
    void setParentHandle(QWidget *value) { m_parent = value; }
    bool AllowFading() const { return m_allowFading; }
    void setAllowFading(bool value) { m_allowFading = value; }

    // Plays a popup's WavFile as it starts to appear; without one, popups are silent.
    void setSoundPlayer(SoundPlayer player) { m_soundPlayer = std::move(player); }

    // Used by the popups and the timer.
    void RemovePopUp(PopUpMessage *Item);
    void RaiseClicked(const std::shared_ptr<PopUpMessage> &Item);
    // PopUpDirection, with values outside 0 to 3 taken as 0.
    int EffectiveDirection() const;
    // One animation step for every popup within the limit.
    void UpdatePopUps();
    // A popup has a step to take again (asked to close, its bar moved): the timer runs.
    void Wake();

signals:
    void PopupMessageClicked(const std::shared_ptr<PopUpMessage> &Item);
    // The number of popups waiting for room changed.
    void WaitingChanged();

private:
    struct Entry
    {
        QString key;
        std::shared_ptr<PopUpMessage> popup;
    };

    void StartScrolling();
    void StopScrolling();
    void UnloadAll();
    int stackLimit(int direction) const;
    void step(PopUpMessage &popup, qint64 now);
    // How many popups the stack shows at once: all of them when no limit applies.
    int shownCount() const;
    void markWaiting();

    int m_waitingCount = 0; // as last marked
    int m_direction = 0;
    int m_showDelay = 3000;
    int m_scrollDelay = 30;
    int m_movementIndex = 5;
    int m_messageWidth = 3500;
    int m_messageHeight = 1900;
    int m_xPos = 0;
    int m_yPos = 0;
    QPointer<QWidget> m_parent;
    bool m_allowFading = false;
    SoundPlayer m_soundPlayer;

    QList<Entry> mcolPopups;
    std::shared_ptr<APITimer> mobjTimer;
};
