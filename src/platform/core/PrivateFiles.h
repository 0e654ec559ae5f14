// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Showbell's files hold the reminders and may hold the database key, so what it creates is for
// its owner only: folders 0700, files 0600. Files and folders that exist keep their modes.
namespace PrivateFiles {

// From now on every file and folder this process creates is closed to group and others.
void restrictNewFiles();

// Creates the folder and any missing parent with mode 0700; true when it exists afterwards.
bool makeFolder(const QString &path);

// Replaces the file's contents at once (never half-written), making its folder as above. A new
// file gets mode 0600; an existing one keeps its mode. False when it cannot be written.
bool writeFile(const QString &path, const QByteArray &contents);

} // namespace PrivateFiles
