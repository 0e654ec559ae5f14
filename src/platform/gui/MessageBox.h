// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QWidget;

// Message boxes go through here so that tests can answer them instead of a user. When a box
// closes, the window it was shown over, if it was shown before, is made active again; the
// caller puts the keyboard on the field the message was about.
namespace MessageBox {

enum class Kind { Warning, Critical, Question };
enum class Answer { Ok, Yes, No };

// A warning with an OK button and the exclamation icon.
void warning(QWidget *parent, const QString &title, const QString &text);
// An error that stops what was asked for.
void critical(QWidget *parent, const QString &title, const QString &text);
// A Yes/No question without an icon, Yes the default; true on Yes.
bool question(QWidget *parent, const QString &title, const QString &text);

// Tests install a handler that sees every box and gives its answer; an empty handler goes back
// to real dialogs.
using Handler = std::function<Answer(Kind kind, const QString &title, const QString &text)>;
void setHandler(Handler handler);

} // namespace MessageBox
