// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/DesktopEntryText.h"

namespace {
// These are the separators between Exec arguments: space, tab and newline. CR is not one.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}
} // namespace

QString DesktopEntryText::escapeString(const QString &text)
{
    QString out;
    // A little extra room covers a few escapes without reallocating.
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char(' ') && i == 0)
            out += QLatin1String("\\s"); // readers trim blanks after '='
        else
            out += c;
    }
    return out;
}

QString DesktopEntryText::unescapeString(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '\\': out += QLatin1Char('\\'); break;
        // For example, \" and \$ pass through with their backslash intact for splitArguments() to
        // read.
        default: // not a string escape: leave it for the Exec quoting rules
            out += c;
            out += next;
        }
    }
    return out;
}

QString DesktopEntryText::quoteArgument(const QString &argument)
{
    // The argument is always wrapped in quotes, so splitArguments() reads it back as exactly one
    // argument. For example, 50% "off" becomes "50%% \"off\"".
    QString out = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        // Doubling keeps the text from being read as a field code like %f. splitArguments() turns
        // "%%" back into "%".
        if (c == QLatin1Char('%'))
            out += QLatin1Char('%');
        out += c;
    }
    out += QLatin1Char('"');
    return out;
}

std::optional<QStringList> DesktopEntryText::splitArguments(const QString &exec)
{
    QStringList arguments;
    qsizetype i = 0;
    // Each pass skips blanks and reads one argument. Reaching the end returns the list, which is
    // empty for a blank line.
    while (true) {
        while (i < exec.size() && isBlank(exec.at(i)))
            ++i;
        if (i == exec.size())
            return arguments;
        QString argument;
        bool quoted = false;
        // Quoted and unquoted runs join into one argument: a"b c"d gives ab cd.
        for (; i < exec.size(); ++i) {
            const QChar c = exec.at(i);
            if (quoted) {
                if (c == QLatin1Char('"')) {
                    quoted = false;
                    continue;
                }
                // Inside quotes a backslash takes the next character literally. A backslash that
                // is the last character is kept.
                if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
                    argument += exec.at(++i);
                    continue;
                }
            } else if (c == QLatin1Char('"')) {
                quoted = true;
                continue;
            } else if (isBlank(c)) {
                break;
            }
            // "%%" becomes a single "%" both in and out of quotes. A lone % such as %u is kept
            // unchanged.
            if (c == QLatin1Char('%') && i + 1 < exec.size() && exec.at(i + 1) == QLatin1Char('%'))
                ++i;
            argument += c;
        }
        // The text ended inside quotes.
        if (quoted)
            return std::nullopt;
        arguments << argument;
    }
}
