// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Weighs one way of playing the clips (bench/sound/player_options.h) on a
// sound server of its own, as players run it:
//   options_bench CONFIGURATION OPTION [trials=N] [quiet=N] [block=MS]
// CONFIGURATION is pulse, pulse48k or pipewire (tests/support/sound_server.sh);
// `options_bench list` names the options. trials (20) clicks after a short
// silence, quiet (a sixth of them, at least 3) after 10 s; the monitor is
// read in blocks of block ms (as the tests read it unless given). It measures
// - how long play() takes to return;
// - play() to the first sample mixed, after 0.3-0.5 s and after 10 s of
//   silence: the arrival of the monitor's block that holds it, less the
//   time of the samples after it in that block;
// - whether a click cuts the laugh playing: how long after play() the
//   laugh is last heard, and whether it is heard again after the click;
// - the context switches, in 10 s of silence, of every thread the option
//   adds to the program (the bench's own recorder and main thread left out).
// The last line is one row of the table in bench/sound/RESULTS.md.
#include "bench/sound/bench_measures.h"
#include "bench/sound/player_options.h"
#include "tests/support/monitor_recorder.h"
#include "tests/support/recording_analysis.h"
#include "tests/support/sound_server.h"
#include "tools/clip_synthesis.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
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
    if (argc < 3) {
        std::printf("options_bench CONFIGURATION OPTION [trials=N]; the options:\n");
        for (const auto& name : playerOptionNames())
            std::printf("  %-24s %s\n", name.c_str(), describeOption(name).c_str());
        return argc > 1 && std::string(argv[1]) == "list" ? 0 : 2;
    }
    const std::string configurationName = argv[1], optionName = argv[2];
    const int trials = argument(argc, argv, "trials", 20);
    const int quietTrials = argument(argc, argv, "quiet", std::max(3, trials / 6));
    const auto configuration = configurationNamed(configurationName);
    SoundServer server(configuration);
    if (!server.running()) {
        std::printf("%s\n", server.diagnosis().c_str());
        return 1;
    }
    server.joinSession();
    // As the tests record: small blocks, larger ones from pipewire-pulse.
    const std::chrono::milliseconds block(
        argument(argc, argv, "block", configuration == ServerConfiguration::PipeWire ? 40 : 10));
    MonitorRecorder recorder(server.monitorName, {44100, 1}, block);
    if (!recorder.recording() || !recorder.recordFor(300ms)) {
        std::printf("cannot record: %s\n", recorder.problem().c_str());
        return 1;
    }
    std::printf("== %s, %s: %s\n", nameOf(configuration).c_str(), optionName.c_str(),
                describeOption(optionName).c_str());

    std::set<std::string> benchThreads;
    for (const auto& [thread, count] : switchesByThread())
        benchThreads.insert(thread);
    auto player = makeOptionPlayer(optionName, clipFolder);
    if (!player) {
        std::printf("the option does not start here\n");
        std::printf("row | %s | %s | does not start |\n", optionName.c_str(),
                    configurationName.c_str());
        return 1;
    }
    recorder.recordFor(500ms); // connected, the clips cached
    player->play(Cue::Click);  // a first sound, as the splash is
    recorder.recordFor(1500ms);

    // play() return time.
    Summary returns{};
    {
        std::vector<double> times;
        const Cue cues[] = {Cue::Click, Cue::Haha, Cue::Logo, Cue::Applause};
        for (int i = 0; i < 2000; ++i) {
            const auto start = SteadyClock::now();
            player->play(cues[i % 4]);
            times.push_back(millisecondsIn(SteadyClock::now() - start));
            std::this_thread::sleep_for(i % 10 == 9 ? 20ms : 200us);
        }
        returns = summarise(times);
        std::printf("play() returns, ms (median / 99th percentile / max of 2000): "
                    "%.4f / %.4f / %.4f\n",
                    returns.median, returns.p99, returns.max);
        player->play(Cue::Click);
        recorder.recordFor(3000ms);
    }

    // play() to the first sample mixed.
    const PcmClip click = clipNamed("click.wav");
    int unheard = 0;
    const auto onsetAfter = [&](std::chrono::milliseconds silence, std::vector<double>& into) {
        if (const auto delay = firstSampleAfter(recorder, *player, Cue::Click, silence))
            into.push_back(*delay);
        else
            ++unheard;
    };
    std::vector<double> afterShort, afterLong;
    for (int i = 0; i < trials; ++i)
        onsetAfter(std::chrono::milliseconds(300 + i % 7 * 37), afterShort);
    for (int i = 0; i < quietTrials; ++i)
        onsetAfter(10s, afterLong);
    std::string onsets[2];
    int which = 0;
    for (const auto& [what, values] :
         {std::pair{"after 0.3-0.5 s of silence", &afterShort}, std::pair{"after 10 s of silence", &afterLong}}) {
        auto& cell = onsets[which++];
        if (values->empty()) {
            cell = "none heard";
            continue;
        }
        const auto s = summarise(*values);
        std::printf("play() to the first sample mixed, %s, ms (median / 90th percentile / max "
                    "of %zu): %.1f / %.1f / %.1f\n",
                    what, values->size(), s.median, s.p90, s.max);
        char text[64];
        std::snprintf(text, sizeof text, "%.0f / %.0f", s.median, s.p90);
        cell = text;
    }
    if (unheard > 0)
        std::printf("  clicks not heard whole: %d\n", unheard);

    // A click while the laugh plays: the laugh should stop at once.
    int cutCleanly = 0, cuts = 0;
    std::vector<double> laughHeardUntil;
    const PcmClip laugh = clipNamed("haha.wav");
    for (int i = 0; i < 8; ++i) {
        recorder.recordFor(400ms);
        player->play(Cue::Haha);
        recorder.recordFor(400ms);
        const std::size_t before = recorder.size();
        const auto asked = SteadyClock::now();
        player->play(Cue::Click);
        recorder.recordFor(1500ms);
        const auto recording = recorder.samples();
        const auto hearing = findHearing(recording, click, before);
        ++cuts;
        if (!hearing)
            continue;
        // The laugh's last sample before the click, and nothing after it.
        std::size_t last = hearing->start;
        while (last > before && std::abs(recording[last - 1]) < 64)
            --last;
        if (last > before)
            laughHeardUntil.push_back(millisecondsIn(recorder.mixedAt(last - 1) - asked));
        else
            laughHeardUntil.push_back(0);
        if (hearing->whole(click) &&
            silentBetween(recording, hearing->end() + 441 * 2, recording.size()))
            ++cutCleanly;
    }
    const auto until = laughHeardUntil.empty() ? Summary{} : summarise(laughHeardUntil);
    std::printf("a click while the laugh plays: heard whole and the laugh gone after it in %d of "
                "%d; the laugh last heard %.1f ms after play() (median)\n",
                cutCleanly, cuts, until.median);

    // Wake-ups while nothing plays, of the option's threads only.
    recorder.recordFor(3s);
    const auto before = switchesByThread();
    std::this_thread::sleep_for(10s);
    const auto after = switchesByThread();
    long wakeups = 0;
    int threads = 0;
    std::printf("context switches in 10 s of silence, by thread of the option:");
    for (const auto& [thread, count] : after) {
        if (benchThreads.count(thread))
            continue;
        const auto was = before.find(thread);
        const long woke = count - (was == before.end() ? 0 : was->second);
        std::printf(" [%s] %ld", thread.c_str(), woke);
        wakeups += woke;
        ++threads;
    }
    std::printf("\n");
    std::printf("row | %s | %s, %lld ms blocks | %.4f / %.3f | %s | %s | %ld (%d threads) | %d "
                "of %d, laugh gone %.0f ms after play() |\n",
                optionName.c_str(), configurationName.c_str(),
                static_cast<long long>(block.count()), returns.median, returns.p99,
                onsets[0].c_str(), onsets[1].c_str(), wakeups, threads, cutCleanly, cuts,
                until.median);
    return 0;
}
