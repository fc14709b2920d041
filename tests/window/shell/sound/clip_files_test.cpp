// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/clip_synthesis.h"
#include "window/shell/sound/clip_file.h"
#include "window/shell/sound/wav_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <fstream>
#include <iterator>

using namespace bingo;

namespace {

// The clips as the build made them, beside the game.
const std::filesystem::path clipFolder = BINGO_CLIP_FOLDER;

struct ClipFacts {
    std::string name;
    double shortest, longest; // seconds
};

// GoogleTest finds this by the argument's type and prints the name where it would otherwise dump
// the struct's bytes.
void PrintTo(const ClipFacts& facts, std::ostream* out) { *out << facts.name; }

// A file that can't be opened gives no bytes, so a missing clip shows up as a mismatch in the
// comparison.
std::vector<std::uint8_t> fileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An unknown name gives an empty clip and no failure, which is why IsOurClipAsTheBuildWroteIt
// asserts that there are samples before it compares.
PcmClip synthesised(const std::string& name)
{
    for (auto& named : bingo::gameClips())
        if (named.name == name)
            return named.clip;
    return {};
}

double seconds(const PcmClip& clip)
{
    return static_cast<double>(clip.frames()) / clip.format.sampleRate;
}

// Loudness between two times in seconds, as a share of full scale: samples all at 16384 give 0.5.
// Times become sample indexes straight from the rate, which holds for mono only. The end is cut to
// the clip's length, and an empty span gives 0 instead of dividing by zero.
double rms(const PcmClip& clip, double from, double to)
{
    const auto first = static_cast<std::size_t>(from * clip.format.sampleRate);
    const auto last =
        std::min(clip.samples.size(), static_cast<std::size_t>(to * clip.format.sampleRate));
    double sum = 0;
    for (std::size_t i = first; i < last; ++i)
        sum += static_cast<double>(clip.samples[i]) * clip.samples[i];
    return last > first ? std::sqrt(sum / static_cast<double>(last - first)) / 32768 : 0;
}

// How often the sound crosses zero, per second: bright sounds cross often.
double crossingsPerSecond(const PcmClip& clip)
{
    int crossings = 0;
    // Zero counts as positive, so -1, 0, 1 is one crossing and 1, 0, 1 is none.
    for (std::size_t i = 1; i < clip.samples.size(); ++i)
        crossings += (clip.samples[i - 1] < 0) != (clip.samples[i] < 0);
    return crossings / seconds(clip);
}

const ClipFacts gameClips[] = {{"logo.wav", 1.5, 2.0},
                               {"click.wav", 0.05, 0.08},
                               {"applause.wav", 2.0, 3.0},
                               {"haha.wav", 1.2, 1.8}};

class GameClip : public ::testing::TestWithParam<ClipFacts> {};

// The file beside the game is our clip as a plain 16-bit PCM WAV.
TEST_P(GameClip, IsOurClipAsTheBuildWroteIt)
{
    const auto clip = synthesised(GetParam().name);
    ASSERT_FALSE(clip.samples.empty());
    EXPECT_EQ(fileBytes(clipFolder / GetParam().name), wavBytes(clip));
}

TEST_P(GameClip, IsSixteenBitMonoAt44100HzOfItsLength)
{
    const auto clip = synthesised(GetParam().name);
    EXPECT_EQ(clip.format, (PcmFormat{44100, 1}));
    // Its sound, before the silence it ends in.
    EXPECT_GE(seconds(clip) - 0.1, GetParam().shortest);
    EXPECT_LE(seconds(clip) - 0.1, GetParam().longest);
}

TEST_P(GameClip, IsClearlyAudibleWithoutClipping)
{
    const auto clip = synthesised(GetParam().name);
    int peak = 0;
    // Widened to int before abs, so that -32768 becomes 32768 and fails the upper limit too.
    for (std::int16_t sample : clip.samples)
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    EXPECT_GT(peak, 16000);
    EXPECT_LT(peak, 32767);
}

// So that a player that drops a clip's end is caught by ear and by test;
// the clip then ends in 100 ms of silence, which a server may drop.
TEST_P(GameClip, SoundsOnIntoItsLastTenthThenEndsInSilence)
{
    const auto clip = synthesised(GetParam().name);
    const double length = seconds(clip) - 0.1;
    EXPECT_GT(rms(clip, length * 0.9, length), 0.002);
    // An exact zero is right here: the sum of squares is zero only if every sample in the span is.
    EXPECT_EQ(rms(clip, length, length + 0.1), 0);
}

// Test names may not hold a dot, so "logo.wav" becomes "logo".
INSTANTIATE_TEST_SUITE_P(Clips, GameClip, ::testing::ValuesIn(gameClips), [](const auto& info) {
    return info.param.name.substr(0, info.param.name.find('.'));
});

TEST(GameClips, AreEachClearlyDistinct)
{
    std::vector<PcmClip> clips;
    for (const auto& facts : gameClips)
        clips.push_back(synthesised(facts.name));
    for (std::size_t a = 0; a < clips.size(); ++a) {
        // Starting after a takes each pair once and never sets a clip against itself.
        for (std::size_t b = a + 1; b < clips.size(); ++b) {
            const bool lengthDiffers = std::abs(seconds(clips[a]) - seconds(clips[b])) > 0.2;
            const double brightA = crossingsPerSecond(clips[a]),
                         brightB = crossingsPerSecond(clips[b]);
            // The gap is measured against the brighter clip: 1000 and 1400 crossings differ (400
            // is over 350), 1000 and 1300 do not (300 is under 325).
            const bool brightnessDiffers =
                std::abs(brightA - brightB) > 0.25 * std::max(brightA, brightB);
            EXPECT_TRUE(lengthDiffers || brightnessDiffers)
                << gameClips[a].name << " and " << gameClips[b].name;
        }
    }
}

// A clip plays whole or not at all: the header check before each play.
struct ClipShape {
    std::string name;
    std::function<std::vector<std::uint8_t>(std::vector<std::uint8_t>)> reshape;
    bool whole;
};

void PrintTo(const ClipShape& shape, std::ostream* out) { *out << shape.name; }

class ClipHeaderCheck : public ::testing::TestWithParam<ClipShape> {};

std::vector<std::uint8_t> withListChunkFirst(std::vector<std::uint8_t> wav)
{
    // A 5-byte LIST chunk (padded to 6) between the RIFF header and "fmt ".
    const std::vector<std::uint8_t> list = {'L', 'I', 'S', 'T', 5, 0, 0, 0, 'a', 'b', 'c', 'd', 'e', 0};
    // Byte 12 is just past "RIFF", the size and "WAVE". The RIFF size keeps its old value, and the
    // chunk's own size says 5 without the padding byte, so a reader has to step over 6 to reach
    // "fmt ".
    wav.insert(wav.begin() + 12, list.begin(), list.end());
    return wav;
}

TEST_P(ClipHeaderCheck, TakesOnlyAFileThatHoldsAllItsSound)
{
    const auto file = std::filesystem::path(::testing::TempDir()) / ("clip-" + GetParam().name + ".wav");
    const auto bytes = GetParam().reshape(wavBytes(synthesised("click.wav")));
    {
        // The block closes the stream, so all bytes are in the file before it is checked.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    EXPECT_EQ(holdsItsWholeSound(file), GetParam().whole);
    std::filesystem::remove(file);
}

// In the plain layout the header takes 44 bytes and the "data" tag starts at byte 36. HeaderOnly
// thus keeps a header that promises sound with none behind it, and NoSoundChunk turns the tag into
// "xata".
INSTANTIATE_TEST_SUITE_P(
    Shapes, ClipHeaderCheck,
    ::testing::Values(
        ClipShape{"Whole", [](auto wav) { return wav; }, true},
        ClipShape{"ListChunkBeforeTheSound", withListChunkFirst, true},
        ClipShape{"LastByteCutOff", [](auto wav) { wav.pop_back(); return wav; }, false},
        ClipShape{"HeaderOnly", [](auto wav) { wav.resize(44); return wav; }, false},
        ClipShape{"Empty", [](auto) { return std::vector<std::uint8_t>{}; }, false},
        ClipShape{"NotRiff", [](auto wav) { wav[0] = 'X'; return wav; }, false},
        ClipShape{"NoSoundChunk", [](auto wav) { wav[36] = 'x'; return wav; }, false}),
    [](const auto& info) { return info.param.name; });

TEST(ClipHeaderCheckOf, AMissingFileOrAFolderIsNoClip)
{
    EXPECT_FALSE(holdsItsWholeSound(std::filesystem::path(::testing::TempDir()) / "no-such-clip.wav"));
    // A folder does exist as a path, so a test for existence alone would not be enough.
    EXPECT_FALSE(holdsItsWholeSound(::testing::TempDir()));
}

} // namespace
