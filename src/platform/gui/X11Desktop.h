// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/gui/Desktop.h"

// The desktop of an X11 session (XWayland included): the primary screen, EWMH window hints,
// the session bus's notification server and screen savers, and libcanberra for sound.
class X11Desktop : public Desktop
{
public:
    QRect workArea() const override;
    QPoint cursorPos() const override;
    double twipsPerPixelX() const override;
    double twipsPerPixelY() const override;
    double pixelRatio() const override;

    bool windowOpacitySupported() const override;
    void setWindowOpacity(QWidget *window, double opacity) override;
    void setSkipTaskbar(QWidget *window, bool skip) override;
    void startWindowMove(QWidget *window, const QPoint &globalPos, Qt::MouseButton button) override;

    Notifier &notifier() override;
    ScreenSaver &screenSaver() override;
    void playSound(const QString &path) override;
};
