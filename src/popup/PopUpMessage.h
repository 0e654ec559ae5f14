// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <memory>

class frmPopUpMessage;
class PopUpMessages;

// One notification: what it says and how long it stays. Filled by the client and handed to
// PopUpMessages::Show, which owns it (through a shared pointer) while its window exists.
class PopUpMessage : public QObject, public std::enable_shared_from_this<PopUpMessage>
{
    Q_OBJECT

public:
    // A flag the manager reads on every tick. Set while the popup is on screen, it starts the
    // manager's stopped timer again, so the popup leaves (or stays) as the flag now says.
    class TickFlag
    {
    public:
        explicit TickFlag(PopUpMessage &owner)
            : m_owner(owner)
        {
        }
        TickFlag(const TickFlag &) = delete;
        TickFlag &operator=(const TickFlag &) = delete;
        TickFlag &operator=(bool value)
        {
            m_value = value;
            m_owner.wakeManager();
            return *this;
        }
        operator bool() const { return m_value; }

    private:
        PopUpMessage &m_owner;
        bool m_value = false;
    };

    PopUpMessage();
    ~PopUpMessage() override;

    QString Key;            // free for the client; the library never reads it
    QString Caption;
    QString Message;
    bool Clickable = false;
    QColor ForeColor = Qt::black;
    QColor BackColor;       // the system's button face unless set
    QPixmap Logo;
    QPixmap Background;     // kept for the client; the window has its own background
    QString WavFile;
    TickFlag ProgressBar{*this};
    TickFlag Sticky{*this};
    bool Snoozable = false; // offers the Snooze control and menu; Snoozed tells the client

    // Change Message and Snoozable, also on a window already on screen (its tooltip and
    // description too).
    void setText(const QString &message);
    void setSnoozable(bool snoozable);

    // The note for alerts waiting behind this one ("+2 more"); empty for none.
    void setMoreText(const QString &text);
    QString MoreText() const { return m_moreText; }

    int Value() const { return m_value; }
    // Also moves the bar of a window on screen; a full bar lets the popup leave.
    void setValue(int value);
    // True from Show until the window closes.
    bool Visible() const { return !mfrmPopup.isNull(); }

    // Asks the popup to leave; the manager turns it round on its next tick.
    void ClosePopUp();

    // Used by the manager.
    void CreatePopUp(PopUpMessages *manager);
    qint64 WindowHandle() const;
    frmPopUpMessage *Window() const;
    int ShownPercent() const { return m_shownPercent; }
    void setShownPercent(int percent) { m_shownPercent = percent; }
    qint64 ShownTick() const { return m_shownTick; }
    void setShownTick(qint64 tick) { m_shownTick = tick; }
    bool FullyShown() const { return m_fullyShown; }
    // Always stores true, whatever it is given.
    void setFullyShown(bool) { m_fullyShown = true; }
    bool CloseRequested() const { return m_closeRequested; }
    bool Finished() const { return m_shownPercent == 0 && (m_fullyShown || m_closeRequested); }
    void MovePopUp(int left, int top, int width, int height);
    void FadePopUp();
    void UnloadPopUp();

signals:
    // The user put this alert off: minutes, or frmPopUpMessage::whenItStarts. The popup leaves.
    void Snoozed(int minutes);

private:
    // The manager's timer runs again while this popup is on screen.
    void wakeManager();
    void mfrmPopup_Click();
    void mfrmPopup_Snooze(int minutes);
    void mfrmPopup_CloseGraceFully() { ClosePopUp(); }
    void mfrmPopup_Closing();

    int m_value = 0;
    QString m_moreText;
    int m_shownPercent = 0;
    qint64 m_shownTick = 0;
    bool m_fullyShown = false;
    bool m_closeRequested = false;
    PopUpMessages *mlngManager = nullptr;   // not owned: the manager outlives its popups
    QPointer<frmPopUpMessage> mfrmPopup;
};
