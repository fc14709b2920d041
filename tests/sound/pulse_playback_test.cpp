/*
 * Tests game sounds from end to end: clips are played through ClipPlayer and PulseOutput into a
 * private sound server, and what comes out of its monitor is searched for the samples of the
 * clip's file. A sample count taken before each play marks where the search begins. Errors come
 * back as lines in a ReportLog, which the tests count to show that a lasting failure is told once.
 * The fixture serves the tests that listen or disturb a running server; the last two do without
 * it, one having no server and the other running the player in a child process.
 */
#include "tests/sound/support/child_process.h"
#include "tests/sound/support/monitor_recorder.h"
#include "tests/sound/support/private_sound_server.h"
#include "tests/sound/support/recording_analysis.h"
#include "tests/sound/support/report_log.h"
#include "window/sound/clip_player.h"
#include "window/sound/pulse_output.h"
#include "window/sound/wav_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <sys/wait.h>

using namespace bingo;
using namespace bingo::testing;
using namespace std::chrono_literals;

namespace {

// The clips as the build made them, beside the game.
const std::filesystem::path clipFolder = BINGO_CLIP_FOLDER;

PcmClip gameClip(const std::string& name) { return readWavFile(clipFolder / name).clip; }

// Multiplies before dividing, as the division drops fractions: 1000 frames at 44100 Hz give
// 1000000 / 44100 = 22 ms, where dividing first would give 0. The result can be almost 1 ms short,
// which the callers' spare time covers. The sample rate must not be zero.
std::chrono::milliseconds lengthOf(const PcmClip& clip)
{
    return std::chrono::milliseconds(clip.frames() * 1000 / clip.format.sampleRate);
}

// The player over a real sound server of the test's own, and what the
// server's sink plays, recorded from before the first sound.
struct PulsePlaybackTest : ::testing::Test {
    // Members are destroyed from the last to the first, so the player goes before the reports its
    // callback writes to, and the server goes last.
    PrivateSoundServer server;
    std::unique_ptr<MonitorRecorder> recorder;
    ReportLog reports;
    std::unique_ptr<ClipPlayer> player;

    void SetUp() override
    {
        // A failed ASSERT here skips the test body, but TearDown still runs, with the pointers not
        // yet made still null.
        ASSERT_TRUE(server.running()) << server.diagnosis();
        recorder = std::make_unique<MonitorRecorder>(server.address(), server.monitorName,
                                                     PcmFormat{44100, 1});
        ASSERT_TRUE(recorder->recording()) << recorder->problem();
        player = std::make_unique<ClipPlayer>(
            clipFolder, std::make_unique<PulseOutput>(server.address()),
            [this](const std::string& line) { reports.add(line); });
    }
    void TearDown() override
    {
        // The player closes while its server still exists. Resetting an empty pointer does
        // nothing, so tests may already have closed either one themselves.
        player.reset();
        recorder.reset();
    }
    // Plays the clip and records until it should be over, with time to spare.
    std::size_t playAndListen(const std::string& name, std::chrono::milliseconds spare = 300ms)
    {
        const std::size_t before = recorder->size();
        player->play(name);
        // EXPECT rather than ASSERT, which can't be used in a function that returns a value.
        EXPECT_TRUE(recorder->recordFor(lengthOf(gameClip(name)) + spare));
        return before;
    }
};

// Adds the parameter through WithParamInterface because the fixture is already a Test;
// TestWithParam would bring in a second Test base.
class EveryGameClip : public PulsePlaybackTest,
                      public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryGameClip, IsHeardWholeToItsLastSampleAndNothingElse)
{
    const PcmClip clip = gameClip(GetParam());
    ASSERT_FALSE(clip.samples.empty());
    const std::size_t before = playAndListen(GetParam());
    const auto recording = recorder->samples();

    const auto hearing = findHearing(recording, clip, before);
    ASSERT_TRUE(hearing) << "the clip was not heard";
    EXPECT_TRUE(hearing->whole(clip))
        << "heard " << hearing->heard << " of " << clip.samples.size() << " samples";
    // With the next check this covers everything outside the clip, from the request to the end of
    // the recording, so a stray or repeated sound fails too.
    EXPECT_TRUE(silentBetween(recording, before, hearing->start));
    EXPECT_TRUE(silentBetween(recording, hearing->end(), recording.size()));
    EXPECT_TRUE(reports.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Clips, EveryGameClip,
                         ::testing::Values("logo.wav", "click.wav", "applause.wav", "haha.wav"),
                         [](const auto& info) {
                             // Test names can't hold a dot, so "logo.wav" becomes "logo".
                             return info.param.substr(0, info.param.find('.'));
                         });

TEST_F(PulsePlaybackTest, TenClicksInARowAreEachHeardWhole)
{
    const PcmClip click = gameClip("click.wav");
    const std::size_t before = recorder->size();
    for (int i = 0; i < 10; ++i)
        playAndListen("click.wav", 120ms);
    const auto recording = recorder->samples();

    // Positions in these hearings count from the start of the subspan, not of the recording; only
    // their number and wholeness are used.
    const auto hearings = findHearings(std::span(recording).subspan(before), click);
    ASSERT_EQ(hearings.size(), 10u);
    for (const auto& hearing : hearings)
        EXPECT_TRUE(hearing.whole(click))
            << "heard " << hearing.heard << " of " << click.samples.size();
}

TEST_F(PulsePlaybackTest, ASecondClipCutsTheFirstAtOnce)
{
    const PcmClip logo = gameClip("logo.wav");
    const PcmClip click = gameClip("click.wav");
    const std::size_t before = recorder->size();
    player->play("logo.wav");
    ASSERT_TRUE(recorder->recordFor(500ms));
    // Marks the moment of the second request in samples, to compare with where the logo ends.
    const std::size_t cutAsked = recorder->size();
    player->play("click.wav");
    ASSERT_TRUE(recorder->recordFor(lengthOf(click) + 300ms));
    const auto recording = recorder->samples();

    const auto logoHeard = findHearing(recording, logo, before);
    ASSERT_TRUE(logoHeard);
    const auto clickHeard = findHearing(recording, click, logoHeard->start + 1);
    ASSERT_TRUE(clickHeard);
    // The click follows straight on from the logo, unmixed, and whole.
    EXPECT_LE(clickHeard->start - logoHeard->end(), 1u);
    EXPECT_TRUE(clickHeard->whole(click));
    EXPECT_TRUE(silentBetween(recording, clickHeard->end(), recording.size()));
    // The logo stopped when the click was asked for, not at its own end.
    EXPECT_GE(logoHeard->end(), cutAsked);
    // Allows for sound already on its way to the server: 250 ms at 44100 Hz mono is 11025 samples.
    EXPECT_LT(logoHeard->end(), cutAsked + recorder->samplesIn(250ms));
}

TEST_F(PulsePlaybackTest, AMissingClipIsSilentAndReportedOnce)
{
    const std::size_t before = recorder->size();
    player->play("missing.wav");
    ASSERT_TRUE(recorder->recordFor(300ms));
    player->play("missing.wav");
    ASSERT_TRUE(recorder->recordFor(300ms));
    // Closed before the lines are counted, so a report made while closing counts too.
    player.reset();
    EXPECT_TRUE(silentBetween(recorder->samples(), before, recorder->size()));
    ASSERT_EQ(reports.lines().size(), 1u);
    EXPECT_NE(reports.lines()[0].find("missing.wav"), std::string::npos);
}

TEST_F(PulsePlaybackTest, TheServerGoingAwayMidSoundIsReportedOnceAndNothingHangs)
{
    player->play("applause.wav");
    ASSERT_TRUE(recorder->recordFor(300ms));
    recorder.reset();
    server.stop();
    // The loss is noticed some time after the server stops, so the test waits for the first line
    // before checking that five more plays add none.
    ASSERT_TRUE(reports.waitFor(1));
    for (int i = 0; i < 5; ++i)
        player->play("click.wav");
    player.reset();
    EXPECT_EQ(reports.lines().size(), 1u);
}

TEST_F(PulsePlaybackTest, AServerThatHangsHoldsUpNeitherPlayNorClosing)
{
    player->play("applause.wav");
    ASSERT_TRUE(recorder->recordFor(300ms));
    server.freeze();
    for (int i = 0; i < 50; ++i)
        player->play(i % 2 ? "click.wav" : "haha.wav");
    // Every wait on the server has a limit, and closing cuts them short.
    auto closing = std::async(std::launch::async, [this] { player.reset(); });
    const bool closed = closing.wait_for(5s) == std::future_status::ready;
    // The result is taken before the thaw, so a close that needed the server back still fails. The
    // thaw must come before the test ends, because the future from std::async waits in its
    // destructor for the closing thread.
    server.thaw();
    EXPECT_TRUE(closed);
    // Either no report or one is accepted here.
    EXPECT_LE(reports.lines().size(), 1u);
}

TEST(PulsePlayback, NoSoundServerIsReportedOnceAndTheGameGoesOn)
{
    TempFolder nowhere;
    ReportLog reports;
    {
        // The inner block closes the player before the final count and while the log it refers to
        // still exists. The socket path lies in a fresh folder where no server listens.
        ClipPlayer player(clipFolder,
                          std::make_unique<PulseOutput>("unix:" + (nowhere / "native").string()),
                          [&](const std::string& line) { reports.add(line); });
        player.play("logo.wav");
        ASSERT_TRUE(reports.waitFor(1));
        for (int i = 0; i < 5; ++i)
            player.play(i % 2 ? "click.wav" : "logo.wav");
    }
    ASSERT_EQ(reports.lines().size(), 1u);
    EXPECT_NE(reports.lines()[0].find("no sound server"), std::string::npos) << reports.lines()[0];
}

// The game's own player, in a program of its own that ends while a sound
// plays: ending never crashes or hangs, prints nothing, writes nothing.
TEST(PulsePlayback, EndingTheProgramWhileASoundPlaysIsCleanEveryTime)
{
    PrivateSoundServer server;
    ASSERT_TRUE(server.running()) << server.diagnosis();
    TempFolder runs;
    const auto home = runs / "home";
    std::filesystem::create_directory(home);
    // The wait runs through 0, 7000 and so on to 49000, three times over: run 9 gives 9 % 8 * 7000
    // = 7000. Odd runs end by "exit" and even ones by "return", so a given wait always meets the
    // same ending.
    for (int run = 0; run < 24; ++run) {
        // From before the connection is up to well into the sound.
        const std::string wait = std::to_string(run % 8 * 7000);
        const auto output = runs / ("run" + std::to_string(run) + ".out");
        ChildProcess probe({BINGO_EXIT_PROBE, clipFolder.string(), "applause.wav", wait,
                            run % 2 ? "exit" : "return"},
                           {"HOME=" + home.string(), "PULSE_SERVER=" + server.address()}, output);
        const auto status = probe.waitFor(10s);
        ASSERT_TRUE(status) << "run " << run << " hung";
        // The exit status means something only after a normal exit, so death by a signal is ruled
        // out first.
        ASSERT_TRUE(WIFEXITED(*status)) << "run " << run << " died of signal " << WTERMSIG(*status);
        EXPECT_EQ(WEXITSTATUS(*status), 0) << "run " << run;
        EXPECT_EQ(std::filesystem::file_size(output), 0u)
            << "run " << run << " printed: " << std::ifstream(output).rdbuf();
    }
    // All runs share this home folder, so a file left by any of them shows here.
    EXPECT_TRUE(std::filesystem::is_empty(home)) << "the sound library wrote into the home folder";
}

} // namespace
