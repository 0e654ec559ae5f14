// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>

// Keeps control characters (line breaks, tabs, escapes) out of a one-line text box, typed or
// pasted, and lets every printable character of any script in.
class PrintableTextValidator : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    // Takes the control characters out of input and accepts the rest.
    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
};
