// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutPanel.h"

#include "platform/core/AppFacts.h"
#include "platform/gui/SvgPicture.h"
#include "platform/gui/Twips.h"

#include <QLabel>

namespace {
// Makes a child label that shows the SVG file drawn at the size of its place; the parent owns the
// label, and it is returned only so that the caller can set more on it.
QLabel *picture(const QString &name, const QString &file, const QRect &place, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    // The picture is drawn at the parent's device pixel ratio, so a 2.0 ratio gives a pixmap twice
    // the place's width and height in pixels, which stays sharp on dense screens.
    label->setPixmap(SvgPicture::pixmap(file, place.size(), parent->devicePixelRatioF()));
    // Scaled contents fits the high-ratio pixmap into the label's logical geometry rather than
    // showing it at its pixel size.
    label->setScaledContents(true);
    return label;
}
} // namespace

AboutPanel::AboutPanel(QWidget *parent)
    : QWidget(parent)
{
    QLabel *banner = picture(QStringLiteral("Image1"), QStringLiteral(":/about/banner.svg"),
                             Twips::toPixels(120, 360, 6000, 1680), this);
    banner->setFrameShape(QFrame::Box);
    banner->setAccessibleName(QString::fromLatin1(AppFacts::title));
    picture(QStringLiteral("Image2"), QStringLiteral(":/showbell.svg"), Twips::toPixels(240, 2160, 480, 480), this)
        ->setAccessibleName(tr("Program icon"));

    // The tops of the four text lines, in twips; the program icon shares the first top, 2160, so
    // it sits beside the title line.
    const int tops[4] = {2160, 2400, 2760, 3000};
    for (int i = 0; i < 4; ++i) {
        m_lblAbout[i] = new QLabel(this);
        m_lblAbout[i]->setObjectName(QStringLiteral("lblAbout%1").arg(i));
        m_lblAbout[i]->setGeometry(Twips::toPixels(960, tops[i], 5055, 255));
        m_lblAbout[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    // The notice line may need two lines.
    m_lblAbout[3]->setWordWrap(true);
    // The height doubles from 255 to 510 twips while the top stays at 3000.
    m_lblAbout[3]->setGeometry(Twips::toPixels(960, 3000, 5055, 510));
    m_lblAbout[3]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont titleFont = m_lblAbout[0]->font();
    titleFont.setBold(true);
    m_lblAbout[0]->setFont(titleFont);
}

// When firstYear equals currentYear the notice still shows both years, as "X-X".
void AboutPanel::fill(int currentYear)
{
    m_lblAbout[0]->setText(QString::fromLatin1(AppFacts::title));
    m_lblAbout[1]->setText(tr("Version %1.%2.%3").arg(AppFacts::major).arg(AppFacts::minor).arg(AppFacts::revision));
    m_lblAbout[2]->setText(tr("By %1").arg(QString::fromLatin1(AppFacts::company)));
    m_lblAbout[3]->setText(tr("Copyright © %1-%2 (%3)")
                               .arg(AppFacts::firstYear)
                               .arg(currentYear)
                               .arg(QString::fromLatin1(AppFacts::legal)));
}

// The index must be 0 to 3, because it goes straight into the array.
QString AboutPanel::line(int index) const
{
    return m_lblAbout[index]->text();
}
