// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/gui/MessageBox.h"

#include <QList>
#include <QString>

// Answers every message box while it lives and remembers what was shown.
class MessageBoxRecorder
{
public:
    struct Shown
    {
        MessageBox::Kind kind;
        QString title;
        QString text;
    };

    explicit MessageBoxRecorder(MessageBox::Answer answer = MessageBox::Answer::Ok);
    ~MessageBoxRecorder();

    void setAnswer(MessageBox::Answer answer) { m_answer = answer; }
    const QList<Shown> &shown() const { return m_shown; }
    void clear() { m_shown.clear(); }

private:
    MessageBox::Answer m_answer;
    QList<Shown> m_shown;
};
