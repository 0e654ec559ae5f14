// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

// Refuses typed characters a predicate does not allow, so nothing is typed for them. Only printable
// characters are judged: editing and navigation keys, Tab, Enter, Esc and Ctrl shortcuts pass,
// and text that arrives by paste or input method is not filtered.
class KeyFilter : public QObject
{
    Q_OBJECT

public:
    using Allowed = std::function<bool(int code)>;

    KeyFilter(Allowed allowed, QObject *parent);

    // Character codes the show-name box accepts: backspace, blank, letters, digits and the marks
    // ! # $ % ( ) / : ; < = > ? @ [ \ ] { | } ~; never quotes, & * + , - . ^ _ ` or codes above 126.
    static bool showNameKey(int code);
    // Backspace and the digits only.
    static bool digitKey(int code);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Allowed m_allowed;
};
