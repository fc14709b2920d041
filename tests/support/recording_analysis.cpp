// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/recording_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <utility>

namespace bingo::testing {

namespace {

// Louder than any rounding a server's mixing leaves in silence.
constexpr int audible = 64;
constexpr std::size_t block = analysisBlock;
// How far a clip's true start may lie from its first audible sample: a sink
// that rewinds to start a new sound hands its monitor a few milliseconds
// twice over there.
constexpr std::ptrdiff_t search = 256;
// Likeness of shape (normalised correlation) of a block heard as played;
// resampling twice keeps it above 0.95 for every block of the clips. The
// server may play event sounds at a volume of its own.
constexpr double alike = 0.8;
constexpr double softest = 0.25, loudest = 4;
// How far a block may sit from where the one before it was found.
constexpr std::size_t slip = 400;
// PipeWire's graph cycle, 1024 frames at 48000 Hz, in samples at 44100 Hz.
constexpr std::size_t graphCycle = 1024 * 44100 / 48000;
// How far the clip may move at a hole: a server whose graph misses a cycle
// under load plays a cycle of silence in place of the clip's sound there,
// and a recording through pipewire-pulse may hold a cycle more.
constexpr std::size_t hole = 2 * graphCycle + slip;

// Normalised correlation of clip[c..c+n) and recording[r..r+n), and the
// recording's loudness against the clip's there.
struct Likeness {
    double shape = 0;
    double gain = 0;
};

Likeness likeness(std::span<const std::int16_t> clip, std::size_t c,
                  std::span<const std::int16_t> recording, std::size_t r, std::size_t n)
{
    double cc = 0, rr = 0, cr = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double a = clip[c + i], b = recording[r + i];
        cc += a * a;
        rr += b * b;
        cr += a * b;
    }
    if (cc == 0 || rr == 0)
        return {cc == 0 && rr == 0 ? 1.0 : 0.0, cc == 0 ? 0 : std::sqrt(rr / cc)};
    return {cr / std::sqrt(cc * rr), std::sqrt(rr / cc)};
}

bool quietBlock(std::span<const std::int16_t> samples, std::size_t at, std::size_t n)
{
    return std::all_of(samples.begin() + static_cast<std::ptrdiff_t>(at),
                       samples.begin() + static_cast<std::ptrdiff_t>(at + n),
                       [](std::int16_t s) { return std::abs(s) < audible; });
}

} // namespace

std::optional<std::size_t> firstSoundAfter(std::span<const std::int16_t> recording,
                                           std::size_t from)
{
    const auto found =
        std::find_if(recording.begin() + static_cast<std::ptrdiff_t>(std::min(from, recording.size())),
                     recording.end(), [](std::int16_t s) { return std::abs(s) >= audible; });
    if (found == recording.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - recording.begin());
}

std::size_t soundLength(const PcmClip& clip)
{
    const auto last = std::find_if(clip.samples.rbegin(), clip.samples.rend(),
                                   [](std::int16_t s) { return std::abs(s) >= audible; });
    return static_cast<std::size_t>(clip.samples.rend() - last);
}

std::optional<Hearing> findHearing(std::span<const std::int16_t> recording, const PcmClip& clip,
                                   std::size_t from)
{
    const std::span<const std::int16_t> samples(clip.samples);
    const auto lead = firstSoundAfter(samples, 0);
    if (!lead)
        return std::nullopt;
    // The opening, past the first block, which a rewind may blur.
    const std::size_t openingAt = *lead + block;
    if (openingAt >= samples.size())
        return std::nullopt;
    // One block of it: a sound cut by the next may last no longer.
    const std::size_t opening = std::min<std::size_t>(block, samples.size() - openingAt);

    for (auto onset = firstSoundAfter(recording, from); onset;
         onset = firstSoundAfter(recording, *onset + 2 * search + 1)) {
        // The shift around the onset that matches the clip's opening best.
        double best = 0;
        std::ptrdiff_t bestAt = -1;
        for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(*onset) - search;
             at <= static_cast<std::ptrdiff_t>(*onset) + search; ++at) {
            if (at < static_cast<std::ptrdiff_t>(*lead) ||
                static_cast<std::size_t>(at) + block + opening > recording.size())
                continue;
            const double shape = likeness(samples, openingAt, recording,
                                          static_cast<std::size_t>(at) + block, opening)
                                     .shape;
            if (shape > best) {
                best = shape;
                bestAt = at;
            }
        }
        if (best < alike)
            continue;
        Hearing hearing{static_cast<std::size_t>(bestAt) - *lead, 0};
        // Then block by block to the clip's end. The first block counts as
        // heard when the next is. A rewind hands on a few samples twice, and
        // a loaded machine may drop some on their way to the recording, so
        // each block is looked for near where the one before was found.
        hearing.heard = std::min(block, soundLength(clip));
        std::size_t offset = hearing.start;
        const std::size_t length = soundLength(clip);
        // The shift within reach of offset that matches block at best.
        const auto bestShift = [&](std::size_t at, std::size_t n, std::size_t reach) {
            double best = 0;
            std::size_t bestOffset = offset;
            for (std::size_t shifted = offset > reach ? offset - reach : 0;
                 shifted <= offset + reach && shifted + at + n <= recording.size(); ++shifted) {
                const auto l = likeness(samples, at, recording, shifted + at, n);
                if (l.shape > best && l.gain > softest && l.gain < loudest) {
                    best = l.shape;
                    bestOffset = shifted;
                }
            }
            return std::pair{best >= alike, bestOffset};
        };
        std::size_t missedInARow = 0;
        for (std::size_t at = block; at < length; at += block) {
            const std::size_t n = std::min(block, length - at);
            bool heard = false;
            std::size_t bestOffset = offset;
            if (quietBlock(samples, at, n)) {
                heard = offset + at + n <= recording.size() && quietBlock(recording, offset + at, n);
            } else {
                std::tie(heard, bestOffset) = bestShift(at, n, slip);
                // Past a hole, the clip goes on a cycle or two away.
                if (!heard)
                    std::tie(heard, bestOffset) = bestShift(at, n, hole);
            }
            if (!heard) {
                ++hearing.missed;
                ++missedInARow;
                continue;
            }
            hearing.longestGap = std::max(hearing.longestGap, missedInARow);
            missedInARow = 0;
            offset = bestOffset;
            hearing.heard = at + n;
            hearing.drift =
                static_cast<std::ptrdiff_t>(offset) - static_cast<std::ptrdiff_t>(hearing.start);
        }
        return hearing;
    }
    return std::nullopt;
}

std::vector<Hearing> findHearings(std::span<const std::int16_t> recording, const PcmClip& clip,
                                  std::size_t from)
{
    std::vector<Hearing> hearings;
    while (auto hearing = findHearing(recording, clip, from)) {
        hearings.push_back(*hearing);
        // On from where it ended: past a hole the rest of the clip lies
        // later, and its tail would be read as the opening of another.
        from = std::max(hearing->end(), hearing->start + block);
    }
    return hearings;
}

bool silentBetween(std::span<const std::int16_t> recording, std::size_t from, std::size_t to)
{
    to = std::min(to, recording.size());
    return from >= to || quietBlock(recording, from, to - from);
}

} // namespace bingo::testing
