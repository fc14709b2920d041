/*
 * Finds a clip by name in loaded_, or reads it from the folder and keeps it there once a reading
 * succeeds. No lock guards the two containers, so calls belong on one thread, as ClipPlayer's
 * worker makes them.
 */
#include "window/sound/clip_library.h"

#include "window/sound/wav_reader.h"

namespace bingo {

namespace {

// Only a plain file name is looked up, so nothing outside the folder is read.
bool isPlainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

} // namespace

ClipLibrary::ClipLibrary(std::filesystem::path folder, SoundReport report)
    : folder_(std::move(folder)), report_(std::move(report))
{
}

std::shared_ptr<const PcmClip> ClipLibrary::clip(const std::string& name)
{
    if (const auto found = loaded_.find(name); found != loaded_.end())
        return found->second;

    WavReading reading;
    // With an empty folder the path would be the bare name, looked up in the current directory.
    if (!isPlainFileName(name) || folder_.empty())
        reading.problem = "not a clip name";
    else
        reading = readWavFile(folder_ / name);
    if (!reading.ok()) {
        if (reported_.insert(name).second && report_)
            report_("sound \"" + name + "\" is not played: " + reading.problem);
        return nullptr;
    }
    auto clip = std::make_shared<const PcmClip>(std::move(reading.clip));
    loaded_.emplace(name, clip);
    return clip;
}

} // namespace bingo
