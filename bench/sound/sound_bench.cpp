// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the game's sound player against a sound server of its own, as
// players run it:
//   sound_bench CONFIGURATION [trials=N]
// CONFIGURATION is pulse, pulse48k or pipewire (tests/support/sound_server.sh).
// - how long play() takes to return, each call timed on its own;
// - how long from play() until the server mixed the click's first audible
//   sample, after a short silence and after 10 s of silence: the arrival of
//   the block of the sink's monitor that holds it, less the time of the
//   samples after it in that block;
// - how often the player's threads wake while nothing plays, read from
//   /proc/self/task/*/status.
#include "bench/sound/bench_measures.h"
#include "tests/support/monitor_recorder.h"
#include "tests/support/recording_analysis.h"
#include "tests/support/sound_server.h"
#include "tools/clip_synthesis.h"
#include "window/shell/sound/sound_player.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

using namespace bingo;
using namespace bingo::bench;
using namespace bingo::testing;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

namespace {

const std::filesystem::path clipFolder = BINGO_CLIP_FOLDER;

} // namespace

int main(int argc, char** argv)
{
    const std::string configurationName = argc > 1 ? argv[1] : "pulse";
    const int trials = argument(argc, argv, "trials", 30);
    const auto configuration = configurationNamed(configurationName);
    SoundServer server(configuration);
    if (!server.running()) {
        std::printf("%s\n", server.diagnosis().c_str());
        return 1;
    }
    server.joinSession();
    // As the tests record: small blocks, larger ones from pipewire-pulse.
    MonitorRecorder recorder(server.monitorName, {44100, 1},
                             configuration == ServerConfiguration::PipeWire ? 40ms : 10ms);
    if (!recorder.recording() || !recorder.recordFor(300ms)) {
        std::printf("cannot record: %s\n", recorder.problem().c_str());
        return 1;
    }
    std::printf("== %s\n", nameOf(configuration).c_str());

    auto player = makeSoundPlayer(clipFolder);
    recorder.recordFor(500ms); // connected, the clips cached

    // play() return time.
    {
        std::vector<double> times;
        const Cue cues[] = {Cue::Click, Cue::Haha, Cue::Logo, Cue::Applause};
        for (int i = 0; i < 2000; ++i) {
            const auto start = SteadyClock::now();
            player->play(cues[i % 4]);
            times.push_back(millisecondsIn(SteadyClock::now() - start));
            std::this_thread::sleep_for(i % 10 == 9 ? 20ms : 200us);
        }
        const auto s = summarise(times);
        std::printf("play() returns, ms (median / 99th percentile / max of 2000): "
                    "%.4f / %.4f / %.4f\n",
                    s.median, s.p99, s.max);
        player->play(Cue::Click);
        recorder.recordFor(3000ms);
    }

    // play() to the first sample mixed.
    const auto onsetAfter = [&](std::chrono::milliseconds silence, std::vector<double>& into) {
        if (const auto delay = firstSampleAfter(recorder, *player, Cue::Click, silence))
            into.push_back(*delay);
        else
            std::printf("  a click was not heard whole\n");
    };
    std::vector<double> afterShort, afterLong;
    for (int i = 0; i < trials; ++i)
        onsetAfter(std::chrono::milliseconds(300 + i % 7 * 37), afterShort);
    for (int i = 0; i < std::max(3, trials / 6); ++i)
        onsetAfter(10s, afterLong);
    for (const auto& [what, values] :
         {std::pair{"after 0.3-0.5 s of silence", &afterShort}, std::pair{"after 10 s of silence", &afterLong}}) {
        if (values->empty())
            continue;
        const auto s = summarise(*values);
        std::printf("play() to the first sample mixed, %s, ms (median / 99th percentile / max "
                    "of %zu): %.1f / %.1f / %.1f\n",
                    what, values->size(), s.median, s.p99, s.max);
    }

    // Wake-ups while nothing plays (the recorder's own thread left out).
    recorder.recordFor(3s);
    const auto before = switchesByThread();
    std::this_thread::sleep_for(10s);
    const auto after = switchesByThread();
    std::printf("context switches in 10 s of silence, by thread:");
    for (const auto& [thread, count] : after) {
        const auto was = before.find(thread);
        std::printf(" [%s] %ld", thread.c_str(), count - (was == before.end() ? 0 : was->second));
    }
    std::printf("\n  (the main thread sleeps; the recorder's thread reads the monitor all along)\n");
    return 0;
}
