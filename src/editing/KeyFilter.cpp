// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/KeyFilter.h"

#include <QKeyEvent>

namespace {
constexpr int backspace = 8;
}

KeyFilter::KeyFilter(Allowed allowed, QObject *parent)
    : QObject(parent)
    , m_allowed(std::move(allowed))
{
}

bool KeyFilter::showNameKey(int code)
{
    return code == backspace || code == 32 || code == 33 || (code >= 35 && code <= 37)
        || code == 40 || code == 41 || (code >= 47 && code <= 93) || (code >= 97 && code <= 126);
}

bool KeyFilter::digitKey(int code)
{
    return code == backspace || (code >= '0' && code <= '9');
}

bool KeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    // Control characters (Tab, Enter, Esc, Delete, ...) never insert text: they move focus, edit
    // or act on the panel, so they pass whatever the predicate says.
    for (const QChar c : key->text()) {
        const bool control = c.unicode() < 32 || c.unicode() == 127;
        if (!control && !m_allowed(c.unicode()))
            return true;
    }
    return false;
}
