#include "window/sound/sound_player.h"

#include "window/sound/clip_player.h"
#include "window/sound/pulse_output.h"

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

void reportOnStandardError(const std::string& line)
{
    std::fputs(("bingo: " + line + "\n").c_str(), stderr);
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
    return std::make_unique<ClipPlayer>(dataFolder, std::make_unique<PulseOutput>(),
                                        reportOnStandardError);
}

} // namespace bingo
