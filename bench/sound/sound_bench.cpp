// Measures the game's sound player against a private PulseAudio server:
//   sound_bench [plays=N] [trials=N] [runs=N]
// - how long play() takes to return (each call timed on its own);
// - how long from play() until the first sample has been mixed by the
//   server: the arrival of the block of the sink's monitor that holds it,
//   an upper bound; plus what the server says its sink then holds before a
//   device would sound it;
// - ending a program while a sound plays, run again and again.
#include "bench/sound/sink_latency.h"
#include "tests/sound/support/child_process.h"
#include "tests/sound/support/monitor_recorder.h"
#include "tests/sound/support/private_sound_server.h"
#include "tests/sound/support/recording_analysis.h"
#include "tests/sound/support/temp_folder.h"
#include "window/sound/clip_player.h"
#include "window/sound/pulse_output.h"
#include "window/sound/wav_reader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

using namespace bingo;
using namespace bingo::testing;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

namespace {

const std::filesystem::path clipFolder = BINGO_CLIP_FOLDER;

struct Summary {
    double median, p99, max;
};

Summary summarise(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const auto at = [&](double share) {
        return values[static_cast<std::size_t>(share * (values.size() - 1))];
    };
    return {at(0.5), at(0.99), values.back()};
}

double microsecondsIn(SteadyClock::duration span)
{
    return std::chrono::duration<double, std::micro>(span).count();
}

std::unique_ptr<ClipPlayer> playerFor(const PrivateSoundServer& server)
{
    return std::make_unique<ClipPlayer>(
        clipFolder, std::make_unique<PulseOutput>(server.address()),
        [](const std::string& line) { std::printf("  report: %s\n", line.c_str()); });
}

void measurePlayReturn(const PrivateSoundServer& server, PrivateSoundServer& frozen, int plays)
{
    std::printf("play() return time, microseconds (median / 99th percentile / max)\n");
    {
        auto player = playerFor(server);
        std::this_thread::sleep_for(200ms);
        std::vector<double> times;
        const char* names[] = {"click.wav", "haha.wav", "logo.wav", "applause.wav"};
        for (int i = 0; i < plays; ++i) {
            const auto start = SteadyClock::now();
            player->play(names[i % 4]);
            times.push_back(microsecondsIn(SteadyClock::now() - start));
            if (i % 50 == 49)
                std::this_thread::sleep_for(2ms); // let the worker play some of it
        }
        const auto s = summarise(times);
        std::printf("  connected, %d plays back to back:    %8.2f / %8.2f / %8.2f\n", plays,
                    s.median, s.p99, s.max);
    }
    {
        std::vector<double> times;
        for (int i = 0; i < 200; ++i) {
            auto player = playerFor(server);
            const auto start = SteadyClock::now();
            player->play("logo.wav");
            times.push_back(microsecondsIn(SteadyClock::now() - start));
        }
        const auto s = summarise(times);
        std::printf(
            "  first play, connection not yet up:   %8.2f / %8.2f / %8.2f  (200 new players)\n",
            s.median, s.p99, s.max);
    }
    {
        auto player = playerFor(frozen);
        player->play("applause.wav");
        std::this_thread::sleep_for(300ms);
        frozen.freeze();
        std::vector<double> times;
        for (int i = 0; i < 1000; ++i) {
            const auto start = SteadyClock::now();
            player->play(i % 2 ? "click.wav" : "haha.wav");
            times.push_back(microsecondsIn(SteadyClock::now() - start));
        }
        const auto s = summarise(times);
        std::printf("  server frozen mid-sound, 1000 plays: %8.2f / %8.2f / %8.2f\n", s.median,
                    s.p99, s.max);
        const auto start = SteadyClock::now();
        player.reset();
        std::printf("  closing the player, server frozen:   %8.0f ms\n",
                    microsecondsIn(SteadyClock::now() - start) / 1000);
        frozen.thaw();
    }
}

struct Onset {
    std::vector<double> afterSilence, cutting; // milliseconds
};

void measureFirstSample(const PrivateSoundServer& server, int trials)
{
    // Blocks of 10 ms: small enough to time by, and no smaller than what
    // the player asks the sink to hold, which a recorder could lower.
    MonitorRecorder recorder(server.address(), server.monitorName, {44100, 1}, 10ms);
    if (!recorder.recording()) {
        std::printf("cannot record: %s\n", recorder.problem().c_str());
        return;
    }
    const PcmClip click = readWavFile(clipFolder / "click.wav").clip;
    auto player = playerFor(server);
    recorder.recordFor(300ms);
    Onset onset;
    int missed = 0;
    const auto measure = [&](std::vector<double>& into, std::size_t from,
                             SteadyClock::time_point asked) {
        recorder.recordFor(250ms);
        const auto recording = recorder.samples();
        if (const auto hearing = findHearing(recording, click, from);
            hearing && hearing->whole(click))
            into.push_back(microsecondsIn(recorder.arrivalOf(hearing->start + 1) - asked) / 1000);
        else
            ++missed;
    };
    for (int trial = 0; trial < trials; ++trial) {
        recorder.recordFor(std::chrono::milliseconds(150 + trial % 7 * 11));
        const std::size_t before = recorder.size();
        const auto asked = SteadyClock::now();
        player->play("click.wav");
        measure(onset.afterSilence, before, asked);
    }
    std::optional<bench::StreamLatency> latency;
    for (int trial = 0; trial < trials; ++trial) {
        player->play("logo.wav");
        recorder.recordFor(std::chrono::milliseconds(200 + trial % 7 * 11));
        if (!latency)
            latency = bench::playbackLatency(server.address(), "Sound cues");
        const std::size_t before = recorder.size();
        const auto asked = SteadyClock::now();
        player->play("click.wav");
        measure(onset.cutting, before, asked);
    }
    std::printf(
        "play() to the first sample mixed by the server, ms (median / 99th percentile / max)\n"
        "  (the arrival of the 10 ms block of the sink's monitor that holds it: an upper bound)\n");
    for (const auto& [what, values] : {std::pair{"after silence", &onset.afterSilence},
                                       std::pair{"cutting a sound", &onset.cutting}}) {
        if (values->empty())
            continue;
        const auto s = summarise(*values);
        std::printf("  %-16s %3zu trials:          %8.2f / %8.2f / %8.2f\n", what, values->size(),
                    s.median, s.p99, s.max);
    }
    if (missed)
        std::printf("  %d trials where the click was not found whole\n", missed);
    if (latency)
        std::printf("  the server then: %.1f ms in the stream's buffer while playing, %.1f ms in "
                    "the sink\n",
                    latency->buffer.count() / 1000.0, latency->sink.count() / 1000.0);
}

void measureEndings(const PrivateSoundServer& server, int runs)
{
    TempFolder folder;
    const auto home = folder / "home";
    std::filesystem::create_directory(home);
    std::map<std::string, int> outcomes;
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const std::string wait = std::to_string(run * 7919 % 60000);
        const auto output = folder / "out";
        const auto start = SteadyClock::now();
        ChildProcess probe({BINGO_EXIT_PROBE, clipFolder.string(), "applause.wav", wait,
                            run % 2 ? "exit" : "return"},
                           {"HOME=" + home.string(), "PULSE_SERVER=" + server.address()}, output);
        const auto status = probe.waitFor(10s);
        times.push_back(microsecondsIn(SteadyClock::now() - start) / 1000);
        if (!status)
            ++outcomes["hung (killed after 10 s)"];
        else if (WIFSIGNALED(*status))
            ++outcomes["crashed (signal " + std::to_string(WTERMSIG(*status)) + ")"];
        else if (WEXITSTATUS(*status) != 0)
            ++outcomes["failed (exit " + std::to_string(WEXITSTATUS(*status)) + ")"];
        else if (std::filesystem::file_size(output) != 0)
            ++outcomes["printed something"];
        else
            ++outcomes["clean"];
    }
    const auto s = summarise(times);
    std::printf(
        "ending a program 0-60 ms after play(), %d runs (half by return, half by exit()):\n", runs);
    for (const auto& [outcome, count] : outcomes)
        std::printf("  %-28s %d\n", outcome.c_str(), count);
    std::printf("  run time, ms: median %.1f, max %.1f\n", s.median, s.max);
    std::printf("  files left in the probe's home folder: %zu\n",
                static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(home),
                                                       std::filesystem::directory_iterator())));
}

int argument(int argc, char** argv, const std::string& name, int fallback)
{
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind(name + "=", 0) == 0)
            return std::atoi(argv[i] + name.size() + 1);
    return fallback;
}

} // namespace

int main(int argc, char** argv)
{
    PrivateSoundServer server;
    PrivateSoundServer frozen;
    if (!server.running() || !frozen.running()) {
        std::printf("no sound server: %s\n",
                    (server.running() ? frozen : server).diagnosis().c_str());
        return 1;
    }
    measurePlayReturn(server, frozen, argument(argc, argv, "plays", 20000));
    measureFirstSample(server, argument(argc, argv, "trials", 60));
    measureEndings(server, argument(argc, argv, "runs", 300));
    return 0;
}
