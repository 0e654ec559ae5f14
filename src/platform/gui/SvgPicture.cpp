// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/SvgPicture.h"

#include "platform/gui/Log.h"

#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <cmath>

QPixmap SvgPicture::pixmap(const QString &path, const QSize &size, qreal devicePixelRatio)
{
    if (size.isEmpty())
        return QPixmap();
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const QString key = QStringLiteral("showbell-svg:%1:%2x%3@%4").arg(path).arg(size.width()).arg(size.height()).arg(ratio);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;

    const QSize device(static_cast<int>(std::ceil(size.width() * ratio)), static_cast<int>(std::ceil(size.height() * ratio)));
    // Through Qt's SVG image plugin, named outright: Qt Svg is loaded with the first picture
    // drawn (a hidden start draws none), and no other image plugin is tried on the way.
    QImageReader reader(path, "svg");
    reader.setAutoDetectImageFormat(false);
    reader.setScaledSize(device);
    QImage image = reader.read();
    if (image.isNull())
        qCWarning(lcDesktop) << "The picture" << path << "cannot be drawn:" << reader.errorString();
    QPixmap rendered = QPixmap::fromImage(std::move(image));
    rendered.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, rendered);
    return rendered;
}

void SvgPicture::paint(QPainter &painter, const QString &path, const QRect &rect)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.drawPixmap(rect, pixmap(path, rect.size(), ratio));
}
