// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/frmPopUpMessage.h"

#include "popup/PopUpLayout.h"
#include "popup/PopUpWindows.h"
#include "popup/modFunctions.h"
#include "platform/gui/SkinPalette.h"
#include "platform/gui/SvgPicture.h"
#include "platform/gui/Twips.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <algorithm>

namespace {

// Height of the progress bar; fitTexts also keeps this plus 120 twips free below the text while
// the bar is in use.
constexpr int barHeightTwips = 225;
constexpr int closeTwips = 240;     // the close pictures: 16 pixels at 96 DPI and 9 pt
constexpr int textMarginTwips = 60; // between the body text and the rectangle's sides
// Passed through Twips::scaledPoints for both the heading and the body, so the two use the same
// size and differ only in weight.
constexpr double textPointSize = 9.75;

// Redrawn by dockHolder at whatever size the background label has, not scaled from one fixed
// image.
const QString backgroundPicture = QStringLiteral(":/popup/background.svg");

// The line shortened with an ellipsis when it is wider than width pixels.
QString fitted(const QString &line, const QFontMetrics &metrics, int width)
{
    return metrics.horizontalAdvance(line) <= width ? line : metrics.elidedText(line, Qt::ElideRight, std::max(0, width));
}

// Every label is built without focus, in keeping with a window that never takes the focus.
QLabel *makeLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

} // namespace

// Tool keeps the window off the taskbar, and the two focus flags together with
// WA_ShowWithoutActivating leave the active application undisturbed when a popup appears.
frmPopUpMessage::frmPopUpMessage(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                          | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("frmPopUpMessage"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // Room for the one-pixel frame drawn in paintEvent.
    setContentsMargins(1, 1, 1, 1);
    // The text is dark on the light background picture whatever the desktop's colour scheme.
    setPalette(SkinPalette::light());
    // A popup never becomes active, yet its tooltip must show the text it had to shorten.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // paintEvent fills the window with this colour; setBackColor replaces it.
    m_backColor = palette().color(QPalette::Window);
    const qreal ratio = devicePixelRatioF();
    // Both close pictures are rendered at this pixel size for the screen's pixel ratio, so they
    // stay sharp on high-DPI screens.
    const QSize closeSize(modFunctions::PixelsFromTwipsX(closeTwips), modFunctions::PixelsFromTwipsY(closeTwips));

    picHolder = new QWidget(this);
    picHolder->setObjectName(QStringLiteral("picHolder"));
    picHolder->setAutoFillBackground(true);
    picHolder->setBackgroundRole(QPalette::Base);

    imgBackground = makeLabel(QStringLiteral("imgBackground"), picHolder);
    imgBackground->setScaledContents(true);

    shpBorder = new QFrame(picHolder);
    shpBorder->setObjectName(QStringLiteral("shpBorder"));
    shpBorder->setFrameShape(QFrame::Box);
    shpBorder->setFrameShadow(QFrame::Plain);
    shpBorder->setLineWidth(1);
    // An outline only: clicks inside it reach the background.
    shpBorder->setAttribute(Qt::WA_TransparentForMouseEvents);

    prgBar = new QProgressBar(picHolder);
    prgBar->setObjectName(QStringLiteral("prgBar"));
    // Matches the clamp in setProgressValue, so a value read as a percentage fills the bar
    // exactly.
    prgBar->setRange(0, 100);
    prgBar->setValue(0);
    prgBar->setTextVisible(false);
    prgBar->setFocusPolicy(Qt::NoFocus);
    // Hidden until setProgressBarInUse turns it on.
    prgBar->hide();

    // imgDown and imgUp are never shown; they only hold the two pictures that imgClose swaps
    // between on press and release.
    imgDown = makeLabel(QStringLiteral("imgDown"), picHolder);
    imgDown->setPixmap(SvgPicture::pixmap(QStringLiteral(":/popup/close_down.svg"), closeSize, ratio));
    imgDown->hide();
    imgUp = makeLabel(QStringLiteral("imgUp"), picHolder);
    imgUp->setPixmap(SvgPicture::pixmap(QStringLiteral(":/popup/close_up.svg"), closeSize, ratio));
    imgUp->hide();
    imgClose = makeLabel(QStringLiteral("imgClose"), picHolder);
    imgClose->setToolTip(tr("Close"));
    imgClose->setAccessibleName(imgClose->toolTip());

    cmdSnooze = new QToolButton(picHolder);
    cmdSnooze->setObjectName(QStringLiteral("cmdSnooze"));
    cmdSnooze->setText(tr("Snooze"));
    cmdSnooze->setAccessibleName(tr("Snooze"));
    cmdSnooze->setAccessibleDescription(tr("Brings this alert back in %1 minutes").arg(defaultSnoozeMinutes));
    cmdSnooze->setToolTip(tr("Back in %1 minutes; right-click for other times").arg(defaultSnoozeMinutes));
    cmdSnooze->setAutoRaise(true);
    // The popup never takes the focus; keyboard users snooze from the tray menu.
    cmdSnooze->setFocusPolicy(Qt::NoFocus);
    cmdSnooze->hide();
    // A plain click snoozes for the default time; other times come from the right-click menu.
    connect(cmdSnooze, &QToolButton::clicked, this, [this] { emit Snooze(defaultSnoozeMinutes); });

    lblMore = makeLabel(QStringLiteral("lblMore"), picHolder);
    lblMore->setTextFormat(Qt::PlainText);
    // Hidden until setMoreText gives it a text.
    lblMore->hide();

    lblCaption = makeLabel(QStringLiteral("lblCaption"), picHolder);
    QFont captionFont = font();
    captionFont.setPointSizeF(Twips::scaledPoints(textPointSize));
    captionFont.setBold(true);
    lblCaption->setFont(captionFont);
    lblCaption->setTextFormat(Qt::PlainText);

    imgLogo = makeLabel(QStringLiteral("imgLogo"), picHolder);

    lblMessage = makeLabel(QStringLiteral("lblMessage"), picHolder);
    QFont messageFont = font();
    messageFont.setPointSizeF(Twips::scaledPoints(textPointSize));
    lblMessage->setFont(messageFont);
    lblMessage->setTextFormat(Qt::PlainText);
    // Without wrapping the label is as wide as its widest line; fitTexts does its own breaking at
    // commas and shortening instead.
    lblMessage->setWordWrap(false);

    // Only these controls report their clicks through eventFilter; cmdSnooze handles its own, and
    // shpBorder lets mouse events through.
    for (QWidget *control : {picHolder, static_cast<QWidget *>(imgBackground), static_cast<QWidget *>(prgBar),
                             static_cast<QWidget *>(imgClose), static_cast<QWidget *>(lblCaption),
                             static_cast<QWidget *>(imgLogo), static_cast<QWidget *>(lblMessage)})
        control->installEventFilter(this);

    // Load: the close button starts with its normal picture.
    imgClose->setPixmap(imgUp->pixmap());
    // Sized to its picture here, so sizeInTwips reports the close button's real size to the
    // layout.
    imgClose->adjustSize();

    // Balanced by a single closed() call, made either in Unload or in the destructor.
    PopUpWindows::instance().opened();
}

frmPopUpMessage::~frmPopUpMessage()
{
    // Unload has already lowered the count when m_unloaded is set, so each window is counted out
    // exactly once.
    if (!m_unloaded)
        PopUpWindows::instance().closed();
}

// A direction outside 0 to 3 keeps the previous dock; as m_dock starts at -1, nothing docks until
// a valid direction has been set.
void frmPopUpMessage::AlignHolder()
{
    if (m_direction >= 0 && m_direction <= 3)
        m_dock = m_direction;
    dockHolder();
}

// The holder keeps its own size along the growth axis and fills the client area across it, pinned
// to one edge. Example: client 100 pixels high, holder 120, dock 1: top = 100 - 120 = -20, so the
// holder's top 20 pixels lie hidden while the window is still growing.
void frmPopUpMessage::dockHolder()
{
    const QRect client = contentsRect();
    QRect holder = picHolder->geometry();
    switch (m_dock) {
    case 0:
        holder = QRect(client.left(), client.top(), client.width(), holder.height());
        break;
    case 1:
        holder = QRect(client.left(), client.top() + client.height() - holder.height(), client.width(),
                       holder.height());
        break;
    case 2:
        holder = QRect(client.left(), client.top(), holder.width(), client.height());
        break;
    case 3:
        holder = QRect(client.left() + client.width() - holder.width(), client.top(), holder.width(),
                       client.height());
        break;
    default:
        // No valid dock yet: the holder and the background stay as they are.
        return;
    }
    picHolder->setGeometry(holder);
    imgBackground->resize(holder.size());
    // Drawn for its own size and the screen's pixel ratio, so it is never a blown-up image.
    const QSize backgroundSize = imgBackground->size();
    // The SVG is rendered again only when the size has changed, so a window resized on every
    // animation tick with a fixed holder costs no new rendering; an empty size is skipped.
    if (!backgroundSize.isEmpty() && imgBackground->pixmap().deviceIndependentSize().toSize() != backgroundSize)
        imgBackground->setPixmap(SvgPicture::pixmap(backgroundPicture, backgroundSize, devicePixelRatioF()));
}

QSize frmPopUpMessage::sizeInTwips(const QWidget *control) const
{
    // Each side is rounded on its own through modFunctions, so a size may differ by a twip from
    // the exact product.
    return QSize(modFunctions::TwipsFromPixelsX(control->width()),
                 modFunctions::TwipsFromPixelsY(control->height()));
}

// Each of the four values is converted and rounded separately; the position is relative to the
// control's parent.
void frmPopUpMessage::placeInTwips(QWidget *control, const QRect &twips)
{
    control->setGeometry(modFunctions::PixelsFromTwipsX(twips.x()), modFunctions::PixelsFromTwipsY(twips.y()),
                         modFunctions::PixelsFromTwipsX(twips.width()),
                         modFunctions::PixelsFromTwipsY(twips.height()));
}

void frmPopUpMessage::ResizeControls(int plngMsgHeight, int plngMsgWidth)
{
    // Remembered so later changes to the message, the snooze control or the note can lay the
    // controls out again at the same size.
    m_fullTwips = QSize(plngMsgWidth, plngMsgHeight);
    // Runs first: the layout reads the label sizes that fitTexts sets through adjustSize.
    fitTexts(plngMsgWidth, plngMsgHeight);
    PopUpLayout::Input in;
    in.clientHeight = plngMsgHeight;
    in.clientWidth = plngMsgWidth;
    // Without a logo the input keeps its default logo size rather than the zero size setLogo gives
    // the label.
    if (!imgLogo->pixmap().isNull())
        in.logo = sizeInTwips(imgLogo);
    in.close = sizeInTwips(imgClose);
    in.caption = sizeInTwips(lblCaption);
    in.message = sizeInTwips(lblMessage);
    in.barHeight = barHeightTwips;
    in.barInUse = m_barInUse;
    const PopUpLayout layout = PopUpLayout::compute(in);

    const QPoint client = contentsRect().topLeft();
    placeInTwips(picHolder, layout.picHolder);
    // The layout is in client coordinates, so the holder is shifted by the one-pixel margin around
    // the content.
    picHolder->move(picHolder->pos() + client);
    placeInTwips(imgBackground, layout.imgBackground);
    imgLogo->move(modFunctions::PixelsFromTwipsX(layout.imgLogo.x()),
                  modFunctions::PixelsFromTwipsY(layout.imgLogo.y()));
    imgClose->move(modFunctions::PixelsFromTwipsX(layout.imgClose.x()),
                   modFunctions::PixelsFromTwipsY(layout.imgClose.y()));
    placeInTwips(shpBorder, layout.shpBorder);
    placeInTwips(prgBar, layout.prgBar);
    lblCaption->move(modFunctions::PixelsFromTwipsX(layout.lblCaption.x()),
                     modFunctions::PixelsFromTwipsY(layout.lblCaption.y()));
    // The snooze control sits in the rectangle's lower left corner and the note in its lower
    // right, so the heading keeps its whole width; the message moves up to make room for them.
    // Both are centred on one row, so their texts stand level.
    const QSize snooze = m_snoozable ? sizeInTwips(cmdSnooze) : QSize();
    const QSize more = lblMore->isHidden() ? QSize() : sizeInTwips(lblMore);
    const int bottomRow = std::max(snooze.height(), more.height());
    // Example: border bottom 1800, Snooze 300 high, note 200 high: bottomRow = 300, rowTop = 1800
    // - 15 - 300 = 1485; Snooze goes at 1485, the note at 1485 + 50 = 1535, and the message moves
    // up by 150.
    const int rowTop = layout.shpBorder.bottom() - 15 - bottomRow;
    cmdSnooze->move(modFunctions::PixelsFromTwipsX(layout.shpBorder.left() + 30),
                    modFunctions::PixelsFromTwipsY(rowTop + (bottomRow - snooze.height()) / 2));
    lblMore->move(modFunctions::PixelsFromTwipsX(layout.shpBorder.right() - 60 - more.width()),
                  modFunctions::PixelsFromTwipsY(rowTop + (bottomRow - more.height()) / 2));
    lblMessage->move(modFunctions::PixelsFromTwipsX(layout.lblMessage.x()),
                     modFunctions::PixelsFromTwipsY(layout.lblMessage.y() - bottomRow / 2));
    // placeInTwips set the holder for the full size; docking moves it back to the growth edge of
    // the window's current, possibly smaller, size.
    dockHolder();
}

void frmPopUpMessage::fitTexts(int clientWidthTwips, int clientHeightTwips)
{
    // The heading stops before the close button; each body line stays inside the rectangle.
    const bool hasLogo = !imgLogo->pixmap().isNull();
    // Example without a logo, client width 3500 and close button 240: captionLeft = 60, closeLeft
    // = 3500 - 60 - 240 = 3200, and the heading gets 3200 - 60 - 60 = 3080 twips.
    const int captionLeft = hasLogo ? 120 + sizeInTwips(imgLogo).width() : 60;
    const int closeLeft = clientWidthTwips - 60 - sizeInTwips(imgClose).width();
    const int captionRoom = modFunctions::PixelsFromTwipsX(closeLeft - 60 - captionLeft);
    // Example: 3500 - 60 - 2 * 60 = 3320 twips for each body line.
    const int messageRoom = modFunctions::PixelsFromTwipsX(clientWidthTwips - 60 - 2 * textMarginTwips);
    // The rectangle's height less its bottom row (Snooze, the waiting note) and the bar.
    const int borderTop = 120 + (hasLogo ? sizeInTwips(imgLogo).height() : sizeInTwips(lblCaption).height());
    const int bottomRow = std::max(m_snoozable ? sizeInTwips(cmdSnooze).height() : 0,
                                   lblMore->isHidden() ? 0 : sizeInTwips(lblMore).height());
    const int reserve = m_barInUse ? barHeightTwips + 120 : 0;
    const int heightRoom
        = modFunctions::PixelsFromTwipsY(clientHeightTwips - borderTop - 30 - bottomRow - reserve - textMarginTwips);

    const QFontMetrics metrics = lblMessage->fontMetrics();
    const QString caption = fitted(m_caption, lblCaption->fontMetrics(), captionRoom);
    const QStringList lines = m_message.split(QLatin1Char('\n'));
    // A line too wide goes on in a second line after its last comma that leaves a head that fits,
    // while the rectangle has room for the lines; only then is it shortened.
    QStringList wrapped;
    bool wrapFits = true;
    for (const QString &line : lines) {
        if (metrics.horizontalAdvance(line) <= messageRoom) {
            wrapped << line;
            continue;
        }
        qsizetype comma = line.lastIndexOf(QLatin1String(", "));
        // Steps back from comma to comma until the head, comma included, fits; a comma at position
        // 0 or no comma left ends the search without a split.
        while (comma > 0 && metrics.horizontalAdvance(line.left(comma + 1)) > messageRoom)
            comma = line.lastIndexOf(QLatin1String(", "), comma - 1);
        // The comma and its space are dropped, so the second line starts with the next word.
        // Example: "Room 4, Building B" too wide, head "Room 4," fits: the lines become "Room 4,"
        // and "Building B".
        const QString rest = comma > 0 ? line.mid(comma + 2) : QString();
        // One line with no fitting split, or a second line still too wide, rules out wrapping for
        // the whole message.
        wrapFits = wrapFits && comma > 0 && metrics.horizontalAdvance(rest) <= messageRoom;
        // With no usable comma this pair is meaningless, but wrapFits is then false and the
        // wrapped list is dropped.
        wrapped << line.left(comma + 1) << rest;
    }
    // Example: 3 lines at a line spacing of 15 pixels need 45 pixels of heightRoom.
    wrapFits = wrapFits && wrapped.size() * metrics.lineSpacing() <= heightRoom;
    // When the wrapped lines do not fit, the original lines are used and each is shortened with an
    // ellipsis below.
    QStringList shown = wrapFits ? wrapped : lines;
    // A shortened heading alone is enough to give the holder its tooltip.
    bool cut = caption != m_caption;
    if (!wrapFits) {
        for (QString &line : shown) {
            const QString shortened = fitted(line, metrics, messageRoom);
            cut = cut || shortened != line;
            line = shortened;
        }
    }
    lblCaption->setText(caption);
    lblCaption->adjustSize();
    lblMessage->setText(shown.join(QLatin1Char('\n')));
    lblMessage->adjustSize();
    // What had to be shortened can still be read whole.
    picHolder->setToolTip(cut ? m_caption + QLatin1Char('\n') + m_message : QString());
}

void frmPopUpMessage::Unload()
{
    // Close button, window close and clicks on the outer surface all end here, so Closing is
    // raised and the count lowered only once.
    if (m_unloaded)
        return;
    m_unloaded = true;
    // Raised before the count drops, so handlers of Closing run before lastClosed can be emitted
    // for this window.
    emit Closing();
    PopUpWindows::instance().closed();
}

void frmPopUpMessage::setCaption(const QString &caption)
{
    // The full heading is kept for fitTexts, which shortens only the text shown; setCaption itself
    // does not lay the controls out again.
    m_caption = caption;
    lblCaption->setText(caption);
    lblCaption->adjustSize();
    setWindowTitle(caption);
    setAccessibleName(caption);
}

void frmPopUpMessage::setMessage(const QString &message)
{
    QString shown = message;
    // "\r\n" is replaced first, so it becomes one line break rather than two.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_message = shown;
    lblMessage->setText(shown);
    lblMessage->adjustSize();
    setAccessibleDescription(shown);
    // A new text on a window already laid out (time words that follow the clock) is fitted again.
    if (m_fullTwips.isValid())
        ResizeControls(m_fullTwips.height(), m_fullTwips.width());
}

void frmPopUpMessage::setClickable(bool clickable)
{
    QFont messageFont = lblMessage->font();
    // An underline and a hand cursor mark the message as the part that raises Click.
    messageFont.setUnderline(clickable);
    lblMessage->setFont(messageFont);
    lblMessage->adjustSize();
    if (clickable)
        lblMessage->setCursor(Qt::PointingHandCursor);
    else
        lblMessage->unsetCursor();
}

void frmPopUpMessage::setForeColor(const QColor &color)
{
    // Only the heading and the body take the colour; the note and the Snooze control keep the
    // palette's.
    for (QLabel *label : {lblCaption, lblMessage}) {
        QPalette labelPalette = label->palette();
        labelPalette.setColor(QPalette::WindowText, color);
        label->setPalette(labelPalette);
    }
}

void frmPopUpMessage::setBackColor(const QColor &color)
{
    // Kept for paintEvent; update() asks for a repaint.
    m_backColor = color;
    update();
}

void frmPopUpMessage::setLogo(const QPixmap &logo)
{
    imgLogo->setPixmap(logo);
    // The label is sized to the picture's device-independent size, so a high-DPI logo is not shown
    // at double size; without one it takes no room.
    if (logo.isNull())
        imgLogo->resize(0, 0);
    else
        imgLogo->resize(logo.deviceIndependentSize().toSize());
}

void frmPopUpMessage::setProgressBarInUse(bool inUse)
{
    m_barInUse = inUse;
    // The layout reads m_barInUse only in ResizeControls and fitTexts, so the space kept for the
    // bar follows their next run.
    prgBar->setVisible(inUse);
}

void frmPopUpMessage::setProgressValue(int value)
{
    // Example: 130 shows as 100, -5 as 0.
    prgBar->setValue(std::clamp(value, 0, 100));
}

void frmPopUpMessage::setSnoozable(bool snoozable)
{
    m_snoozable = snoozable;
    cmdSnooze->setVisible(snoozable);
    // Sized now, as fitTexts and ResizeControls read its height for the bottom row.
    cmdSnooze->adjustSize();
    if (m_fullTwips.isValid())
        ResizeControls(m_fullTwips.height(), m_fullTwips.width());
}

void frmPopUpMessage::setMoreText(const QString &text)
{
    // Nothing changes when both the text and the shown state already match; this includes an empty
    // text on a note that was never shown.
    if (text == lblMore->text() && lblMore->isHidden() == text.isEmpty())
        return;
    lblMore->setText(text);
    lblMore->adjustSize();
    lblMore->setVisible(!text.isEmpty());
    lblMore->setAccessibleName(text);
    if (m_fullTwips.isValid())
        ResizeControls(m_fullTwips.height(), m_fullTwips.width());
}

QString frmPopUpMessage::moreText() const
{
    // A hidden note counts as no note, whatever text the label still holds.
    return lblMore->isHidden() ? QString() : lblMore->text();
}

void frmPopUpMessage::showSnoozeMenu(const QPoint &globalPos)
{
    // Without Snooze a right click opens nothing, and eventFilter still swallows it.
    if (!m_snoozable)
        return;
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("mnuSnooze"));
    // The menu deletes itself once it closes, so a menu left behind by each right click does not
    // pile up.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [this, menu](const QString &text, int minutes) {
        QAction *action = menu->addAction(text);
        connect(action, &QAction::triggered, this, [this, minutes] { emit Snooze(minutes); });
    };
    add(tr("Snooze 1 minute"), 1);
    for (int minutes : {5, 10, 15})
        add(tr("Snooze %1 minutes").arg(minutes), minutes);
    // Emits Snooze with whenItStarts (-1) in place of a number of minutes.
    add(tr("When it starts"), whenItStarts);
    menu->popup(globalPos);
}

void frmPopUpMessage::setOuterGeometryTwips(int left, int top, int width, int height)
{
    // Never smaller than the frame, as a framed window cannot be.
    const QRect place(modFunctions::PixelsFromTwipsX(left), modFunctions::PixelsFromTwipsY(top),
                      std::max(2, modFunctions::PixelsFromTwipsX(width)),
                      std::max(2, modFunctions::PixelsFromTwipsY(height)));
    // A popup that stays where it is sends nothing to the window system.
    if (place == geometry() && testAttribute(Qt::WA_WState_Created))
        return;
    setGeometry(place);
    // A hidden window gets its resize event only when shown; the content must follow now.
    dockHolder();
}

int frmPopUpMessage::outerHeightTwips() const
{
    // The outer height includes the one-pixel frame; the client sizes below exclude it.
    return modFunctions::TwipsFromPixelsY(height());
}

int frmPopUpMessage::clientWidthTwips() const
{
    return modFunctions::TwipsFromPixelsX(contentsRect().width());
}

int frmPopUpMessage::clientHeightTwips() const
{
    return modFunctions::TwipsFromPixelsY(contentsRect().height());
}

bool frmPopUpMessage::eventFilter(QObject *watched, QEvent *event)
{
    // A right click on any filtered control opens the snooze menu, and the control never sees it.
    if (event->type() == QEvent::ContextMenu) {
        showSnoozeMenu(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    // Non-left presses, releases and double clicks are all swallowed, so no control or parent
    // reacts to them.
    const bool mouseButton = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick
                          || event->type() == QEvent::MouseButtonRelease;
    // Only the left button clicks; the right one is kept for a menu of its own.
    if (mouseButton && static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return true;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        // A double click is treated as a second press, so it can start a click of its own.
        m_pressed = watched;
        if (watched == imgClose)
            imgClose->setPixmap(imgDown->pixmap());
        // Every control answers its own presses: the heading, logo and bar do nothing.
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        // A click needs press and release on the same control, with the pointer still inside it:
        // moving off before letting go cancels, as on a button.
        const bool wasPressed = m_pressed == watched;
        m_pressed = nullptr;
        // The normal close picture returns on every release, even a cancelled one.
        if (watched == imgClose)
            imgClose->setPixmap(imgUp->pixmap());
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const auto *control = static_cast<QWidget *>(watched);
        if (wasPressed && control->rect().contains(mouse->position().toPoint()))
            clicked(watched);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmPopUpMessage::clicked(QObject *control)
{
    // The heading, logo and bar are not listed here, so their clicks do nothing.
    if (control == imgClose)
        Unload();
    else if (control == picHolder || control == imgBackground)
        emit CloseGraceFully();
    else if (control == lblMessage)
        emit Click();
}

// Reached only by presses outside the filtered controls, such as on the one-pixel frame.
void frmPopUpMessage::mousePressEvent(QMouseEvent *event)
{
    // A left press on the window's own surface, outside the content: away at once.
    event->accept();
    if (event->button() == Qt::LeftButton)
        Unload();
}

// A close from the window system goes through Unload too, so it is counted only once.
void frmPopUpMessage::closeEvent(QCloseEvent *event)
{
    event->accept();
    Unload();
}

// A right click on the frame opens the same menu as one on the content.
void frmPopUpMessage::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    showSnoozeMenu(event->globalPos());
}

// The whole window is filled first; the frame lands in the one-pixel margin left around the
// content.
void frmPopUpMessage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backColor);
    painter.setPen(palette().color(QPalette::Shadow));
    // Shrunk by one pixel because a one-pixel pen would otherwise draw the right and bottom lines
    // just outside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Each size change during the animation docks the content again to the edge the popup grows from.
void frmPopUpMessage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    dockHolder();
}
