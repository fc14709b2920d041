// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the playback tests judge a recording: a clip is heard whole when it is
// heard to its end with no more than a few 10 ms blocks lost, as a server
// under load loses a cycle of its graph now and then; a clip cut short, or
// with a long hole, is not.
#include "tests/support/recording_analysis.h"
#include "tools/clip_synthesis.h"

#include <gtest/gtest.h>

#include <functional>

using namespace bingo;
using namespace bingo::testing;

namespace {

// PipeWire's graph cycle (1024 frames at 48000 Hz) at the clips' rate.
constexpr std::size_t cycle = 1024 * 44100 / 48000;
constexpr std::size_t lead = 13230; // 300 ms of silence before the clip

using Samples = std::vector<std::int16_t>;

struct Damage {
    std::string name;
    // Changes the clip's samples as a server or a recording would.
    std::function<void(Samples&)> apply;
    bool whole;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

std::ptrdiff_t at(const Samples& clip, double share)
{
    return static_cast<std::ptrdiff_t>(static_cast<double>(clip.size()) * share);
}

void silenceInserted(Samples& s, double share, std::size_t length)
{
    s.insert(s.begin() + at(s, share), length, 0);
}

void silenced(Samples& s, double share, std::size_t length)
{
    std::fill_n(s.begin() + at(s, share), length, 0);
}

void dropped(Samples& s, double share, std::size_t length)
{
    const auto from = s.begin() + at(s, share);
    s.erase(from, from + static_cast<std::ptrdiff_t>(length));
}

const Damage damages[] = {
    {"None", [](Samples&) {}, true},
    // As recorded through pipewire-pulse when its graph missed a cycle: the
    // cycle's sound lost, a cycle of silence more, the rest a cycle later.
    {"CycleLostAndCycleOfSilenceMore",
     [](Samples& s) {
         silenced(s, 0.53, cycle);
         silenceInserted(s, 0.53, cycle);
     },
     true},
    // As PipeWire's own recorder heard the same: the cycle's sound lost.
    {"CycleOfSoundSilenced", [](Samples& s) { silenced(s, 0.53, cycle); }, true},
    {"CycleOfSoundDropped", [](Samples& s) { dropped(s, 0.53, cycle); }, true},
    {"CycleOfSilenceInsertedTwice",
     [](Samples& s) {
         silenceInserted(s, 0.3, cycle);
         silenceInserted(s, 0.7, cycle);
     },
     true},
    // What a player would call broken.
    {"HoleOf200ms", [](Samples& s) { silenced(s, 0.4, 8820); }, false},
    {"CutInItsLastTenth", [](Samples& s) { s.resize(static_cast<std::size_t>(at(s, 0.9))); }, false},
};

// Made once: synthesis takes a while.
const PcmClip& applause()
{
    static const PcmClip clip = applauseClip();
    return clip;
}

class DamagedRecording : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedRecording, IsHeardWholeOnlyWhenWhatIsLostIsAFewBlocks)
{
    const PcmClip& clip = applause();
    Samples played = clip.samples;
    GetParam().apply(played);
    Samples recording(lead, 0);
    recording.insert(recording.end(), played.begin(), played.end());
    recording.resize(recording.size() + lead, 0);

    const auto hearing = findHearing(recording, clip);
    ASSERT_TRUE(hearing) << "the applause was not found at all";
    EXPECT_NEAR(static_cast<double>(hearing->start), static_cast<double>(lead), 10);
    EXPECT_EQ(hearing->whole(clip), GetParam().whole)
        << "heard " << hearing->heard << " of " << soundLength(clip) << ", "
        << hearing->missed << " blocks missed";
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedRecording, ::testing::ValuesIn(damages),
                         [](const auto& info) { return info.param.name; });

} // namespace
