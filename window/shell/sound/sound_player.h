// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/shell/sound/canberra_player.h"

#include <filesystem>
#include <memory>

namespace bingo {

// The folder the game's own data (its sound clips) is read from: the
// installed data folder, else the folder the executable stands in. Never the
// current directory.
std::filesystem::path programDataFolder();

// The program's one sound player, over the clips of dataFolder: it loads
// the sound library, and the clip of every cue is cached once the sound
// server answers. It rings the desktop's bell too. It returns at once and
// never waits on the sound device. The sound libraries are left as they
// come, environment and all (docs/sound.md says what they keep on disk).
std::unique_ptr<CanberraPlayer> makeSoundPlayer(const std::filesystem::path& dataFolder);

} // namespace bingo
