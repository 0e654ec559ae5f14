// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MessageBoxRecorder.h"

MessageBoxRecorder::MessageBoxRecorder(MessageBox::Answer answer)
    : m_answer(answer)
{
    // Each box is recorded and answered with the current answer, so setAnswer affects later boxes.
    MessageBox::setHandler([this](MessageBox::Kind kind, const QString &title, const QString &text) {
        m_shown.append({kind, title, text});
        return m_answer;
    });
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    // An empty handler replaces the lambda, which captures this.
    MessageBox::setHandler({});
}
