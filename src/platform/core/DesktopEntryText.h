// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Text rules of desktop entry files: escaped string values and the quoting of Exec arguments.
namespace DesktopEntryText {

// A string value as written after "Key=": backslash, newline, tab and CR escaped, a leading
// blank as "\s".
QString escapeString(const QString &text);
QString unescapeString(const QString &value);

// One Exec argument, always quoted: ", `, $ and \ get a backslash, % is doubled. The result
// still has to go through escapeString() to become the Exec value.
QString quoteArgument(const QString &argument);

// The arguments of an already string-unescaped Exec line, with quoting undone and "%%" turned
// back into "%"; nullopt when a quote is left open.
std::optional<QStringList> splitArguments(const QString &exec);

} // namespace DesktopEntryText
