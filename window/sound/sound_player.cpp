// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/sound/sound_player.h"

#include "window/sound/canberra_player.h"

#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace bingo {

namespace {

std::filesystem::path homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return {};
}

// libpulse writes a fresh random cookie into the home folder when it finds
// none there. A cookie made up on the spot matches no server, so zeros
// serve as well, and the game writes nothing.
void keepSoundLibraryFromWritingACookie()
{
    if (std::getenv("PULSE_COOKIE"))
        return;
    const auto home = homeFolder();
    if (home.empty())
        return;
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const auto config =
        configHome && *configHome ? std::filesystem::path(configHome) : home / ".config";
    std::error_code error;
    if (std::filesystem::exists(config / "pulse" / "cookie", error) ||
        std::filesystem::exists(home / ".pulse-cookie", error))
        return;
    setenv("PULSE_COOKIE", "/dev/zero", 0);
}

// Without a runtime folder (no desktop session), libpulse makes a folder of
// its own in the home folder to look for a server in. A server would have
// made it already; with none there, only the system-wide server is asked.
void keepSoundLibraryFromMakingARuntimeFolder()
{
    if (std::getenv("XDG_RUNTIME_DIR") || std::getenv("PULSE_SERVER") ||
        std::getenv("PULSE_RUNTIME_PATH"))
        return;
    const auto home = homeFolder();
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const auto pulseConfig =
        (configHome && *configHome ? std::filesystem::path(configHome) : home / ".config") /
        "pulse";
    std::error_code error;
    for (std::filesystem::directory_iterator entry(pulseConfig, error), end;
         !error && entry != end; entry.increment(error)) {
        if (entry->path().filename().string().ends_with("-runtime"))
            return;
    }
    setenv("PULSE_SERVER", "unix:/var/run/pulse/native", 0);
}

// libcanberra keeps a cache of its sound-theme look-ups in the cache folder
// and writes it on the first look-up. The game plays its own clips by file
// name and writes no files, so the look-ups get a cache folder that cannot
// be made (a folder under /dev/null, even for root) and go uncached.
// Called before the player's worker starts, which is the only reader.
void keepSoundLibraryFromWritingItsLookupCache()
{
    setenv("XDG_CACHE_HOME", "/dev/null/tarnwick-bingo", 1);
}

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

std::unique_ptr<SoundPlayer> makeSoundPlayer(const std::filesystem::path& dataFolder)
{
    keepSoundLibraryFromWritingACookie();
    keepSoundLibraryFromMakingARuntimeFolder();
    keepSoundLibraryFromWritingItsLookupCache();
    std::vector<std::string> clips;
    for (const CueClip& cue : cueClips)
        clips.emplace_back(cue.clip);
    return std::make_unique<CanberraPlayer>(dataFolder, std::move(clips), diagnosticsIfAsked());
}

} // namespace bingo
