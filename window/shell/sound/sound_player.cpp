// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/sound/sound_player.h"

#include "window/shell/sound/canberra_player.h"

#include <cstdio>
#include <cstdlib>

namespace bingo {

namespace {

// A normal run prints nothing; BINGO_DEBUG_SOUND=1 asks for a line on
// standard error about every sound that is not played.
SoundReport diagnosticsIfAsked()
{
    const char* asked = std::getenv("BINGO_DEBUG_SOUND");
    if (!asked || std::string(asked) != "1")
        return {};
    return [](const std::string& line) { std::fputs(("bingo: sound: " + line + "\n").c_str(), stderr); };
}

} // namespace

std::filesystem::path programDataFolder()
{
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    const auto folder = executable.parent_path();
    const auto installed = (folder / BINGO_INSTALLED_DATA_FROM_BINARY).lexically_normal();
    return std::filesystem::is_directory(installed, error) ? installed : folder;
}

std::unique_ptr<CanberraPlayer> makeSoundPlayer(const std::filesystem::path& dataFolder)
{
    std::vector<std::string> clips;
    for (const CueClip& cue : cueClips)
        clips.emplace_back(cue.clip);
    return std::make_unique<CanberraPlayer>(dataFolder, std::move(clips), diagnosticsIfAsked());
}

} // namespace bingo
