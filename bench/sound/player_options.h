// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The ways of playing the clips that the options bench weighs against each
// other. Each is a SoundPlayer as the game's is: play() hands the name to a
// worker thread, which makes every call to the library.

#include "window/toolkit/platform.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bingo::bench {

// The names the bench knows, in the order it reports them.
std::vector<std::string> playerOptionNames();
// What the option does, in a line.
std::string describeOption(const std::string& name);
// Nothing when the name is unknown or the library cannot start.
std::unique_ptr<SoundPlayer> makeOptionPlayer(const std::string& name,
                                              const std::filesystem::path& clipFolder);

} // namespace bingo::bench
