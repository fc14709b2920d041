// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the playback tests judge a recording: a clip is heard whole when it is
// heard to its end with no more than a few 10 ms blocks lost, as a server
// under load loses a cycle of its graph now and then; a clip cut short, or
// with a long hole, is not.
#include "tests/support/recording_analysis.h"
#include "tests/support/sound_file.h"
#include "tools/clip_synthesis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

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

// The last 10 ms block of the clip's sound, as the analysis reads it
// block by block from the start, or the one before it too.
void lastBlocksSilenced(Samples& s, std::size_t blocks)
{
    const std::size_t length = soundLength(PcmClip{{}, s});
    const std::size_t lastBlock = (length - 1) / analysisBlock * analysisBlock;
    std::fill(s.begin() + static_cast<std::ptrdiff_t>(lastBlock - (blocks - 1) * analysisBlock),
              s.begin() + static_cast<std::ptrdiff_t>(length), 0);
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
    // Short and fading, it is lost as any other block may be.
    {"LastBlockLost", [](Samples& s) { lastBlocksSilenced(s, 1); }, true},
    // As PipeWire played it with every core busy: a cycle lost every half
    // second or so.
    {"ACycleLostEveryHalfSecond",
     [](Samples& s) {
         for (const double share : {0.1, 0.3, 0.5, 0.7, 0.9})
             silenced(s, share, cycle);
     },
     true},
    // What a player would call broken.
    {"HoleOf200ms", [](Samples& s) { silenced(s, 0.4, 8820); }, false},
    {"HoleOf60ms", [](Samples& s) { silenced(s, 0.4, 2646); }, false},
    {"CutInItsLastTenth", [](Samples& s) { s.resize(static_cast<std::size_t>(at(s, 0.9))); }, false},
    {"CutBeforeItsLastTwoBlocks", [](Samples& s) { lastBlocksSilenced(s, 2); }, false},
};

// Made once: synthesis takes a while.
const PcmClip& applause()
{
    static const PcmClip clip = applauseClip();
    return clip;
}

// The clip, damaged, between two stretches of silence, and where it is found.
std::optional<Hearing> hearingOf(const PcmClip& clip, const Damage& damage)
{
    Samples played = clip.samples;
    damage.apply(played);
    Samples recording(lead, 0);
    recording.insert(recording.end(), played.begin(), played.end());
    recording.resize(recording.size() + lead, 0);
    return findHearing(recording, clip);
}

class DamagedRecording : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedRecording, IsHeardWholeOnlyWhenWhatIsLostIsAFewBlocks)
{
    const PcmClip& clip = applause();
    const auto hearing = hearingOf(clip, GetParam());
    ASSERT_TRUE(hearing) << "the applause was not found at all";
    EXPECT_NEAR(static_cast<double>(hearing->start), static_cast<double>(lead), 10);
    EXPECT_EQ(hearing->whole(clip), GetParam().whole)
        << "heard " << hearing->heard << " of " << soundLength(clip) << ", "
        << hearing->missed << " blocks missed, " << hearing->longestGap << " in a row";
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedRecording, ::testing::ValuesIn(damages),
                         [](const auto& info) { return info.param.name; });

// The sound theme's bell is a tenth of the applause's length: a missed
// cycle costs it more than one block in twenty, and is still the server's.
const Damage bellDamages[] = {
    {"None", [](Samples&) {}, true},
    {"CycleLostAndCycleOfSilenceMore",
     [](Samples& s) {
         silenced(s, 0.4, cycle);
         silenceInserted(s, 0.4, cycle);
     },
     true},
    {"CycleOfSoundSilenced", [](Samples& s) { silenced(s, 0.4, cycle); }, true},
    {"LastBlockLost", [](Samples& s) { lastBlocksSilenced(s, 1); }, true},
    {"HoleOf50ms", [](Samples& s) { silenced(s, 0.3, 2205); }, false},
    {"CutInItsLastThird", [](Samples& s) { s.resize(static_cast<std::size_t>(at(s, 0.66))); }, false},
};

class DamagedBell : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedBell, IsHeardWholeOnlyWhenWhatIsLostIsOneMissedCycle)
{
    const auto bell = readSoundFile(themeBellFile);
    ASSERT_TRUE(bell && !bell->samples.empty()) << themeBellFile << " cannot be read";
    const auto hearing = hearingOf(*bell, GetParam());
    ASSERT_TRUE(hearing) << "the bell was not found at all";
    EXPECT_EQ(hearing->whole(*bell), GetParam().whole)
        << "heard " << hearing->heard << " of " << soundLength(*bell) << ", "
        << hearing->missed << " blocks missed, " << hearing->longestGap << " in a row";
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedBell, ::testing::ValuesIn(bellDamages),
                         [](const auto& info) { return info.param.name; });

// Ten clicks a quick player asks for 100 ms apart, each cut by the next
// once its sound is over, and one of them damaged: a hole splits none of
// them in two, and a click not played or played twice is counted so.
struct ClicksDamage {
    std::string name;
    std::function<void(std::vector<Samples>&)> apply; // on the clicks as played
    std::size_t hearings;
};

void PrintTo(const ClicksDamage& damage, std::ostream* out) { *out << damage.name; }

constexpr std::size_t clickSpacing = 4410; // 100 ms
constexpr std::size_t damagedClick = 4;

const ClicksDamage clicksDamages[] = {
    {"None", [](std::vector<Samples>&) {}, 10},
    {"CycleLostAndCycleOfSilenceMore",
     [](std::vector<Samples>& clicks) {
         silenced(clicks[damagedClick], 0.1, cycle);
         silenceInserted(clicks[damagedClick], 0.1, cycle);
     },
     10},
    {"CycleOfSilenceInserted",
     [](std::vector<Samples>& clicks) { silenceInserted(clicks[damagedClick], 0.2, cycle); }, 10},
    {"CycleOfSoundDropped",
     [](std::vector<Samples>& clicks) { dropped(clicks[damagedClick], 0.1, cycle); }, 10},
    {"OneNotPlayed",
     [](std::vector<Samples>& clicks) {
         std::fill(clicks[damagedClick].begin(), clicks[damagedClick].end(), 0);
     },
     9},
    {"OnePlayedTwice",
     [](std::vector<Samples>& clicks) {
         clicks.insert(clicks.begin() + damagedClick, clicks[damagedClick]);
     },
     11},
};

class DamagedClicks : public ::testing::TestWithParam<ClicksDamage> {};

TEST_P(DamagedClicks, AreEachHeardOnceAndWhole)
{
    const PcmClip click = clickTick();
    std::vector<Samples> clicks(10, click.samples);
    GetParam().apply(clicks);
    Samples recording(lead, 0);
    for (auto& played : clicks) {
        played.resize(clickSpacing, 0);
        recording.insert(recording.end(), played.begin(), played.end());
    }
    recording.resize(recording.size() + lead, 0);

    const auto hearings = findHearings(recording, click);
    ASSERT_EQ(hearings.size(), GetParam().hearings);
    for (std::size_t i = 0; i < hearings.size(); ++i)
        EXPECT_TRUE(hearings[i].whole(click))
            << "click " << i << ": heard " << hearings[i].heard << " of " << soundLength(click)
            << ", " << hearings[i].missed << " blocks missed";
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedClicks, ::testing::ValuesIn(clicksDamages),
                         [](const auto& info) { return info.param.name; });

// The sound theme's bell sounding during the applause, as the sink mixes
// them, and the applause cut or not.
struct Mix {
    std::string name;
    double bellAt;                // share of the applause
    std::optional<double> cutAt; // likewise
    bool whole;
};

void PrintTo(const Mix& mix, std::ostream* out) { *out << mix.name; }

const Mix mixes[] = {
    {"BellInTheMiddle", 0.4, std::nullopt, true},
    {"BellShortlyBeforeItsEnd", 0.85, std::nullopt, true},
    {"CutWhereTheBellStarts", 0.4, 0.4, false},
    {"CutAfterTheBell", 0.4, 0.6, false},
};

class MixedRecording : public ::testing::TestWithParam<Mix> {};

TEST_P(MixedRecording, IsHeardWholeBesideTheOtherSoundOnlyWhenNotCut)
{
    const PcmClip& clip = applause();
    const auto bell = readSoundFile(themeBellFile);
    ASSERT_TRUE(bell && !bell->samples.empty()) << themeBellFile << " cannot be read";
    Samples played = clip.samples;
    if (GetParam().cutAt)
        played.resize(static_cast<std::size_t>(at(played, *GetParam().cutAt)));
    Samples recording(lead, 0);
    recording.insert(recording.end(), played.begin(), played.end());
    recording.resize(lead + clip.samples.size() + bell->samples.size() + lead, 0);
    const auto bellStart = static_cast<std::size_t>(lead + at(clip.samples, GetParam().bellAt));
    for (std::size_t i = 0; i < bell->samples.size(); ++i) {
        const int mixed = recording[bellStart + i] + bell->samples[i];
        recording[bellStart + i] = static_cast<std::int16_t>(std::clamp(mixed, -32768, 32767));
    }

    const auto hearing = findHearing(recording, clip);
    ASSERT_TRUE(hearing) << "the applause was not found at all";
    EXPECT_EQ(hearing->wholeBeside(clip, *bell), GetParam().whole)
        << "heard " << hearing->heard << " of " << soundLength(clip) << ", "
        << hearing->missed << " blocks missed, " << hearing->longestGap << " in a row";
}

INSTANTIATE_TEST_SUITE_P(Mixes, MixedRecording, ::testing::ValuesIn(mixes),
                         [](const auto& info) { return info.param.name; });

} // namespace
