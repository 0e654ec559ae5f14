// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/PopUpLayout.h"
#include "popup/frmPopUpMessage.h"
#include "support/FakeDesktop.h"
#include "support/FakeTicks.h"

#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

class tst_frmPopUpMessage : public QObject
{
    Q_OBJECT

private slots:
    // In twips: the close button's x is 3410 - 240 - 60 = 3110. The rectangle starts below the
    // 240-twip logo row, at 60 + 240 + 60 = 360, and is 3410 - 60 = 3350 wide and 1810 - 360 - 30
    // = 1420 high. The bar lies 60 inside it: x 90, width 3230, y 1780 - 60 - 225 = 1495. The
    // caption starts after the logo, at 60 + 240 + 60 = 360.
    void layoutWithLogoAndBar()
    {
        PopUpLayout::Input in;
        in.clientHeight = 1810;
        in.clientWidth = 3410;
        in.logo = QSize(240, 240);
        in.close = QSize(240, 240);
        in.caption = QSize(1200, 195);
        in.message = QSize(1500, 600);
        in.barHeight = 225;
        in.barInUse = true;
        const PopUpLayout layout = PopUpLayout::compute(in);
        QCOMPARE(layout.imgClose.topLeft(), QPoint(3110, 60));
        QCOMPARE(layout.shpBorder, QRect(30, 360, 3350, 1420));
        QCOMPARE(layout.prgBar, QRect(90, 1495, 3230, 225));
        QCOMPARE(layout.lblCaption.left(), 360);
        QCOMPARE(layout.lblCaption.top(), (360 - 195) / 2 + 1); // 82.5 rounds to 83
        QCOMPARE(layout.imgLogo.topLeft(), QPoint(60, 60));
        // Centred above the bar: 225 + 120 kept free at the bottom of the rectangle.
        QCOMPARE(layout.lblMessage.topLeft(), QPoint(30 + (3350 - 1500) / 2, 360 + (1420 - 345 - 600) / 2 + 1));
    }

    // Without a logo the caption moves to (60, 60), and the rectangle's top follows the 200-twip
    // caption, not the 240-twip close button: 60 + 200 + 60 = 320, leaving 1810 - 320 - 30 = 1460.
    // With no bar nothing is kept free at the bottom, and the message's x is 30 - 325 = -295.
    void layoutWithoutLogoOrBar()
    {
        PopUpLayout::Input in;
        in.clientHeight = 1810;
        in.clientWidth = 3410;
        in.close = QSize(240, 240);
        in.caption = QSize(1200, 200);
        in.message = QSize(4000, 600); // wider than the rectangle: overhangs both sides
        in.barHeight = 225;
        const PopUpLayout layout = PopUpLayout::compute(in);
        QCOMPARE(layout.lblCaption.topLeft(), QPoint(60, 60));
        QCOMPARE(layout.shpBorder.top(), 320);
        QCOMPARE(layout.lblMessage.topLeft(), QPoint(30 + (3350 - 4000) / 2, 320 + (1460 - 600) / 2));
    }

    void windowNamesItselfAndNeverTakesFocus()
    {
        FakeDesktop desktop;
        frmPopUpMessage form;
        form.setCaption(QStringLiteral("Late News"));
        form.setMessage(QStringLiteral("Channel: 7\r\nStarts: 21:30"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Late News"));
        QCOMPARE(form.accessibleName(), QStringLiteral("Late News"));
        // The CRLF breaks of the message become plain "\n" in the accessible description.
        QCOMPARE(form.accessibleDescription(), QStringLiteral("Channel: 7\nStarts: 21:30"));
        QVERIFY(form.findChild<QLabel *>(QStringLiteral("lblCaption"))->font().bold());
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QCOMPARE(form.windowType(), Qt::Tool);
        QVERIFY(form.testAttribute(Qt::WA_ShowWithoutActivating));
        const QList<QWidget *> children = form.findChildren<QWidget *>();
        QVERIFY(std::all_of(children.cbegin(), children.cend(),
                            [](const QWidget *child) { return child->focusPolicy() == Qt::NoFocus; }));
    }

    void controlsPlacedInPixelsFromTwips()
    {
        FakeDesktop desktop;
        frmPopUpMessage form;
        form.setLogo(QPixmap(16, 16));
        form.setCaption(QStringLiteral("Heading"));
        form.setProgressBarInUse(true);
        // 3435 × 1845 twips is 229 × 123 pixels; minus a one-pixel frame on each side, that leaves
        // 227 × 121 pixels, or 3405 × 1815 twips.
        form.setOuterGeometryTwips(0, 0, 3435, 1845);
        // One pixel of frame on every side.
        QCOMPARE(form.clientWidthTwips(), 3405);
        QCOMPARE(form.clientHeightTwips(), 1815);
        // ResizeControls takes the height first, then the width.
        form.ResizeControls(1810, 3410);
        const auto *picHolder = form.findChild<QWidget *>(QStringLiteral("picHolder"));
        QCOMPARE(form.findChild<QWidget *>(QStringLiteral("imgClose"))->pos(), QPoint(3110 / 15, 4));
        // The expected sizes match edges rounded one by one: right 3380 / 15 gives 225 and bottom
        // 1780 / 15 gives 119, so from (2, 24) the size is 223 × 95. The bar likewise ends at 221
        // and 115.
        QCOMPARE(form.findChild<QWidget *>(QStringLiteral("shpBorder"))->geometry(), QRect(2, 24, 223, 95));
        QCOMPARE(form.findChild<QProgressBar *>(QStringLiteral("prgBar"))->geometry(), QRect(6, 100, 215, 15));
        QCOMPARE(form.findChild<QWidget *>(QStringLiteral("lblCaption"))->x(), 24);
        QCOMPARE(picHolder->geometry(), QRect(1, 1, 227, 121));
    }

    // The content stays on the growing edge while the window is smaller than it.
    void holderDocksByDirection_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("holderPos");
        QTest::newRow("up") << 0 << QSize(230, 40) << QPoint(1, 1);
        // Growing down, the holder's bottom stays on the last row inside the frame, so its top is
        // 39 - 121 = -82; growing right, its left is 59 - 227.
        QTest::newRow("down") << 1 << QSize(230, 40) << QPoint(1, 39 - 121);
        QTest::newRow("left") << 2 << QSize(60, 123) << QPoint(1, 1);
        QTest::newRow("right") << 3 << QSize(60, 123) << QPoint(59 - 227, 1);
    }

    void holderDocksByDirection()
    {
        QFETCH(int, direction);
        QFETCH(QSize, window);
        QFETCH(QPoint, holderPos);
        FakeDesktop desktop;
        frmPopUpMessage form;
        form.setOuterGeometryTwips(0, 0, 3435, 1845);
        // The client size in twips, height first.
        form.ResizeControls(1815, 3405);
        form.setDirection(direction);
        form.AlignHolder();
        form.setOuterGeometryTwips(0, 0, window.width() * 15, window.height() * 15);
        const auto *picHolder = form.findChild<QWidget *>(QStringLiteral("picHolder"));
        QCOMPARE(picHolder->pos(), holderPos);
        // Across its own axis, the holder fills the window inside the frame.
        QCOMPARE(picHolder->size(), direction <= 1 ? QSize(window.width() - 2, 121) : QSize(227, window.height() - 2));
    }

    void closeButtonShowsPressedPictureAndUnloadsOnClick()
    {
        FakeDesktop desktop;
        frmPopUpMessage form;
        form.setOuterGeometryTwips(0, 0, 3500, 1900);
        form.ResizeControls(form.clientHeightTwips(), form.clientWidthTwips());
        auto *imgClose = form.findChild<QLabel *>(QStringLiteral("imgClose"));
        const QImage up = form.findChild<QLabel *>(QStringLiteral("imgUp"))->pixmap().toImage();
        const QImage down = form.findChild<QLabel *>(QStringLiteral("imgDown"))->pixmap().toImage();
        QVERIFY(up != down);
        QSignalSpy closing(&form, &frmPopUpMessage::Closing);

        QCOMPARE(imgClose->pixmap().toImage(), up);
        // Pressing shows the imgDown picture; releasing puts imgUp back.
        QTest::mousePress(imgClose, Qt::LeftButton);
        QCOMPARE(imgClose->pixmap().toImage(), down);
        // Released off the button: no click.
        QTest::mouseRelease(imgClose, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(imgClose->pixmap().toImage(), up);
        QCOMPARE(closing.count(), 0);

        QTest::mouseClick(imgClose, Qt::LeftButton);
        QCOMPARE(closing.count(), 1);
        // Unload after the click emits no second Closing.
        form.Unload();
        QCOMPARE(closing.count(), 1);
    }

    void clicksReachTheRightEvent_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("graceful");
        QTest::addColumn<int>("click");
        // The background and the holder ask for a graceful close, the body text raises Click, and
        // the heading and the bar do nothing. No click here emits Closing.
        QTest::newRow("background") << "imgBackground" << 1 << 0;
        QTest::newRow("holder") << "picHolder" << 1 << 0;
        QTest::newRow("body text") << "lblMessage" << 0 << 1;
        QTest::newRow("heading") << "lblCaption" << 0 << 0;
        QTest::newRow("bar") << "prgBar" << 0 << 0;
    }

    void clicksReachTheRightEvent()
    {
        QFETCH(QString, control);
        QFETCH(int, graceful);
        QFETCH(int, click);
        FakeDesktop desktop;
        frmPopUpMessage form;
        form.setCaption(QStringLiteral("Heading"));
        form.setMessage(QStringLiteral("Body"));
        form.setProgressBarInUse(true);
        form.setOuterGeometryTwips(0, 0, 3500, 1900);
        form.ResizeControls(form.clientHeightTwips(), form.clientWidthTwips());
        QSignalSpy gracefulSpy(&form, &frmPopUpMessage::CloseGraceFully);
        QSignalSpy clickSpy(&form, &frmPopUpMessage::Click);
        QSignalSpy closingSpy(&form, &frmPopUpMessage::Closing);
        QTest::mouseClick(form.findChild<QWidget *>(control), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(gracefulSpy.count(), graceful);
        QCOMPARE(clickSpy.count(), click);
        QCOMPARE(closingSpy.count(), 0);
    }

    void onlyTheLeftButtonClicks_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("button");
        for (const char *control : {"imgClose", "imgBackground", "lblMessage", "frmPopUpMessage"}) {
            QTest::addRow("%s right", control) << control << int(Qt::RightButton);
            QTest::addRow("%s middle", control) << control << int(Qt::MiddleButton);
        }
    }

    void onlyTheLeftButtonClicks()
    {
        QFETCH(QString, control);
        QFETCH(int, button);
        FakeDesktop desktop;
        frmPopUpMessage form;
        form.setMessage(QStringLiteral("Body"));
        form.setOuterGeometryTwips(0, 0, 3500, 1900);
        form.ResizeControls(form.clientHeightTwips(), form.clientWidthTwips());
        QSignalSpy gracefulSpy(&form, &frmPopUpMessage::CloseGraceFully);
        QSignalSpy clickSpy(&form, &frmPopUpMessage::Click);
        QSignalSpy closingSpy(&form, &frmPopUpMessage::Closing);
        // The form's own objectName, "frmPopUpMessage", picks the window itself instead of a
        // child.
        QWidget *target = control == form.objectName() ? &form : form.findChild<QWidget *>(control);
        // The window's own surface is its one-pixel frame.
        const QPoint at = target == &form ? QPoint(0, 0) : QPoint(2, 2);
        QTest::mouseClick(target, Qt::MouseButton(button), {}, at);
        QTest::mouseDClick(target, Qt::MouseButton(button), {}, at);
        // Right and middle buttons, single or double clicks, emit none of the three signals.
        QCOMPARE(gracefulSpy.count() + clickSpy.count() + closingSpy.count(), 0);
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        // One left click emits exactly one of them.
        QCOMPARE(gracefulSpy.count() + clickSpy.count() + closingSpy.count(), 1);
    }

    void longTextsAreShortenedAndReadWholeElsewhere()
    {
        FakeDesktop desktop;
        frmPopUpMessage form;
        const QString caption = QStringLiteral("A heading much too long to stand before the close button");
        const QString channel = QStringLiteral("Channel: Das Erste HD (Regional: Westdeutscher Rundfunk Köln)");
        form.setCaption(caption);
        form.setMessage(channel + QStringLiteral("\r\nStarts: 21:30\r\nDuration: 00:30"));
        form.setLogo(QPixmap(37, 30));
        form.setOuterGeometryTwips(0, 0, 3500, 1900);
        form.ResizeControls(form.clientHeightTwips(), form.clientWidthTwips());
        // Lets the tooltip show even though the window never becomes active.
        QVERIFY(form.testAttribute(Qt::WA_AlwaysShowToolTips));

        const auto *heading = form.findChild<QLabel *>(QStringLiteral("lblCaption"));
        const auto *body = form.findChild<QLabel *>(QStringLiteral("lblMessage"));
        const auto *close = form.findChild<QLabel *>(QStringLiteral("imgClose"));
        const auto *border = form.findChild<QWidget *>(QStringLiteral("shpBorder"));
        // An overlong heading is shortened with U+2026 and ends before the close button.
        QVERIFY(heading->text().endsWith(QChar(0x2026)));
        QVERIFY(heading->geometry().right() < close->x());
        const QStringList lines = body->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith(QStringLiteral("Channel: Das Erste")) && lines[0].endsWith(QChar(0x2026)));
        // Lines that fit are kept as they are, and the body stays inside its rectangle.
        QCOMPARE(lines.mid(1), (QStringList{"Starts: 21:30", "Duration: 00:30"}));
        QVERIFY(border->geometry().contains(body->geometry()));

        const QString whole = caption + QStringLiteral("\n") + channel + QStringLiteral("\nStarts: 21:30\nDuration: 00:30");
        // The tooltip holds the whole caption and message, joined by "\n"; the accessible name and
        // description also keep the full text.
        QCOMPARE(form.findChild<QWidget *>(QStringLiteral("picHolder"))->toolTip(), whole);
        QCOMPARE(form.accessibleName(), caption);
        QCOMPARE(form.accessibleDescription(), channel + QStringLiteral("\nStarts: 21:30\nDuration: 00:30"));

        // Text that fits is neither shortened nor repeated in a tooltip.
        frmPopUpMessage fits;
        fits.setCaption(QStringLiteral("News"));
        fits.setMessage(QStringLiteral("Channel: 7"));
        fits.setOuterGeometryTwips(0, 0, 3500, 1900);
        fits.ResizeControls(fits.clientHeightTwips(), fits.clientWidthTwips());
        QCOMPARE(fits.findChild<QLabel *>(QStringLiteral("lblCaption"))->text(), QStringLiteral("News"));
        QCOMPARE(fits.findChild<QLabel *>(QStringLiteral("lblMessage"))->text(), QStringLiteral("Channel: 7"));
        QVERIFY(fits.findChild<QWidget *>(QStringLiteral("picHolder"))->toolTip().isEmpty());
    }
};

QTEST_MAIN(tst_frmPopUpMessage)
#include "tst_frmPopUpMessage.moc"
