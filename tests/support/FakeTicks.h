// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/TickSource.h"

// Milliseconds the test steps by hand; installs itself while it lives.
class FakeTicks : public TickSource
{
public:
    FakeTicks() { TickSource::setCurrent(this); }
    ~FakeTicks() override { TickSource::setCurrent(nullptr); }

    qint64 elapsedMs() const override { return now; }

    qint64 now = 1000;
};
