// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace modSound {

// Plays the named file of the media folder in the background; the next call cuts it off.
// A name that does not lead to a playable sound plays the desktop's default event sound.
// Never blocks and reports nothing.
void PlayWavFile(const QString &name);

} // namespace modSound
