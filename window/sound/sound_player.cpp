#include "window/sound/sound_player.h"

#include <unistd.h>

namespace bingo {

namespace {

class SilentSoundPlayer final : public SoundPlayer {
public:
    void play(const std::string&) override {}
};

} // namespace

std::filesystem::path programDataFolder()
{
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    const auto folder = executable.parent_path();
    const auto installed = folder.parent_path() / "share" / "tarnwick-bingo";
    return std::filesystem::is_directory(installed, error) ? installed : folder;
}

std::unique_ptr<SoundPlayer> makeSoundPlayer(const std::filesystem::path&)
{
    return std::make_unique<SilentSoundPlayer>();
}

} // namespace bingo
