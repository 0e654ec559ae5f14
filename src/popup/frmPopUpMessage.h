// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

class QLabel;
class QFrame;
class QProgressBar;
class QToolButton;

// The window of one popup: a thin frame with no title bar and no taskbar entry that stays on
// top and never takes the focus. Its content sits on picHolder, which docks to the edge the
// popup grows from, so the content slides with that edge instead of being squeezed.
class frmPopUpMessage : public QWidget
{
    Q_OBJECT

public:
    // The snooze menu's "When it starts", and the Snooze control's minutes.
    static constexpr int whenItStarts = -1;
    static constexpr int defaultSnoozeMinutes = 5;

    explicit frmPopUpMessage(QWidget *parent = nullptr);
    ~frmPopUpMessage() override;

    // 0 grows upward, 1 downward, 2 leftward, 3 rightward; read by AlignHolder.
    void setDirection(int Direction) { m_direction = Direction; }
    void AlignHolder();
    // Lays the controls out for a full-size client area, in twips, height first.
    void ResizeControls(int plngMsgHeight, int plngMsgWidth);
    // Closes the window at once; raises Closing exactly once.
    void Unload();

    void setCaption(const QString &caption);
    void setMessage(const QString &message);
    void setClickable(bool clickable);
    void setForeColor(const QColor &color);
    void setBackColor(const QColor &color);
    void setLogo(const QPixmap &logo);
    void setProgressBarInUse(bool inUse);
    void setProgressValue(int value);
    // Shows the Snooze control and lets the right button open the snooze menu.
    void setSnoozable(bool snoozable);
    // A short note in the rectangle's lower right corner ("+3 more"); empty hides it.
    void setMoreText(const QString &text);
    QString moreText() const;

    // Outer geometry in twips, in screen coordinates (or the parent's, for a child window).
    void setOuterGeometryTwips(int left, int top, int width, int height);
    int outerHeightTwips() const;
    int clientWidthTwips() const;
    int clientHeightTwips() const;

signals:
    void CloseGraceFully();
    void Closing();
    void Click();
    // The user put the alert off: minutes, or whenItStarts.
    void Snooze(int minutes);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void dockHolder();
    void clicked(QObject *control);
    void fitTexts(int clientWidthTwips, int clientHeightTwips);
    QSize sizeInTwips(const QWidget *control) const;
    void placeInTwips(QWidget *control, const QRect &twips);
    void showSnoozeMenu(const QPoint &globalPos);

    QWidget *picHolder;
    QLabel *imgBackground;
    QLabel *imgLogo;
    QLabel *lblCaption;
    QLabel *lblMessage;
    QFrame *shpBorder;
    QProgressBar *prgBar;
    QLabel *imgClose;
    QLabel *imgUp;
    QLabel *imgDown;
    QToolButton *cmdSnooze;
    QLabel *lblMore;

    int m_direction = 0;
    int m_dock = -1;
    bool m_barInUse = false;
    bool m_snoozable = false;
    QSize m_fullTwips; // the client size the controls were last laid out for
    bool m_unloaded = false;
    QObject *m_pressed = nullptr;
    QColor m_backColor;
    QString m_caption;
    QString m_message;
};
