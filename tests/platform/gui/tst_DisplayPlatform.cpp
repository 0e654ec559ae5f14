// SPDX-License-Identifier: GPL-3.0-or-later
// Which display platform Showbell asks Qt for, from the session's environment.
#include "platform/gui/DisplayPlatform.h"

#include <QTest>

class tst_DisplayPlatform : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
};

// Each row sets DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM; an empty column means the variable
// is left unset.
void tst_DisplayPlatform::choice_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("chosen"); // QT_QPA_PLATFORM set by the user beforehand
    QTest::addColumn<QByteArray>("expected");
    // With both an X display and a Wayland display and no choice by the user, xcb is chosen.
    QTest::newRow("wayland with xwayland") << QByteArray(":0") << QByteArray("wayland-0") << QByteArray() << QByteArray("xcb");
    QTest::newRow("the user's own choice stays") << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland")
                                                 << QByteArray("wayland");
    // Without an X display there is nothing to prefer, so the variable stays unset.
    QTest::newRow("wayland without xwayland") << QByteArray() << QByteArray("wayland-0") << QByteArray() << QByteArray();
    QTest::newRow("plain X11") << QByteArray(":0") << QByteArray() << QByteArray() << QByteArray();
}

void tst_DisplayPlatform::choice()
{
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, expected);
    // Empty values are unset rather than set to an empty string, so a row's empty column means the
    // variable is absent.
    const auto set = [](const char *name, const QByteArray &value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("DISPLAY", display);
    set("WAYLAND_DISPLAY", wayland);
    set("QT_QPA_PLATFORM", chosen);
    // Reads the three variables and may set QT_QPA_PLATFORM in this process's environment.
    preferX11WhenAvailable();
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), expected);
}

// No application object is created; the test only reads and writes environment variables.
QTEST_APPLESS_MAIN(tst_DisplayPlatform)
#include "tst_DisplayPlatform.moc"
