// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/SettingsStore.h"

#include "platform/core/PrivateFiles.h"

#include <QFile>
#include <QList>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QByteArray kSection = "Settings";

// The file's lines without their '\n'; a '\r' before it stays part of the line.
struct Lines
{
    QList<QByteArray> lines;
    bool endsWithNewline = true;
};

std::optional<Lines> readLines(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return Lines{};
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    Lines result;
    if (bytes.isEmpty())
        return result;
    result.lines = bytes.split('\n');
    result.endsWithNewline = bytes.endsWith('\n');
    if (result.endsWithNewline)
        result.lines.removeLast();
    return result;
}

QByteArray withoutReturn(const QByteArray &line)
{
    return line.endsWith('\r') ? line.chopped(1) : line;
}

// The section a header line opens, or nullopt for any other line.
std::optional<QByteArray> sectionOf(const QByteArray &line)
{
    const QByteArray trimmed = line.trimmed();
    if (trimmed.startsWith('[') && trimmed.endsWith(']'))
        return trimmed.mid(1, trimmed.size() - 2).trimmed();
    return std::nullopt;
}

bool isKeyLine(const QByteArray &line, const QByteArray &key)
{
    const qsizetype equals = line.indexOf('=');
    return equals > 0 && line.left(equals).trimmed() == key;
}

// [first, end) of the lines of each [Settings] section in the file's order; empty when it has none.
using Section = std::pair<qsizetype, qsizetype>;
QList<Section> settingsSections(const QList<QByteArray> &lines)
{
    QList<Section> sections;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (sectionOf(lines.at(i)) != kSection)
            continue;
        qsizetype end = i + 1;
        while (end < lines.size() && !sectionOf(lines.at(end)))
            ++end;
        sections.append({i + 1, end});
        i = end - 1;
    }
    return sections;
}

// The index of the setting's line, or -1. A section given twice reads as one, as INI readers
// take it: of several lines for the setting, the last counts.
qsizetype keyLine(const QList<QByteArray> &lines, const QList<Section> &sections, const QByteArray &key)
{
    for (auto section = sections.crbegin(); section != sections.crend(); ++section) {
        for (qsizetype i = section->second - 1; i >= section->first; --i) {
            if (isKeyLine(lines.at(i), key))
                return i;
        }
    }
    return -1;
}

} // namespace

QString SettingsStore::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Showbell/Showbell.conf");
}

std::optional<QString> SettingsStore::literalValue(const QString &key)
{
    const std::optional<Lines> file = readLines(filePath());
    if (!file)
        return std::nullopt;
    const qsizetype index = keyLine(file->lines, settingsSections(file->lines), key.toUtf8());
    if (index < 0)
        return std::nullopt;
    const QByteArray line = withoutReturn(file->lines.at(index));
    return QString::fromUtf8(line.mid(line.indexOf('=') + 1));
}

QString SettingsStore::value(const QString &key, const QString &fallback)
{
    const std::optional<QString> literal = literalValue(key);
    return literal ? literal->trimmed() : fallback;
}

QStringList SettingsStore::readings(const QString &key, const QString &fallback)
{
    QStringList result{literalValue(key).value_or(fallback)};
    const QString earlier = QSettings(filePath(), QSettings::IniFormat)
                                .value(QStringLiteral("Settings/") + key, fallback)
                                .toString();
    if (!result.contains(earlier))
        result << earlier;
    return result;
}

bool SettingsStore::setValue(const QString &key, const QString &text)
{
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return false;
    const QString path = filePath();
    std::optional<Lines> file = readLines(path);
    if (!file)
        return false;
    const QByteArray keyBytes = key.toUtf8();
    const QByteArray newLine = keyBytes + '=' + text.toUtf8();
    QList<QByteArray> &lines = file->lines;
    const bool crlf = !lines.isEmpty() && lines.first().endsWith('\r');
    const QByteArray ending = crlf ? QByteArray("\r") : QByteArray();

    const QList<Section> sections = settingsSections(lines);
    if (!sections.isEmpty()) {
        const Section &section = sections.first();
        const qsizetype index = keyLine(lines, sections, keyBytes);
        if (index >= 0) {
            if (withoutReturn(lines.at(index)) == newLine)
                return true; // stored already: the file is not rewritten
            lines[index] = newLine + (lines.at(index).endsWith('\r') ? QByteArray("\r") : QByteArray());
        } else {
            // After the section's last line that is not blank.
            qsizetype at = section.second;
            while (at > section.first && withoutReturn(lines.at(at - 1)).trimmed().isEmpty())
                --at;
            lines.insert(at, newLine + ending);
        }
    } else {
        if (!lines.isEmpty())
            lines << ending;
        lines << QByteArray("[") + kSection + ']' + ending << newLine + ending;
        file->endsWithNewline = true;
    }
    QByteArray bytes = lines.join('\n');
    if (file->endsWithNewline)
        bytes += '\n';
    // It may hold the database key: for its owner only, whatever mode it was given.
    return PrivateFiles::writeFile(path, bytes, PrivateFiles::Access::OwnerOnly);
}
