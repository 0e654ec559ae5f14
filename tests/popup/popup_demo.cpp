// SPDX-License-Identifier: GPL-3.0-or-later
// Shows sticky popups one after another on a real desktop, for the desktop tests.
// Usage: popup_demo [count] [milliseconds between popups]
#include "popup/PopUpMessage.h"
#include "popup/PopUpMessages.h"
#include "popup/PopUpWindows.h"

#include <QApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>

namespace {

QPixmap logo()
{
    // A fixed 37 by 30 pixel pixmap starts transparent, so whatever the SVG does not cover shows
    // through.
    QPixmap pixmap(37, 30);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/popup/logo.svg"));
    QPainter painter(&pixmap);
    // The SVG from the resource is scaled to fill the whole pixmap.
    renderer.render(&painter);
    return pixmap;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Three popups by default, 800 ms apart; the arguments override these.
    const int count = args.size() > 1 ? args.at(1).toInt() : 3;
    const int gap = args.size() > 2 ? args.at(2).toInt() : 800;

    PopUpMessages manager;
    // Sticky popups stay until they are closed, and the program quits when the last one is closed.
    QObject::connect(&PopUpWindows::instance(), &PopUpWindows::lastClosed, &app, &QCoreApplication::quit);

    int shown = 0;
    QTimer next;
    next.setInterval(gap);
    // Each timeout builds a new popup numbered from 1, its message lines split by CRLF.
    QObject::connect(&next, &QTimer::timeout, &app, [&] {
        ++shown;
        auto popup = std::make_shared<PopUpMessage>();
        popup->Caption = QStringLiteral("Show %1").arg(shown);
        popup->Message = QStringLiteral("Channel: %1\r\nStarts: 21:3%1\r\nDuration: 00:30").arg(shown);
        popup->Sticky = true;
        popup->Logo = logo();
        manager.Show(popup);
        // Stops the timer once the requested number has been shown.
        if (shown == count)
            next.stop();
    });
    // The first popup appears after one interval, not at once.
    next.start();
    return app.exec();
}
