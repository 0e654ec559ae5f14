// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// Log-on start entries: one desktop entry per name in $XDG_CONFIG_HOME/autostart.
namespace Autostart {

QString folder();
// The entry file for a name; empty when the name cannot be a file name.
QString filePath(const QString &name);

// The command an entry starts: its one Exec argument unquoted, or the whole Exec line when it
// has several. nullopt when there is no entry (no file, unreadable, or hidden); empty text for
// an entry without an Exec line.
std::optional<QString> command(const QString &name);

// Writes (or replaces) the entry so that it starts the given program; false when it cannot.
bool write(const QString &name, const QString &program);

// Removes the entry; true only when an entry was there and is now gone.
bool remove(const QString &name);

} // namespace Autostart
