// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppIcon.h"

#include "app/Log.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, 6> sizes{16, 22, 24, 32, 48, 64};

// Reads a size only when it is first asked for: a hidden start draws one, for the tray, and
// decoding the others then would be start-up time and memory spent on nothing.
class PngSizesEngine : public QIconEngine
{
public:
    QIconEngine *clone() const override { return new PngSizesEngine(*this); }

    QString key() const override { return QStringLiteral("ShowbellPngSizes"); }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> list;
        if (mode != QIcon::Normal || state != QIcon::Off)
            return list;
        for (const int side : sizes)
            list << QSize(side, side);
        return list;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = sizes[fittingIndex(size)];
        return QSize(side, side).scaled(size, Qt::KeepAspectRatio).boundedTo(QSize(side, side));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap picture = read(fittingIndex(size));
        if (picture.isNull())
            return picture;
        if (picture.width() > size.width() || picture.height() > size.height())
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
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
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        const QSize shown = picture.deviceIndependentSize().toSize();
        painter->drawPixmap(QRect(QPoint(rect.x() + (rect.width() - shown.width()) / 2,
                                         rect.y() + (rect.height() - shown.height()) / 2),
                                  shown),
                            picture);
    }

private:
    // The smallest size at least as large as asked, or the largest there is.
    static std::size_t fittingIndex(const QSize &size)
    {
        const int wanted = std::max(size.width(), size.height());
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            if (sizes[i] >= wanted)
                return i;
        }
        return sizes.size() - 1;
    }

    QPixmap read(std::size_t index)
    {
        QPixmap &kept = m_read[index];
        if (!kept.isNull() || m_unreadable[index])
            return kept;
        const QString file = QStringLiteral(":/icon/showbell-%1.png").arg(sizes[index]);
        // With the format named and detection off, Qt asks no image plugin whether it can read
        // the file (asking loads every one of them).
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (image.isNull()) {
            qCWarning(lcApp) << "The icon" << file << "cannot be read:" << reader.errorString();
            m_unreadable[index] = true;
            return kept;
        }
        kept = QPixmap::fromImage(image);
        return kept;
    }

    std::array<QPixmap, sizes.size()> m_read;
    std::array<bool, sizes.size()> m_unreadable{};
};

} // namespace

QIcon AppIcon::icon()
{
    return QIcon(new PngSizesEngine);
}
