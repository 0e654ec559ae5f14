// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/MessageBox.h"

#include <QMessageBox>

namespace {
MessageBox::Handler &handler()
{
    // Empty until a test installs one, so ask() shows real dialogs by default.
    static MessageBox::Handler instance;
    return instance;
}

MessageBox::Answer show(QWidget *parent, MessageBox::Kind kind, const QString &title, const QString &text)
{
    switch (kind) {
    case MessageBox::Kind::Warning:
        QMessageBox::warning(parent, title, text);
        return MessageBox::Answer::Ok;
    case MessageBox::Kind::Critical:
        QMessageBox::critical(parent, title, text);
        return MessageBox::Answer::Ok;
    // Yes is the default button, so pressing Enter answers Yes.
    case MessageBox::Kind::Question: {
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, parent);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? MessageBox::Answer::Yes : MessageBox::Answer::No;
    }
    }
    // Reached only for a value outside the enum, which gets the same answer as a plain message.
    return MessageBox::Answer::Ok;
}

MessageBox::Answer ask(QWidget *parent, MessageBox::Kind kind, const QString &title, const QString &text)
{
    // An installed handler answers in place of the dialog, and no window is raised afterwards.
    if (handler())
        return handler()(kind, title, text);
    // The window the message was about is where the user goes on once it is closed; the window
    // manager may have handed the focus elsewhere when the box went away.
    QWidget *window = parent ? parent->window() : nullptr;
    // Checked before the box is shown, so a window that was hidden or minimised stays that way.
    const bool wasShown = window && window->isVisible() && !window->isMinimized();
    const MessageBox::Answer answer = show(parent, kind, title, text);
    // Checked again afterwards, because the window may have been closed while the box was open.
    if (wasShown && window->isVisible()) {
        window->raise();
        window->activateWindow();
    }
    return answer;
}
} // namespace

void MessageBox::warning(QWidget *parent, const QString &title, const QString &text)
{
    ask(parent, Kind::Warning, title, text);
}

void MessageBox::critical(QWidget *parent, const QString &title, const QString &text)
{
    ask(parent, Kind::Critical, title, text);
}

bool MessageBox::question(QWidget *parent, const QString &title, const QString &text)
{
    // Any answer other than Yes, including one a test handler gives, counts as No.
    return ask(parent, Kind::Question, title, text) == Answer::Yes;
}

void MessageBox::setHandler(Handler newHandler)
{
    // Assigning an empty handler switches back to real dialogs.
    handler() = std::move(newHandler);
}
