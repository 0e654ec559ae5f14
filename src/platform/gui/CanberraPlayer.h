// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>
#include <thread>

// Plays sound files through libcanberra on a thread of its own, so that neither a playing sound
// nor a slow or frozen sound server ever holds up the caller. One sound at a time: each play
// cuts off the one before. A file that cannot be played (missing, unreadable, not a sound)
// gives the freedesktop theme's "bell" instead; with no sound server there is silence, and
// the next play tries to reach the server again.
class CanberraPlayer
{
public:
    CanberraPlayer();
    ~CanberraPlayer();
    CanberraPlayer(const CanberraPlayer &) = delete;
    CanberraPlayer &operator=(const CanberraPlayer &) = delete;

    // Returns at once. Requests that pile up while the thread is busy collapse into the latest,
    // which would have cut the others off anyway.
    void play(const QString &path);

    // The player shared by the whole program.
    static CanberraPlayer &instance();

    // What the caller and the player's thread share; defined in the source file.
    struct State;

private:
    std::shared_ptr<State> m_state;
    std::thread m_thread;
};
