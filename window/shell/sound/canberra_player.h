// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/platform.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bingo {

// One line about a sound that could not be played, for a diagnostic.
using SoundReport = std::function<void(const std::string&)>;

// Plays the clips of one folder through libcanberra, the desktop's event
// sound library: the sound server keeps each clip cached and plays it with
// no stream of ours; with no server, libcanberra plays through ALSA. It
// also rings the desktop's bell, the sound theme's own.
//
// libcanberra's calls wait for the server, so one worker thread of ours
// makes them all (it opens the library too); play() and ringBell() only
// hand the request over. Each clip plays under the same id, and that id is
// cancelled before the next starts, so a new sound stops the one still
// playing. A request that comes while the worker is busy replaces any other
// still waiting: it would cut that one at once. The bell does the same under an id of its own.
class CanberraPlayer final : public SoundPlayer, public BellPlayer {
public:
    // The worker caches clipsToCache in the server once it is connected.
    CanberraPlayer(std::filesystem::path folder, std::vector<std::string> clipsToCache,
                   SoundReport report);
    // Cuts the sound still playing; never waits long for a server that hangs.
    ~CanberraPlayer() override;
    CanberraPlayer(const CanberraPlayer&) = delete;
    CanberraPlayer& operator=(const CanberraPlayer&) = delete;

    void play(Cue cue) override;
    // The same for any file of the folder, by its name.
    void playClip(const std::string& clipName);
    // The freedesktop sound theme's bell ("bell-window-system"). notPlayed
    // runs on the worker when libcanberra cannot play it: no theme sound,
    // no sound system. Never once the player has ended.
    void ringBell(std::function<void()> notPlayed) override;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

} // namespace bingo
