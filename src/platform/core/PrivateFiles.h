// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Showbell's files hold the reminders and may hold the database key, so what it creates is for
// its owner only: folders 0700, files 0600. Files and folders that exist keep their modes unless
// a write asks for Access::OwnerOnly.
namespace PrivateFiles {

// From now on every file and folder this process creates is closed to group and others.
void restrictNewFiles();

// Creates the folder and any missing parent with mode 0700; true when it exists afterwards.
bool makeFolder(const QString &path);

enum class Access {
    KeepMode,  // a new file gets 0600, an existing one keeps its mode
    OwnerOnly, // always 0600 afterwards (files that hold a key)
};

// Replaces the file's contents at once, making its folder as above: the text goes to a new file
// in the same folder, is flushed to the disk, and only a write known to be whole is renamed over
// the file. False when it cannot be written (a full disk too); the old file then stays as it
// was, byte for byte, and the reason is logged.
bool writeFile(const QString &path, const QByteArray &contents, Access access = Access::KeepMode);

} // namespace PrivateFiles
