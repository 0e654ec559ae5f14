// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/TickSource.h"

#include <QElapsedTimer>

namespace {

class MonotonicTicks : public TickSource
{
public:
    // Started when built, so the count runs from the first call of current().
    MonotonicTicks() { m_timer.start(); }
    qint64 elapsedMs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

const TickSource *currentSource = nullptr;

} // namespace

const TickSource &TickSource::current()
{
    static const MonotonicTicks monotonic;
    // The replacement is not owned: the caller keeps it alive until it calls setCurrent(nullptr).
    return currentSource ? *currentSource : monotonic;
}

void TickSource::setCurrent(const TickSource *source)
{
    currentSource = source;
}
