// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/PrintableTextValidator.h"

namespace {

bool isControl(QChar c)
{
    // Tabs, escapes and line breaks fall under Other_Control; the Unicode line and paragraph
    // separators have categories of their own.
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph;
}

} // namespace

QValidator::State PrintableTextValidator::validate(QString &input, int &pos) const
{
    // The cursor stays behind the same character it followed.
    int removedBeforeCursor = 0;
    for (qsizetype i = 0; i < input.size() && i < pos; ++i) {
        if (isControl(input.at(i)))
            ++removedBeforeCursor;
    }
    fixup(input);
    // Example: "ab\tc" with the cursor at 4 has one control character before the cursor, so the
    // cursor moves to 3 and still follows "c".
    pos -= removedBeforeCursor;
    return Acceptable;
}

void PrintableTextValidator::fixup(QString &input) const
{
    input.removeIf(isControl);
}
