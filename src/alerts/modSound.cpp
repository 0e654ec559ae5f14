// SPDX-License-Identifier: GPL-3.0-or-later
#include "alerts/modSound.h"

#include "platform/gui/CanberraPlayer.h"
#include "platform/core/MediaFolder.h"

void modSound::PlayWavFile(const QString &name)
{
    CanberraPlayer::instance().play(MediaFolder::filePath(name));
}
