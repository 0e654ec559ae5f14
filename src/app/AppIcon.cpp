// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppIcon.h"

#include "app/Log.h"

#include <QImageReader>
#include <QPixmap>

QIcon AppIcon::icon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        const QString file = QStringLiteral(":/icon/showbell-%1.png").arg(size);
        // With the format named and detection off, Qt asks no image plugin whether it can read
        // the file (asking loads every one of them).
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (image.isNull())
            qCWarning(lcApp) << "The icon" << file << "cannot be read:" << reader.errorString();
        else
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
