// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The one folder sounds come from: $SHOWBELL_MEDIA_DIR when set, else the freedesktop sound
// theme's stereo folder.
namespace MediaFolder {

QString path();
// Every file in the folder (name and extension, no folder), sorted; empty if the folder is missing.
QStringList fileNames();
// The full path of a name as given, unchanged (no trimming, no check that it exists).
QString filePath(const QString &name);

} // namespace MediaFolder
