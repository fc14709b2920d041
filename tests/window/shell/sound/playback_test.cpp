// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's sound player against real sound servers that each test starts
// for itself, as players run them: PulseAudio with a plain null sink, a
// PulseAudio sink at 48000 Hz, and PipeWire with WirePlumber and
// pipewire-pulse. What the sink plays is recorded from its monitor.
#include "tests/support/child_process.h"
#include "tests/support/monitor_recorder.h"
#include "tests/support/recording_analysis.h"
#include "tests/support/sound_file.h"
#include "tests/support/sound_server.h"
#include "tests/support/temp_folder.h"
#include "tools/clip_synthesis.h"
#include "window/shell/sound/sound_player.h"
#include "window/shell/sound/wav_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>
#include <future>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace bingo;
using namespace bingo::testing;
using namespace std::chrono_literals;

namespace {

// The clips as the build made them, beside the game.
const std::filesystem::path clipFolder = BINGO_CLIP_FOLDER;

PcmClip gameClip(const std::string& name)
{
    for (auto& named : gameClips())
        if (named.name == name)
            return named.clip;
    return {};
}

// What the sound libraries keep in a home folder, by their own names, as
// for any program that plays an event sound: libpulse's cookie (and, with
// no runtime folder, its link to one it makes under /tmp), libcanberra's
// cache of its look-ups. Anything else there the game would have written.
// The link's folder is removed, so that no test leaves it behind.
std::vector<std::filesystem::path> writtenByTheGame(const std::filesystem::path& home)
{
    static const std::regex librariesOwn(
        R"(\.cache|\.cache/event-sound-cache\.tdb\.[0-9a-f]+\.[^/]+|)"
        R"(\.config|\.config/pulse|\.config/pulse/cookie|\.config/pulse/[0-9a-f]+-runtime)");
    std::vector<std::filesystem::path> written;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
        if (!std::regex_match(entry.path().lexically_relative(home).string(), librariesOwn))
            written.push_back(entry.path());
        else if (entry.is_symlink())
            std::filesystem::remove_all(std::filesystem::read_symlink(entry.path()));
    }
    return written;
}

// The sound theme's bell, as a mono recording of the sink hears it.
const PcmClip& themeBell()
{
    static const PcmClip bell = readSoundFile(themeBellFile).value_or(PcmClip{});
    return bell;
}

std::chrono::milliseconds lengthOf(const PcmClip& clip)
{
    return std::chrono::milliseconds(clip.frames() * 1000 / clip.format.sampleRate);
}

std::string describe(const std::optional<Hearing>& hearing, const PcmClip& clip)
{
    if (!hearing)
        return "not heard at all";
    return "heard " + std::to_string(hearing->heard) + " of " +
           std::to_string(soundLength(clip)) + " samples of sound, " +
           std::to_string(hearing->missed) + " blocks of 10 ms not found on the way, " +
           std::to_string(hearing->longestGap) + " of them in a row";
}

// How far apart two places of a recording at the clips' rate lie.
double millisecondsFrom(std::size_t from, std::size_t to)
{
    return (static_cast<double>(to) - static_cast<double>(from)) * 1000 / clipFormat.sampleRate;
}

// The game's player in this process, in the session of a server of the
// test's own, and what the server's sink plays, recorded from before the
// first sound.
class Playback : public ::testing::TestWithParam<ServerConfiguration> {
protected:
    SoundServer server{GetParam()};
    std::unique_ptr<MonitorRecorder> recorder;
    std::atomic<int> bellsNotPlayed{0}; // as the player said, on its worker
    std::unique_ptr<CanberraPlayer> player;

    void SetUp() override
    {
        ASSERT_TRUE(server.running()) << server.diagnosis();
        server.joinSession();
        startRecording();
        player = makeSoundPlayer(clipFolder);
    }
    void TearDown() override
    {
        player.reset();
        if (HasFailure() && recorder)
            keepRecording();
        recorder.reset();
    }
    // What the sink played, for a listener to judge a failure by ear, and
    // what the servers printed.
    void keepRecording() const
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->name()) + "-" + nameOf(GetParam());
        std::replace(name.begin(), name.end(), '/', '-');
        const std::filesystem::path folder = BINGO_ARTIFACTS;
        std::filesystem::create_directories(folder);
        writeWavFile(folder / (name + ".wav"), {{44100, 1}, recorder->samples()});
        std::ofstream(folder / (name + ".log")) << server.diagnosis();
    }
    void startRecording()
    {
        // Small blocks keep a PulseAudio sink from rendering far ahead, so
        // that a rewind rewrites little; pipewire-pulse hands small blocks on
        // unevenly on a busy machine.
        const auto blockSpan = GetParam() == ServerConfiguration::PipeWire ? 40ms : 10ms;
        recorder = std::make_unique<MonitorRecorder>(server.monitorName,
                                                     PcmFormat{44100, 1}, blockSpan);
        ASSERT_TRUE(recorder->recording()) << recorder->problem();
        // A sink that had nothing to do may hold two seconds of silence
        // before it hands the recording its first sample.
        ASSERT_TRUE(recorder->recordFor(300ms))
            << recorder->problem() << "\n" << server.diagnosis();
    }
    void ringBell()
    {
        player->ringBell([this] { ++bellsNotPlayed; });
    }
    // Records until the clip, asked for once the recording held `from`
    // samples, has been heard to where its sound ends, and `spare` more: a
    // server on a busy machine may start a sound late (the theme's bell,
    // decoded on its first ring, was seen to start past the 400 ms given).
    // Gives up 3 s after the clip would have ended had it started at once.
    void listenFor(const PcmClip& clip, std::size_t from, std::chrono::milliseconds spare = 400ms)
    {
        const auto giveUp = std::chrono::steady_clock::now() + lengthOf(clip) + spare + 3s;
        ASSERT_TRUE(recorder->recordFor(lengthOf(clip) + spare)) << recorder->problem();
        while (std::chrono::steady_clock::now() < giveUp) {
            const auto hearing = findHearing(recorder->samples(), clip, from);
            if (hearing && hearing->soundEnd(clip) + recorder->samplesIn(spare) <= recorder->size())
                return;
            ASSERT_TRUE(recorder->recordFor(100ms)) << recorder->problem();
        }
    }
    // Plays the clip and records until it is over, with time to spare.
    std::size_t playAndListen(const std::string& name, std::chrono::milliseconds spare = 400ms)
    {
        const std::size_t before = recorder->size();
        player->playClip(name);
        listenFor(gameClip(name), before, spare);
        return before;
    }
};

TEST_P(Playback, EveryClipIsHeardWholeToItsEndAndNothingElse)
{
    for (const auto& [name, clip] : gameClips()) {
        const std::size_t before = playAndListen(name);
        const auto recording = recorder->samples();
        const auto hearing = findHearing(recording, clip, before);
        ASSERT_TRUE(hearing && hearing->whole(clip))
            << name << ": " << describe(hearing, clip) << ", from "
            << millisecondsFrom(before, hearing ? hearing->start : before)
            << " ms after it was asked for";
        // Nothing else, but for the few milliseconds a server blurs at each end.
        const std::size_t blur = recorder->samplesIn(15ms);
        EXPECT_TRUE(silentBetween(recording, before, hearing->start - std::min(blur, hearing->start)))
            << name;
        EXPECT_TRUE(silentBetween(recording, hearing->soundEnd(clip) + blur, recording.size())) << name;
    }
}

TEST_P(Playback, TheBellIsTheSoundThemesHeardWholeAndNothingElse)
{
    const PcmClip& bell = themeBell();
    // The recording is compared with it at the rate it is made at.
    ASSERT_EQ(bell.format.sampleRate, clipFormat.sampleRate)
        << themeBellFile << " cannot be compared";
    const std::size_t before = recorder->size();
    ringBell();
    ASSERT_NO_FATAL_FAILURE(listenFor(bell, before));
    const auto recording = recorder->samples();
    const auto hearing = findHearing(recording, bell, before);
    ASSERT_TRUE(hearing && hearing->whole(bell))
        << describe(hearing, bell) << ", from "
        << millisecondsFrom(before, hearing ? hearing->start : before)
        << " ms after it was asked for";
    // Nothing else. A rewind may drop the bell's first milliseconds from
    // the recording, and its soft opening is then found a little later.
    const std::size_t leadBlur = recorder->samplesIn(30ms), endBlur = recorder->samplesIn(15ms);
    EXPECT_TRUE(
        silentBetween(recording, before, hearing->start - std::min(leadBlur, hearing->start)));
    EXPECT_TRUE(silentBetween(recording, hearing->soundEnd(bell) + endBlur, recording.size()));
    EXPECT_EQ(bellsNotPlayed, 0);
}

// Two sounds at once mix, and where they overlap neither is heard as it
// was made; a sound that is not cut is still heard to its end past them.
// The click usually sounds first, over the bell's opening. Where the
// server starts it late enough to cover the bell's end, an uncut bell
// cannot be told from a cut one, and the bell is rung again.
TEST_P(Playback, AClickAskedForJustAfterTheBellDoesNotCutIt)
{
    const PcmClip& bell = themeBell();
    const PcmClip click = gameClip("click.wav");
    constexpr int tries = 5;
    for (int ring = 1; ring <= tries; ++ring) {
        const std::size_t before = recorder->size();
        ringBell();
        player->play(Cue::Click);
        ASSERT_NO_FATAL_FAILURE(listenFor(bell, before));
        const auto recording = recorder->samples();
        const auto hearing = findHearing(recording, bell, before);
        if (hearing && hearing->wholeBeside(bell, click))
            break;
        const auto clickHeard = findHearing(recording, click, before);
        const bool endCovered = hearing && clickHeard &&
                                clickHeard->soundEnd(click) + recorder->samplesIn(10ms) >
                                    hearing->soundEnd(bell);
        ASSERT_TRUE(endCovered) << "the bell, " << describe(hearing, bell) << ", click.wav "
                                << describe(clickHeard, click);
        ASSERT_LT(ring, tries) << "the click covered the bell's end each of " << tries << " times";
    }
    EXPECT_EQ(bellsNotPlayed, 0);
}

TEST_P(Playback, ABellDuringAClipDoesNotCutIt)
{
    const PcmClip logo = gameClip("logo.wav");
    const std::size_t before = recorder->size();
    player->play(Cue::Logo);
    ASSERT_TRUE(recorder->recordFor(500ms)) << recorder->problem();
    ringBell();
    ASSERT_NO_FATAL_FAILURE(listenFor(logo, before));
    const auto hearing = findHearing(recorder->samples(), logo, before);
    EXPECT_TRUE(hearing && hearing->wholeBeside(logo, themeBell())) << describe(hearing, logo);
    EXPECT_EQ(bellsNotPlayed, 0);
}

TEST_P(Playback, ASecondClipCutsTheFirstAtOnce)
{
    const PcmClip logo = gameClip("logo.wav");
    const PcmClip click = gameClip("click.wav");
    const std::size_t before = recorder->size();
    player->play(Cue::Logo);
    ASSERT_TRUE(recorder->recordFor(600ms)) << recorder->problem();
    const std::size_t cutAsked = recorder->size();
    player->play(Cue::Click);
    ASSERT_TRUE(recorder->recordFor(lengthOf(click) + 400ms)) << recorder->problem();
    const auto recording = recorder->samples();

    const auto logoHeard = findHearing(recording, logo, before);
    ASSERT_TRUE(logoHeard) << describe(logoHeard, logo);
    const auto clickHeard = findHearing(recording, click, logoHeard->start + 1);
    ASSERT_TRUE(clickHeard && clickHeard->whole(click)) << describe(clickHeard, click);
    // The logo stops about when the click is asked for, not at its own end,
    // and the click follows it, unmixed, with nothing after.
    EXPECT_GE(logoHeard->end() + recorder->samplesIn(50ms), cutAsked);
    EXPECT_LT(logoHeard->end(), cutAsked + recorder->samplesIn(100ms));
    // PipeWire leaves two or three of its 21 ms cycles between them: it
    // starts each cached sound as a stream of its own, which WirePlumber
    // links, 30 to 90 ms after it is asked for, and up to 130 ms (seen)
    // while every core is busy. PulseAudio plays it from its sink at once.
    const auto gap = GetParam() == ServerConfiguration::PipeWire ? 150ms : 100ms;
    EXPECT_LE(clickHeard->start, logoHeard->end() + recorder->samplesIn(gap));
    EXPECT_TRUE(silentBetween(recording, clickHeard->soundEnd(click) + recorder->samplesIn(15ms),
                              recording.size()));
}

TEST_P(Playback, TenClicksInARowAreEachHeard)
{
    const PcmClip click = gameClip("click.wav");
    const std::size_t before = recorder->size();
    std::vector<std::size_t> asked;
    for (int i = 0; i < 10; ++i) {
        // A quick player's clicks, six or seven a second, 150 ms apart on
        // the clock: a recording that lags under load and then catches up
        // in a burst must not bring them closer together. (Closer still, a
        // click that pipewire-pulse links late is cut before it sounds.)
        const auto nextClick = std::chrono::steady_clock::now() + 150ms;
        asked.push_back(recorder->size());
        player->play(Cue::Click);
        ASSERT_TRUE(recorder->recordFor(150ms)) << recorder->problem();
        std::this_thread::sleep_until(nextClick);
    }
    ASSERT_TRUE(recorder->recordFor(400ms)) << recorder->problem();
    const auto recording = recorder->samples();

    const auto hearings = findHearings(recording, click, before);
    ASSERT_EQ(hearings.size(), 10u);
    // Each is heard to its end, unless it still played when the next was
    // asked for (a server may start a sound tens of milliseconds late): then
    // the next one cuts it.
    for (std::size_t i = 0; i < hearings.size(); ++i) {
        const bool playingWhenTheNextCame =
            i + 1 < hearings.size() && hearings[i].start + soundLength(click) > asked[i + 1];
        if (!playingWhenTheNextCame) {
            EXPECT_TRUE(hearings[i].whole(click))
                << "click " << i << ": " << describe(hearings[i], click);
        }
    }
}

// A system without the sound theme (no sound-theme-freedesktop): the player
// says the bell was not played, for the window system's to ring, and the
// sink hears nothing. A bell played once stays in the server's cache, for
// every client; this server has played none.
TEST_P(Playback, WithNoSoundThemeTheBellIsNotPlayedAndThePlayerSaysSo)
{
    TempFolder runs;
    const auto home = runs / "home";
    const auto noThemes = runs / "share";
    std::filesystem::create_directory(home);
    std::filesystem::create_directory(noThemes);
    auto environment = server.clientEnvironment(home);
    environment.push_back("XDG_DATA_DIRS=" + noThemes.string());
    environment.push_back("BINGO_DEBUG_SOUND=1"); // to tell why
    const auto output = runs / "out";
    const std::size_t before = recorder->size();
    ChildProcess probe({BINGO_EXIT_PROBE, clipFolder.string(), "bell", "10000000", "return"},
                       environment, output);
    const auto status = probe.waitFor(15s);
    ASSERT_TRUE(status) << "the probe did not end within 15 s";
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    std::ostringstream printed;
    printed << std::ifstream(output).rdbuf();
    EXPECT_EQ(printed.str(),
              "bingo: sound: \"bell-window-system\" is not played: File or data not found\n"
              "the bell was not played\n");
    ASSERT_TRUE(recorder->recordFor(300ms)) << recorder->problem();
    EXPECT_TRUE(silentBetween(recorder->samples(), before, recorder->size()));
    for (const auto& path : writtenByTheGame(home))
        ADD_FAILURE() << path << " was written";
}

// A folder of clips that cannot be played, beside one that can.
struct BadClip {
    std::string name;
    std::function<void(const std::filesystem::path&)> make; // absent when missing
};

const BadClip badClips[] = {
    {"missing.wav", nullptr},
    {"empty.wav", [](const auto& file) { std::ofstream{file}; }},
    {"truncated.wav",
     [](const auto& file) {
         // A header that promises the whole clip, and a tenth of its sound.
         const auto bytes = wavBytes(gameClip("applause.wav"));
         std::ofstream(file, std::ios::binary)
             .write(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<std::streamsize>(44 + (bytes.size() - 44) / 10));
     }},
    {"unreadable.wav",
     [](const auto& file) {
         // Every file can be read by root, so a folder stands in for it.
         if (::geteuid() == 0) {
             std::filesystem::create_directory(file);
             return;
         }
         writeWavFile(file, gameClip("haha.wav"));
         std::filesystem::permissions(file, std::filesystem::perms::none);
     }},
    {"not-a-sound.wav", [](const auto& file) { std::ofstream(file) << "Tarnwick Bingo\n"; }},
};

TEST_P(Playback, ClipsThatCannotBePlayedAreSilentAndTheNextSoundPlays)
{
    TempFolder folder;
    for (const auto& bad : badClips)
        if (bad.make)
            bad.make(folder / bad.name);
    ASSERT_TRUE(writeWavFile(folder / "click.wav", gameClip("click.wav")));
    // The fixture's player ends first, as the game never runs two at once.
    player.reset();
    player = makeSoundPlayer(folder.path());
    const PcmClip click = gameClip("click.wav");

    for (const auto& bad : badClips) {
        const auto start = std::chrono::steady_clock::now();
        const std::size_t before = recorder->size();
        player->playClip(bad.name);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 50ms) << bad.name;
        ASSERT_TRUE(recorder->recordFor(400ms)) << recorder->problem();
        EXPECT_TRUE(silentBetween(recorder->samples(), before, recorder->size()))
            << bad.name << " made a sound";

        const std::size_t beforeClick = playAndListen("click.wav");
        const auto hearing = findHearing(recorder->samples(), click, beforeClick);
        EXPECT_TRUE(hearing && hearing->whole(click))
            << "after " << bad.name << ", click.wav was " << describe(hearing, click);
    }
}

TEST_P(Playback, AServerStoppedMidGameAndStartedAgainPlaysTheLaterSounds)
{
    player->play(Cue::Applause);
    ASSERT_TRUE(recorder->recordFor(500ms)) << recorder->problem();
    recorder.reset();
    server.stop();
    // While it is gone, sounds are asked for and nothing waits on them.
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        player->play(i % 2 ? Cue::Click : Cue::Haha);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 50ms);
        std::this_thread::sleep_for(100ms);
    }
    // The bell says it is not played, for the window system's to ring.
    ringBell();
    for (const auto end = std::chrono::steady_clock::now() + 5s;
         bellsNotPlayed == 0 && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(bellsNotPlayed, 1)
        << "the player did not say within 5 s that the bell was not played";
    ASSERT_TRUE(server.start()) << server.diagnosis();
    startRecording();

    const PcmClip logo = gameClip("logo.wav");
    const std::size_t before = playAndListen("logo.wav");
    const auto hearing = findHearing(recorder->samples(), logo, before);
    EXPECT_TRUE(hearing && hearing->whole(logo)) << describe(hearing, logo);
}

TEST_P(Playback, AServerThatHangsHoldsUpNeitherPlayNorTheBellNorTheEnd)
{
    player->play(Cue::Applause);
    ASSERT_TRUE(recorder->recordFor(300ms)) << recorder->problem();
    recorder.reset();
    server.freeze();
    auto longest = std::chrono::steady_clock::duration::zero();
    for (int i = 0; i < 50; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (i % 5 == 4)
            ringBell();
        else
            player->play(i % 2 ? Cue::Click : Cue::Haha);
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
    }
    const auto start = std::chrono::steady_clock::now();
    player.reset();
    const auto ending = std::chrono::steady_clock::now() - start;
    server.thaw();
    EXPECT_LT(longest, 50ms);
    EXPECT_LT(ending, 2s);
}

// The game's own player, in a program of its own that ends while a sound
// plays: ending never crashes or hangs and prints nothing.
TEST_P(Playback, EndingTheProgramWhileASoundPlaysIsCleanEveryTime)
{
    TempFolder runs;
    const auto home = runs / "home";
    std::filesystem::create_directory(home);
    for (int run = 0; run < 12; ++run) {
        // From before the connection is up to well into the sound.
        const std::string wait = std::to_string(run % 6 * 40000);
        const auto output = runs / ("run" + std::to_string(run) + ".out");
        ChildProcess probe({BINGO_EXIT_PROBE, clipFolder.string(), "applause.wav", wait,
                            run % 2 ? "exit" : "return"},
                           server.clientEnvironment(home), output);
        const auto status = probe.waitFor(10s);
        ASSERT_TRUE(status) << "run " << run << " hung";
        ASSERT_TRUE(WIFEXITED(*status)) << "run " << run << " died of signal " << WTERMSIG(*status);
        EXPECT_EQ(WEXITSTATUS(*status), 0) << "run " << run;
        EXPECT_EQ(std::filesystem::file_size(output), 0u)
            << "run " << run << " printed: " << std::ifstream(output).rdbuf();
    }
    for (const auto& path : writtenByTheGame(home))
        ADD_FAILURE() << path << " was written";
}

TEST_P(Playback, TheSoundEndsWithTheProgram)
{
    TempFolder runs;
    const auto home = runs / "home";
    std::filesystem::create_directory(home);
    const PcmClip applause = gameClip("applause.wav");
    const std::size_t before = recorder->size();
    ChildProcess probe({BINGO_EXIT_PROBE, clipFolder.string(), "applause.wav", "700000", "return"},
                       server.clientEnvironment(home), runs / "out");
    ASSERT_TRUE(probe.waitFor(10s)) << "the probe did not end within 10 s";
    ASSERT_TRUE(recorder->recordFor(lengthOf(applause))) << recorder->problem();
    const auto hearing = findHearing(recorder->samples(), applause, before);
    ASSERT_TRUE(hearing) << "the applause was not heard";
    EXPECT_LT(hearing->end(), hearing->start + recorder->samplesIn(1200ms)) << describe(hearing, applause);
}

INSTANTIATE_TEST_SUITE_P(Servers, Playback, ::testing::ValuesIn(everyServerConfiguration),
                         [](const auto& info) { return nameOf(info.param); });

// The processes whose environment holds entry ("NAME=value"), as "pid name".
std::vector<std::string> processesWith(const std::string& entry)
{
    std::vector<std::string> found;
    std::error_code error;
    for (std::filesystem::directory_iterator process("/proc", error), end; !error && process != end;
         process.increment(error)) {
        std::ifstream environment(process->path() / "environ");
        for (std::string variable; std::getline(environment, variable, '\0');) {
            if (variable != entry)
                continue;
            std::string name;
            std::getline(std::ifstream(process->path() / "comm"), name);
            found.push_back(process->path().filename().string() + " " + name);
            break;
        }
    }
    return found;
}

// A test program killed in the middle of a test (with SIGKILL, as a run that
// went over its time is ended) leaves no process of its sound server running.
class AKilledTestProgram : public ::testing::TestWithParam<ServerConfiguration> {};

TEST_P(AKilledTestProgram, LeavesNoProcessOfItsSoundServerRunning)
{
    TempFolder runs;
    // What the probe and all it starts carry in their environment.
    const std::string mark = "BINGO_TEST_RUN=killed-" + std::to_string(::getpid()) + "-" +
                             nameOf(GetParam());
    const auto output = runs / "out";
    ChildProcess probe({BINGO_SERVER_PROBE, scriptNameOf(GetParam())},
                       {"PATH=/usr/bin:/bin", "TMPDIR=" + runs.path().string(), mark}, output);
    // The script gives its servers 20 s, the probe's server 30 s.
    const auto deadline = std::chrono::steady_clock::now() + 40s;
    std::string said;
    while (said.find('\n') == std::string::npos && probe.running() &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
        std::getline(std::ifstream(output), said, '\0');
    }
    ASSERT_EQ(said, "running\n") << "the probe's sound server did not start within 40 s";
    // The probe, the script, the bus and a server at least.
    ASSERT_GE(processesWith(mark).size(), 4u);

    probe.signal(SIGKILL);
    ASSERT_TRUE(probe.waitFor(5s)) << "the probe did not die of SIGKILL";
    auto left = processesWith(mark);
    for (const auto end = std::chrono::steady_clock::now() + 5s;
         !left.empty() && std::chrono::steady_clock::now() < end; left = processesWith(mark))
        std::this_thread::sleep_for(10ms);
    std::string names;
    for (const auto& process : left)
        names += " [" + process + "]";
    EXPECT_TRUE(left.empty()) << "still running 5 s after the probe was killed:" << names;
}

INSTANTIATE_TEST_SUITE_P(Servers, AKilledTestProgram, ::testing::ValuesIn(everyServerConfiguration),
                         [](const auto& info) { return nameOf(info.param); });

// No sound server and no sound device at all: silent, nothing hangs, and
// the program goes on to its end. The bell says at once that it is not
// played, for the window system's to ring.
TEST(NoSoundServer, PlayingIsSilentTheBellSaysSoAndTheProgramEndsAtOnce)
{
    struct Sound {
        const char* name;
        const char* microseconds; // the probe's time with it: the bell's is a bound
        const char* printed;
    };
    const Sound sounds[] = {{"logo.wav", "300000", ""},
                            {"bell", "10000000", "the bell was not played\n"}};
    TempFolder folder;
    const auto home = folder / "home";
    const auto runtime = folder / "runtime";
    std::filesystem::create_directory(home);
    std::filesystem::create_directory(runtime);
    for (const std::string& environment : {"XDG_RUNTIME_DIR=" + runtime.string(), std::string()}) {
        const std::string session = environment.empty() ? "no session" : environment;
        for (const auto& sound : sounds) {
            const auto output = folder / "out";
            std::vector<std::string> variables{"HOME=" + home.string(), "PATH=/usr/bin:/bin"};
            if (!environment.empty())
                variables.push_back(environment);
            const auto start = std::chrono::steady_clock::now();
            ChildProcess probe(
                {BINGO_EXIT_PROBE, clipFolder.string(), sound.name, sound.microseconds, "return"},
                variables, output);
            const auto status = probe.waitFor(15s);
            ASSERT_TRUE(status) << sound.name << " hung, " << session;
            EXPECT_LT(std::chrono::steady_clock::now() - start, 2s)
                << sound.name << ", " << session;
            ASSERT_TRUE(WIFEXITED(*status));
            EXPECT_EQ(WEXITSTATUS(*status), 0);
            std::ostringstream printed;
            printed << std::ifstream(output).rdbuf();
            EXPECT_EQ(printed.str(), sound.printed) << sound.name << ", " << session;
        }
    }
    EXPECT_EQ(writtenByTheGame(home), std::vector<std::filesystem::path>{})
        << "something was written into the home folder";
}

TEST(NoSoundServer, ADiagnosticAppearsOnlyWhenAskedFor)
{
    TempFolder folder;
    const auto output = folder / "out";
    const auto home = folder / "home";
    std::filesystem::create_directory(home);
    ChildProcess probe({BINGO_EXIT_PROBE, clipFolder.string(), "logo.wav", "300000", "return"},
                       {"HOME=" + home.string(), "PATH=/usr/bin:/bin", "BINGO_DEBUG_SOUND=1"},
                       output);
    ASSERT_TRUE(probe.waitFor(10s)) << "the probe did not end within 10 s";
    EXPECT_EQ(writtenByTheGame(home), std::vector<std::filesystem::path>{});
    std::ostringstream printed;
    printed << std::ifstream(output).rdbuf();
    EXPECT_TRUE(printed.str().starts_with("bingo: sound: ")) << printed.str();
}

} // namespace
