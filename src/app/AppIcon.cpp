// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppIcon.h"

#include "IconPixels.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <map>

namespace {

// Makes a size's picture only when it is first asked for: a hidden start draws one, for the
// tray, and making the others then would be start-up time and memory spent on nothing.
class PixelSizesEngine : public QIconEngine
{
public:
    // The copy also copies the cache of pixmaps already made.
    QIconEngine *clone() const override { return new PixelSizesEngine(*this); }

    QString key() const override { return QStringLiteral("ShowbellPixelSizes"); }

    // Sizes are listed only for the normal, off state; other modes and states get an empty list,
    // although pixmap() still serves them.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> list;
        if (mode != QIcon::Normal || state != QIcon::Off)
            return list;
        for (const IconPicture &picture : iconPictures())
            list << QSize(picture.side, picture.side);
        return list;
    }

    // This uses the side of the fitting picture, shrunk to fit the request and never grown past
    // that side. For example, with a 32 picture chosen for a 20 by 30 request, the result is 20 by
    // 20.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = fitting(size).side;
        return QSize(side, side).scaled(size, Qt::KeepAspectRatio).boundedTo(QSize(side, side));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        // A picture larger than the request is scaled down smoothly; a smaller one is returned at
        // its own size.
        QPixmap picture = made(fitting(size));
        if (picture.isNull())
            return picture;
        if (picture.width() > size.width() || picture.height() > size.height())
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Disabled, active or selected modes go through the style's generated pixmap, built from
        // the normal picture, and this is skipped when there is no application or style.
        if (mode != QIcon::Normal && qApp && qApp->style()) {
            QStyleOption option;
            option.palette = QApplication::palette();
            const QPixmap styled = qApp->style()->generatedIconPixmap(mode, picture, &option);
            if (!styled.isNull())
                picture = styled;
        }
        return picture;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // The pixmap is asked for in device pixels, then tagged with the ratio, so it is drawn
        // centred at the rect's logical size.
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, picture.deviceIndependentSize().toSize(), rect),
            picture);
    }

private:
    // The smallest size at least as large as asked, or the largest there is.
    static const IconPicture &fitting(const QSize &size)
    {
        // The longer side of the request decides, so a 16 by 48 request looks for a side of at
        // least 48.
        const int wanted = std::max(size.width(), size.height());
        const std::span<const IconPicture> pictures = iconPictures();
        // The first picture in iconPictures() order whose side reaches the wanted size is taken.
        const auto found = std::find_if(pictures.begin(), pictures.end(),
                                        [wanted](const IconPicture &picture) { return picture.side >= wanted; });
        return found == pictures.end() ? pictures.back() : *found;
    }

    QPixmap made(const IconPicture &picture)
    {
        // The cache is keyed by side, and operator[] inserts a null pixmap on a first request,
        // which is then filled.
        QPixmap &kept = m_made[picture.side];
        if (kept.isNull()) {
            // The compiled-in bytes are read as premultiplied RGBA, four bytes a pixel, so a row
            // is side * 4 bytes long.
            const QImage image(picture.rgba, picture.side, picture.side, picture.side * 4,
                               QImage::Format_RGBA8888_Premultiplied);
            kept = QPixmap::fromImage(image);
        }
        return kept;
    }

    std::map<int, QPixmap> m_made;
};

} // namespace

QIcon AppIcon::icon()
{
    // The QIcon takes ownership of the engine.
    return QIcon(new PixelSizesEngine);
}
