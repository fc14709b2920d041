// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/sound/bench_measures.h"

#include "tests/support/recording_analysis.h"
#include "tools/clip_synthesis.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace bingo::bench {

// Takes a copy, so the caller's order is kept. The values must not be empty, as size() - 1 would
// wrap round; callers test for that first.
Summary summarise(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const auto at = [&](double share) {
        // Picks the nearest rank without interpolating. For 20 values the median is index 10 (9.5
        // + 0.5), p90 index 17 (17.6 cut) and p99 index 19, the same as the maximum.
        return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5)];
    };
    return {at(0.5), at(0.9), at(0.99), values.back()};
}

double millisecondsIn(std::chrono::steady_clock::duration span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

std::map<std::string, long> switchesByThread()
{
    std::map<std::string, long> switches;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream status(task.path() / "status");
        std::string line, name;
        long count = 0;
        // The match on ctxt_switches takes in both the voluntary and the nonvoluntary line, and
        // count adds them up.
        while (std::getline(status, line)) {
            if (line.rfind("Name:", 0) == 0)
                name = line.substr(line.find_first_not_of(" \t", 5));
            else if (line.find("ctxt_switches:") != std::string::npos)
                count += std::atol(line.substr(line.find(':') + 1).c_str());
        }
        // The thread id in the key keeps threads of the same name apart.
        switches[task.path().filename().string() + " " + name] = count;
    }
    return switches;
}

testing::ServerConfiguration configurationNamed(const std::string& name)
{
    if (name == "pulse48k")
        return testing::ServerConfiguration::PulseAudioAt48kHz;
    if (name == "pipewire")
        return testing::ServerConfiguration::PipeWire;
    // Any other name, not just pulse, ends here.
    return testing::ServerConfiguration::PulseAudio;
}

int argument(int argc, char** argv, const std::string& name, int fallback)
{
    // The first match wins. The = is part of the prefix, so a longer name does not match, and a
    // value that is not a number gives 0, not the fallback.
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind(name + "=", 0) == 0)
            return std::atoi(argv[i] + name.size() + 1);
    return fallback;
}

PcmClip clipNamed(const std::string& name)
{
    for (auto& named : gameClips())
        if (named.name == name)
            return named.clip;
    // An unknown name gives an empty clip, not an error.
    return {};
}

std::optional<double> firstSampleAfter(testing::MonitorRecorder& recorder, SoundPlayer& player,
                                       Cue cue, std::chrono::milliseconds silence)
{
    using namespace std::chrono_literals;
    const PcmClip clip = clipNamed(clipName(cue));
    recorder.recordFor(silence);
    // Marks where the silence ends, so the searches below skip whatever was recorded earlier.
    const std::size_t before = recorder.size();
    // Read just before play(), so the time play() itself takes is part of the result.
    const auto asked = std::chrono::steady_clock::now();
    player.play(cue);
    recorder.recordFor(400ms);
    const auto recording = recorder.samples();
    const auto hearing = testing::findHearing(recording, clip, before);
    const auto onset = testing::firstSoundAfter(recording, before);
    if (!hearing || !onset || !hearing->whole(clip))
        return std::nullopt;
    return millisecondsIn(recorder.mixedAt(*onset) - asked);
}

} // namespace bingo::bench
