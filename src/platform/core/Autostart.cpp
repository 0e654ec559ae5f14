// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Autostart.h"

#include "platform/core/DesktopEntryText.h"
#include "platform/core/Log.h"
#include "platform/core/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {
// The two [Desktop Entry] values this file uses. exec stays nullopt when there is no Exec line,
// and command() keeps that case apart from an empty Exec value.
struct EntryFields
{
    std::optional<QString> exec;
    bool hidden = false;
};

// The keys we need from the [Desktop Entry] group; other groups and keys are ignored.
std::optional<EntryFields> readEntry(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    EntryFields fields;
    bool inMainGroup = false;
    // The whole file is read as UTF-8 and split on '\n'. trimmed() then drops a CR left at a
    // line's end.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Every group header resets the flag, so keys count only until the next header. A
            // later [Desktop Entry] header turns them on again.
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        // The split is at the first '=', so an Exec value may itself contain '='.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inMainGroup || equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        // Only string escapes are undone here, e.g. "\s" becomes a space. Exec quoting stays in
        // the value for splitArguments().
        const QString value = DesktopEntryText::unescapeString(line.mid(equals + 1).trimmed());
        // When a key is repeated, the later line overwrites the earlier one.
        if (key == QLatin1String("Exec"))
            fields.exec = value;
        else if (key == QLatin1String("Hidden"))
            fields.hidden = value == QLatin1String("true");
    }
    return fields;
}
} // namespace

QString Autostart::folder()
{
    // The path is built anew from the config location on each call.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1String("/autostart");
}

QString Autostart::filePath(const QString &name)
{
    // Rejects names that would leave the folder, hide the file or embed NUL, such as "a/b", "../x"
    // and ".x". A valid name like "showbell" gives folder() + "/showbell.desktop".
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QChar(u'\0')) || name.startsWith(QLatin1Char('.')))
        return QString();
    return folder() + QLatin1Char('/') + name + QLatin1String(".desktop");
}

std::optional<QString> Autostart::command(const QString &name)
{
    const QString path = filePath(name);
    if (path.isEmpty())
        return std::nullopt;
    const std::optional<EntryFields> fields = readEntry(path);
    // A hidden entry is how desktops switch a log-on start off: it counts as absent.
    if (!fields || fields->hidden)
        return std::nullopt;
    // An entry without Exec gives empty text rather than nullopt, so the caller still sees that
    // the entry exists.
    if (!fields->exec)
        return QString();
    const std::optional<QStringList> arguments = DesktopEntryText::splitArguments(*fields->exec);
    // A single argument comes back unquoted, e.g. Exec="/opt/my app" gives /opt/my app. Several
    // arguments or an open quote give the string-unescaped Exec text.
    if (arguments && arguments->size() == 1)
        return arguments->first();
    return *fields->exec;
}

bool Autostart::write(const QString &name, const QString &program)
{
    const QString path = filePath(name);
    // An unusable name gives no path, and nothing is written.
    if (path.isEmpty()) {
        qCWarning(lcPlatform) << "No folder for autostart entries is known (no home folder)";
        return false;
    }
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder())) {
        qCWarning(lcPlatform) << "The autostart folder" << folder() << "cannot be created";
        return false;
    }
    // The order matters: quoteArgument first, then escapeString, mirroring readEntry, which
    // unescapes strings before splitArguments undoes the quoting. For example, program a\b is
    // quoted to "a\\b" and escaped to "a\\\\b" on disk.
    const QString text = QLatin1String("[Desktop Entry]\n"
                                       "Type=Application\n"
                                       "Name=")
        + DesktopEntryText::escapeString(name) + QLatin1String("\nExec=")
        + DesktopEntryText::escapeString(DesktopEntryText::quoteArgument(program)) + QLatin1Char('\n');
    // The file is written through PrivateFiles, so an old entry is replaced whole and a new one
    // gets mode 0600.
    return PrivateFiles::writeFile(path, text.toUtf8());
}

bool Autostart::remove(const QString &name)
{
    // Goes through command(), so a missing, unreadable or hidden entry returns false, and a hidden
    // file is left in place.
    if (!command(name))
        return false;
    // filePath() cannot be empty here, because command() already resolved the same name.
    QFile file(filePath(name));
    if (!file.remove()) {
        qCWarning(lcPlatform) << "The autostart entry" << file.fileName() << "cannot be removed:" << file.errorString();
        return false;
    }
    return true;
}
