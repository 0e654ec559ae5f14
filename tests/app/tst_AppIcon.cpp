// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: each size asked for comes from the nearest drawn size, never larger than
// asked, and a disabled icon looks different from a normal one.
#include "app/AppIcon.h"

#include <QPainter>
#include <QtTest>

class tst_AppIcon : public QObject
{
    Q_OBJECT

private slots:
    void offersEveryDrawnSize()
    {
        const QIcon icon = AppIcon::icon();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
    }

    void givesTheSizeAsked_data()
    {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("given");
        QTest::newRow("drawn size") << QSize(24, 24) << QSize(24, 24);
        QTest::newRow("between sizes, from the next larger") << QSize(20, 20) << QSize(20, 20);
        QTest::newRow("smaller than any") << QSize(8, 8) << QSize(8, 8);
        QTest::newRow("larger than any") << QSize(128, 128) << QSize(64, 64);
        QTest::newRow("not square") << QSize(40, 30) << QSize(30, 30);
    }

    void givesTheSizeAsked()
    {
        QFETCH(QSize, asked);
        QFETCH(QSize, given);
        const QIcon icon = AppIcon::icon();
        QCOMPARE(icon.actualSize(asked), given);
        const QImage picture = icon.pixmap(asked).toImage();
        QCOMPARE(picture.size(), given);
        // The drawing, not an empty square: its middle is opaque.
        QCOMPARE(qAlpha(picture.pixel(given.width() / 2, given.height() / 2)), 255);
    }

    void paintsIntoTheMiddleOfItsPlace()
    {
        QImage canvas(40, 30, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        AppIcon::icon().paint(&painter, canvas.rect());
        painter.end();
        QCOMPARE(qAlpha(canvas.pixel(20, 15)), 255);
        // The 30-pixel picture leaves five columns on each side.
        QCOMPARE(qAlpha(canvas.pixel(2, 15)), 0);
        QCOMPARE(qAlpha(canvas.pixel(37, 15)), 0);
    }

    void disabledLooksDifferent()
    {
        const QIcon icon = AppIcon::icon();
        QVERIFY(icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage() != icon.pixmap(QSize(32, 32)).toImage());
    }
};

QTEST_MAIN(tst_AppIcon)
#include "tst_AppIcon.moc"
