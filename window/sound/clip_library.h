#pragma once

#include "window/sound/pcm_clip.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace bingo {

// One line for the user about something that keeps a sound from playing.
using SoundReport = std::function<void(const std::string&)>;

// The clips of one folder, read on first use and kept. A clip that cannot
// be read is reported once and asked for again on the next play, so a file
// put in place later still plays.
class ClipLibrary {
public:
    ClipLibrary(std::filesystem::path folder, SoundReport report);

    // Null when the clip cannot be played.
    std::shared_ptr<const PcmClip> clip(const std::string& name);

private:
    std::filesystem::path folder_;
    SoundReport report_;
    std::map<std::string, std::shared_ptr<const PcmClip>> loaded_;
    std::set<std::string> reported_;
};

} // namespace bingo
