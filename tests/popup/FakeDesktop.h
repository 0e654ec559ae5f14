// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/gui/Desktop.h"
#include "platform/core/TickSource.h"

// A 1024 x 738 pixel work area at 15 twips per pixel (or what the test sets: a font scale makes
// it a fraction) with a cursor the test moves; installs itself while it lives.
class FakeDesktop : public Desktop
{
public:
    FakeDesktop() { Desktop::setCurrent(this); }
    ~FakeDesktop() override { Desktop::setCurrent(nullptr); }

    QRect workArea() const override { return area; }
    QPoint cursorPos() const override { return cursor; }
    double twipsPerPixelX() const override { return twipsPerPixel; }
    double twipsPerPixelY() const override { return twipsPerPixel; }
    bool windowOpacitySupported() const override { return true; }

    QRect area{0, 0, 1024, 738};
    QPoint cursor{-500, -500};
    double twipsPerPixel = 15.0;
};

// Milliseconds the test steps by hand; installs itself while it lives.
class FakeTicks : public TickSource
{
public:
    FakeTicks() { TickSource::setCurrent(this); }
    ~FakeTicks() override { TickSource::setCurrent(nullptr); }

    qint64 elapsedMs() const override { return now; }

    qint64 now = 1000;
};
