// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminderlist/SortHeader.h"

#include "platform/gui/SvgPicture.h"
#include "platform/gui/Twips.h"

#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Screen readers see a header as a button named by its caption that sorts when pressed.
class SortHeaderAccessible : public QAccessibleWidget
{
public:
    // Registered as Qt's Button role, so screen readers announce the header as a button and offer
    // it the press action.
    explicit SortHeaderAccessible(SortHeader *header)
        : QAccessibleWidget(header, QAccessible::Button)
    {
    }
    // The name is the caption's own text; the description is the tooltip, with the sort direction
    // added only while this column carries an arrow.
    QString text(QAccessible::Text t) const override
    {
        auto *header = static_cast<SortHeader *>(widget());
        if (t == QAccessible::Name)
            return header->label()->text();
        if (t == QAccessible::Description) {
            switch (header->indicator()) {
            case SortHeader::Indicator::Ascending:
                return QCoreApplication::translate("SortHeader", "%1 (sorted ascending)").arg(header->toolTip());
            case SortHeader::Indicator::Descending:
                return QCoreApplication::translate("SortHeader", "%1 (sorted descending)").arg(header->toolTip());
            default:
                return header->toolTip();
            }
        }
        return QAccessibleWidget::text(t);
    }
    // Press is the only action offered, and doAction answers nothing else; it goes through
    // click(), so a screen reader sorts exactly as a mouse click does.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction())
            static_cast<SortHeader *>(widget())->click();
    }
};

QAccessibleInterface *sortHeaderAccessible(const QString &className, QObject *object)
{
    // Qt asks every installed factory for each object; returning null for any other class lets the
    // default interfaces serve them.
    if (className == QLatin1String("SortHeader") && object && object->isWidgetType())
        return new SortHeaderAccessible(static_cast<SortHeader *>(object));
    return nullptr;
}
} // namespace

SortHeader::SortHeader(int index, const QString &caption, QWidget *parent)
    : QFrame(parent)
    , m_label(new QLabel(caption, this))
    , m_picture(new QLabel(this))
{
    // A function-local static is initialised once per process, so the comma expression installs
    // the factory with the first header made and never again.
    static const bool accessibleInstalled = (QAccessible::installFactory(sortHeaderAccessible), true);
    Q_UNUSED(accessibleInstalled);
    setObjectName(QStringLiteral("btnSort(%1)").arg(index));
    setFocusPolicy(Qt::TabFocus);
    m_label->setObjectName(QStringLiteral("lblSort(%1)").arg(index));
    m_picture->setObjectName(QStringLiteral("imgSort(%1)").arg(index));

    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);

    // The box paints as a button; the caption keeps its own colour role so the chosen green shows.
    m_label->setForegroundRole(QPalette::WindowText);
    QFont bold = m_label->font();
    bold.setBold(true);
    m_label->setFont(bold);

    // The picture box gets its fixed size before showIndicator, which renders the SVG at
    // m_picture->size().
    m_picture->setFixedSize(Twips::toPixelsX(135), Twips::toPixelsY(135));
    showIndicator();

    const QString tip = tr("Sort after: %1").arg(caption);
    // The label and picture are child widgets that would show their own tooltip and cursor, so all
    // three get the same ones.
    for (QWidget *widget : {static_cast<QWidget *>(this), static_cast<QWidget *>(m_label), static_cast<QWidget *>(m_picture)}) {
        widget->setToolTip(tip);
        widget->setCursor(Qt::PointingHandCursor);
    }

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 1, 3, 1);
    layout->setSpacing(2);
    layout->addWidget(m_label);
    layout->addStretch(1);
    layout->addWidget(m_picture);
    // Sets the black caption at the start, so every header begins unchosen.
    setChosen(false);
}

void SortHeader::setChosen(bool chosen)
{
    // The label's palette is copied and only WindowText is changed, so the other colour roles stay
    // as they are.
    QPalette palette = m_label->palette();
    // A dark green, as the brighter one would not stand out enough from the header's face.
    palette.setColor(QPalette::WindowText, chosen ? QColor(0x00, 0x64, 0x00) : QColor(Qt::black));
    m_label->setPalette(palette);
}

void SortHeader::setIndicator(Indicator indicator)
{
    // An unchanged arrow is not rendered again.
    if (indicator == m_indicator)
        return;
    m_indicator = indicator;
    showIndicator();
}

void SortHeader::showIndicator()
{
    const char *picture = m_indicator == Indicator::Ascending    ? ":/list/sort_ascending.svg"
                          : m_indicator == Indicator::Descending ? ":/list/sort_descending.svg"
                                                                 : ":/list/sort.svg";
    // Rendered at the device pixel ratio, so the picture stays sharp on high-DPI screens.
    m_picture->setPixmap(SvgPicture::pixmap(QLatin1String(picture), m_picture->size(), devicePixelRatioF()));
}

void SortHeader::mousePressEvent(QMouseEvent *event)
{
    // Only the left button presses the header; other buttons get QFrame's handling.
    if (event->button() != Qt::LeftButton)
        return QFrame::mousePressEvent(event);
    // Remembered so that a release counts only after a press that began on this header.
    m_pressed = true;
    setFrameShadow(QFrame::Sunken);
}

void SortHeader::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return QFrame::mouseReleaseEvent(event);
    m_pressed = false;
    setFrameShadow(QFrame::Raised);
    // The frame rises again either way, but only a release inside the box sorts, so dragging off
    // before letting go cancels, as on a button.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void SortHeader::keyPressEvent(QKeyEvent *event)
{
    // Space, Return and Enter sort at once on the key press, with no sunken frame.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit clicked();
        return;
    }
    QFrame::keyPressEvent(event);
}

void SortHeader::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    // The dotted focus rectangle is drawn 2 pixels inside the edge, within the frame, and only
    // while the header has focus.
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}
