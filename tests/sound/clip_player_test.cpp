/*
 * Drives a ClipPlayer against a fake sound output and checks which samples, calls and reports come
 * out of it. The fixture writes three clips into a temporary folder, and each test starts the
 * player on that folder. The player works on its own thread, so a test holds or fails the fake's
 * operations, waits until the fake's state shows that the worker has got to a known point, and
 * only then makes its next request. Where a test must also rule out anything further, it stops the
 * player before it compares.
 */
#include "tests/sound/support/fake_sound_output.h"
#include "tests/sound/support/report_log.h"
#include "tests/sound/support/temp_folder.h"
#include "window/sound/clip_player.h"
#include "window/sound/wav_writer.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace bingo;
using namespace bingo::testing;
using namespace std::chrono_literals;
using Call = FakeSoundOutput::Call;

namespace {

using Samples = std::vector<std::int16_t>;

// A clip whose samples say which clip they are: start, start + 1, ...
PcmClip countingClip(std::size_t frames, std::int16_t start, PcmFormat format = {44100, 1})
{
    PcmClip clip{format, {}};
    // Counts samples, not frames: 2000 stereo frames give 4000 samples. The modulo keeps a clip
    // within 1000 values of its start, so the fixture's clips hold 1000 to 1999, -5000 to -4001
    // and 20000 to 20999. No sample can belong to two of them.
    for (std::size_t i = 0; i < frames * format.channels; ++i)
        clip.samples.push_back(static_cast<std::int16_t>(start + static_cast<int>(i % 1000)));
    return clip;
}

// Holds the clips, the fake device and the player under test. The player is declared last and so
// destroyed first, while the report log that its callback writes to still exists.
struct ClipPlayerTest : ::testing::Test {
    TempFolder folder;
    PcmClip longClip = countingClip(44100, 1000);  // a second
    PcmClip shortClip = countingClip(1000, -5000); // some 23 ms
    PcmClip otherRate = countingClip(2000, 20000, {22050, 2});
    ReportLog reports;
    std::unique_ptr<FakeSoundOutput> output = std::make_unique<FakeSoundOutput>();
    std::unique_ptr<ClipPlayer> player;

    void SetUp() override
    {
        ASSERT_FALSE(folder.path().empty());
        ASSERT_TRUE(writeWavFile(folder / "long.wav", longClip));
        ASSERT_TRUE(writeWavFile(folder / "short.wav", shortClip));
        ASSERT_TRUE(writeWavFile(folder / "stereo.wav", otherRate));
    }
    // Runs also after a failed ASSERT has left a test early with writes still held, and after a
    // test that has already reset the player, where a second reset does nothing.
    void TearDown() override { stopPlayer(); }

    // The default rest of a minute is far longer than these tests take, so a release of the device
    // does not get in their way. The test of resting passes a shorter one.
    void startPlayer(std::function<void(FakeSoundOutput&)> prepare = {},
                     ClipPlayer::Timing timing = {
                         .chunk = 5ms, .headStart = 10ms, .restAfter = 60000ms})
    {
        // Has to come before the player is made: the worker starts connecting without waiting for
        // a first play, so a hold or failure set later could miss it.
        if (prepare)
            prepare(*output);
        player = std::make_unique<ClipPlayer>(
            folder.path(), output->handle(), [this](const std::string& line) { reports.add(line); },
            timing);
    }
    // Counts all samples written since the test began, over all pieces. A test that plays several
    // clips must therefore pass the running total, not the length of the last clip.
    bool waitForSound(std::size_t samples)
    {
        return output->waitUntil([&](const FakeSoundOutput::State& state) {
            std::size_t total = 0;
            for (const auto& piece : state.pieces)
                total += piece.size();
            return total >= samples;
        });
    }
    bool waitForWriteToHang()
    {
        return output->waitUntil(
            [](const FakeSoundOutput::State& state) { return state.waitingToWrite; });
    }
    // Stops the worker, so everything it was going to do is done.
    void stopPlayer()
    {
        // Lets held calls go first, so that the worker is not stuck in one when the player is
        // destroyed.
        output->letGo();
        player.reset();
    }
};

TEST_F(ClipPlayerTest, AClipIsWrittenWholeInItsOwnFormat)
{
    startPlayer();
    player->play("stereo.wav");
    ASSERT_TRUE(waitForSound(otherRate.samples.size()));
    EXPECT_EQ(output->heard(), std::vector<Samples>{otherRate.samples});
    EXPECT_EQ(output->state().opened, (std::vector<PcmFormat>{{22050, 2}}));
}

TEST_F(ClipPlayerTest, PlayReturnsAtOnceWhileTheDeviceIsStillConnecting)
{
    startPlayer([](FakeSoundOutput& fake) { fake.holdConnect(); });
    ASSERT_TRUE(output->waitUntil([](const auto& state) { return state.waitingToConnect; }));
    player->play("short.wav");
    // play() has returned although the connection is still held, and the request waits: it sounds
    // once the hold is lifted.
    EXPECT_EQ(output->count(Call::open), 0);
    output->letGo();
    ASSERT_TRUE(waitForSound(shortClip.samples.size()));
    EXPECT_EQ(output->heard(), std::vector<Samples>{shortClip.samples});
}

TEST_F(ClipPlayerTest, PlayNeverTouchesTheDeviceItself)
{
    startPlayer();
    output->holdWrites();
    player->play("long.wav");
    ASSERT_TRUE(waitForWriteToHang());
    for (int i = 0; i < 100; ++i)
        player->play(i % 2 ? "short.wav" : "long.wav");
    // Stopped before the callers are read, so that calls the worker makes while ending are checked
    // too.
    stopPlayer();
    const auto callers = output->state().callers;
    EXPECT_TRUE(std::none_of(callers.begin(), callers.end(),
                             [](std::thread::id id) { return id == std::this_thread::get_id(); }));
}

TEST_F(ClipPlayerTest, ANewSoundCutsTheOneStillPlaying)
{
    startPlayer();
    output->holdWrites();
    // The head start and one chunk pass, and the third write hangs. A write is counted when it is
    // called, so the count is 3 while only two have gone through.
    output->allowWrites(2);
    player->play("long.wav");
    ASSERT_TRUE(output->waitUntil([](const auto& state) {
        return state.waitingToWrite &&
               std::count(state.calls.begin(), state.calls.end(), Call::write) == 3;
    }));
    // The device's buffer is full: the new sound does not wait for room.
    player->play("short.wav");
    // Each sound that starts brings one flush, so the second shows that short.wav has taken over.
    // Letting go before that could let the hanging write of long.wav through and make the first
    // piece longer than 661 samples.
    ASSERT_TRUE(output->waitUntil([](const auto& state) {
        return state.waitingToWrite &&
               std::count(state.calls.begin(), state.calls.end(), Call::flush) == 2;
    }));
    output->letGo();
    // A head start of 10 ms and a chunk of 5 ms had gone when it was cut.
    const std::size_t beforeTheCut = 441 + 220;
    ASSERT_TRUE(waitForSound(beforeTheCut + shortClip.samples.size()));
    const auto heard = output->heard();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], Samples(longClip.samples.begin(), longClip.samples.begin() + beforeTheCut));
    EXPECT_EQ(heard[1], shortClip.samples);
}

TEST_F(ClipPlayerTest, OfManyRequestsMadeMeanwhileOnlyTheNewestSounds)
{
    startPlayer();
    output->holdWrites();
    player->play("long.wav");
    ASSERT_TRUE(waitForWriteToHang());
    player->play("stereo.wav");
    player->play("long.wav");
    player->play("short.wav");
    // The clips start with different samples, so a waiting -5000 proves that the worker has
    // dropped long.wav and passed over the requests between.
    ASSERT_TRUE(output->waitUntil([&](const auto& state) {
        return state.waitingToWrite && state.waitingSample == shortClip.samples[0];
    }));
    output->letGo();
    ASSERT_TRUE(waitForSound(shortClip.samples.size()));
    stopPlayer();
    EXPECT_EQ(output->heard(), std::vector<Samples>{shortClip.samples});
}

TEST_F(ClipPlayerTest, TenPlaysOfOneClipAreEachHeardWhole)
{
    startPlayer();
    for (int play = 1; play <= 10; ++play) {
        player->play("short.wav");
        // Waits for 1000 samples more each round, 3000 after the third play. Without the wait the
        // next play would cut the clip or replace its request.
        ASSERT_TRUE(waitForSound(play * shortClip.samples.size()));
    }
    stopPlayer();
    EXPECT_EQ(output->heard(), std::vector<Samples>(10, shortClip.samples));
}

TEST_F(ClipPlayerTest, AMissingClipIsReportedOnceAndLeavesTheSoundPlayingAlone)
{
    startPlayer();
    output->holdWrites();
    player->play("long.wav");
    ASSERT_TRUE(waitForWriteToHang());
    for (int play = 1; play <= 3; ++play) {
        // The worker gives way, finds nothing to play, and writes on.
        player->play("nowhere.wav");
        // The first hanging write counts as one, and each missing clip makes the worker call write
        // once more: 2 after the first request, 4 after the third. Waiting each time keeps a
        // request from being replaced by the next before the worker has seen it.
        ASSERT_TRUE(output->waitUntil([&](const auto& state) {
            return state.waitingToWrite &&
                   std::count(state.calls.begin(), state.calls.end(), Call::write) == play + 1;
        }));
    }
    output->letGo();
    ASSERT_TRUE(waitForSound(longClip.samples.size()));
    EXPECT_EQ(output->heard(), std::vector<Samples>{longClip.samples});
    // The one flush is that of long.wav starting: a clip that cannot be loaded must not empty the
    // device's buffer.
    EXPECT_EQ(output->count(Call::flush), 1);
    ASSERT_EQ(reports.lines().size(), 1u);
    EXPECT_NE(reports.lines()[0].find("nowhere.wav"), std::string::npos);
}

TEST_F(ClipPlayerTest, AClipPutInPlaceLaterPlays)
{
    startPlayer();
    player->play("late.wav");
    // The report shows that the worker has already looked for the file in vain. Written sooner,
    // the file might be found by the first request, and nothing would be tested.
    ASSERT_TRUE(reports.waitFor(1));
    ASSERT_TRUE(writeWavFile(folder / "late.wav", shortClip));
    player->play("late.wav");
    ASSERT_TRUE(waitForSound(shortClip.samples.size()));
    EXPECT_EQ(output->heard(), std::vector<Samples>{shortClip.samples});
}

TEST_F(ClipPlayerTest, NamesReachingOutsideTheFolderAreNotRead)
{
    // The file really exists beside the folder, so silence means that the name was refused and not
    // that nothing was there.
    ASSERT_TRUE(writeWavFile(folder.path().parent_path() /
                                 (folder.path().filename().string() + "-outside.wav"),
                             shortClip));
    startPlayer();
    player->play("../" + folder.path().filename().string() + "-outside.wav");
    player->play((folder / "short.wav").string());
    player->play("");
    stopPlayer();
    // Lies outside the temporary folder, so it has to be removed separately.
    std::filesystem::remove(folder.path().parent_path() /
                            (folder.path().filename().string() + "-outside.wav"));
    EXPECT_TRUE(output->heard().empty());
    EXPECT_EQ(output->count(Call::open), 0);
}

TEST_F(ClipPlayerTest, AMissingDeviceIsReportedOnceAndTheGameGoesOn)
{
    startPlayer([](FakeSoundOutput& fake) { fake.setMissing(true); });
    for (int i = 0; i < 5; ++i)
        player->play("short.wav");
    // At least one, not five: requests made in quick succession may replace each other before the
    // worker takes them up.
    ASSERT_TRUE(output->waitUntil([](const auto& state) {
        return std::count(state.calls.begin(), state.calls.end(), Call::open) >= 1;
    }));
    stopPlayer();
    ASSERT_EQ(reports.lines().size(), 1u);
    EXPECT_NE(reports.lines()[0].find("no such device"), std::string::npos);
    EXPECT_TRUE(output->heard().empty());
}

TEST_F(ClipPlayerTest, ALostDeviceIsTriedAgainOnTheNextPlay)
{
    startPlayer([](FakeSoundOutput& fake) { fake.failWrites(1); });
    player->play("long.wav");
    // The close shows that long.wav has been given up after its failed write. Only then is the
    // next clip asked for, which must sound alone, without the rest of long.wav.
    ASSERT_TRUE(output->waitUntil([](const auto& state) {
        return std::count(state.calls.begin(), state.calls.end(), Call::close) >= 1;
    }));
    player->play("short.wav");
    ASSERT_TRUE(waitForSound(shortClip.samples.size()));
    stopPlayer();
    EXPECT_EQ(output->heard(), std::vector<Samples>{shortClip.samples});
    EXPECT_EQ(reports.lines().size(), 1u);
}

TEST_F(ClipPlayerTest, AClipOfAnotherFormatOpensTheDeviceAfresh)
{
    startPlayer();
    player->play("short.wav");
    ASSERT_TRUE(waitForSound(shortClip.samples.size()));
    player->play("stereo.wav");
    // 1000 mono samples and 2000 stereo frames, 5000 samples in all.
    ASSERT_TRUE(waitForSound(shortClip.samples.size() + otherRate.samples.size()));
    EXPECT_EQ(output->state().opened, (std::vector<PcmFormat>{{44100, 1}, {22050, 2}}));
    EXPECT_EQ(output->heard(), (std::vector<Samples>{shortClip.samples, otherRate.samples}));
}

TEST_F(ClipPlayerTest, TheDeviceRestsAfterSilenceAndWakesForTheNextSound)
{
    startPlayer({}, {.chunk = 5ms, .headStart = 10ms, .restAfter = 20ms});
    player->play("short.wav");
    // Waits for the device to be released after 20 ms of silence, so that the second play finds it
    // at rest.
    ASSERT_TRUE(output->waitUntil([](const auto& state) {
        return std::count(state.calls.begin(), state.calls.end(), Call::release) == 1;
    }));
    player->play("short.wav");
    ASSERT_TRUE(waitForSound(2 * shortClip.samples.size()));
    EXPECT_EQ(output->heard(), std::vector<Samples>(2, shortClip.samples));
}

TEST_F(ClipPlayerTest, ClosingThePlayerCutsTheSoundWithoutWaitingForIt)
{
    startPlayer();
    output->holdWrites();
    player->play("long.wav");
    ASSERT_TRUE(waitForWriteToHang());
    // Not stopPlayer(), which would let the write go first.
    player.reset(); // the write still hangs: only cancel() can end it
    const auto state = output->state();
    EXPECT_TRUE(state.cancelled);
    EXPECT_EQ(state.calls.back(), Call::close);
    EXPECT_TRUE(output->heard().empty());
    // A write ended by closing the player is no device failure and must not be reported as one.
    EXPECT_TRUE(reports.lines().empty());
}

} // namespace
