// SPDX-License-Identifier: GPL-3.0-or-later
#include "alerts/modSound.h"

#include "platform/core/MediaFolder.h"
#include "platform/gui/Desktop.h"

void modSound::PlayWavFile(const QString &name)
{
    // The bare name is resolved against the media folder before the desktop plays it.
    Desktop::current().playSound(MediaFolder::filePath(name));
}
