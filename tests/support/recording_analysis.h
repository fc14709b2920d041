// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/shell/sound/pcm_clip.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace bingo::testing {

// Where a clip was heard in a recording of 16-bit mono at the clip's own
// rate, and how much of it. The server may have resampled the clip (to a
// 48000 Hz sink and back) and mixed it in floating point, so the recording
// is compared with the clip in 10 ms blocks by their likeness of shape,
// not sample for sample.
// How many of the clip's samples lead up to its last audible one: the
// silence it may end in can be cut by the next sound, unheard.
std::size_t soundLength(const PcmClip& clip);

// The blocks the recording is compared in: 10 ms at 44100 Hz.
constexpr std::size_t analysisBlock = 441;

struct Hearing {
    std::size_t start = 0; // index in the recording of the clip's first sample
    std::size_t heard = 0; // how many of the clip's samples follow there, block by block
    std::ptrdiff_t drift = 0; // how much later than its start its last block heard lies
    std::size_t missed = 0;   // 10 ms blocks before that not found
    std::size_t longestGap = 0; // the most of them in a row

    std::size_t end() const
    {
        return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(start + heard) + drift);
    }
    // Heard to its last sound, all but a few blocks lost (by a server whose
    // graph missed a cycle under load, or on the way to the recording), and
    // no more than one missed cycle's worth in a row: that is a drop a
    // listener takes for the server's, where a longer gap is a hole in the
    // sound. A cut sound loses every block after the cut.
    bool whole(const PcmClip& clip) const
    {
        return heardToItsEnd(clip) && longestGap <= blocksOfOneMissedCycle &&
               missed <= blocksThatMayBeLost(soundLength(clip));
    }
    // The same while another sound played beside it: where both sounded at
    // once neither is heard as it was made, so those blocks may be lost too.
    // Its end must be clear of the other: a sound covered to its end cannot
    // be told from a cut one.
    bool wholeBeside(const PcmClip& clip, const PcmClip& other) const
    {
        return heardToItsEnd(clip) &&
               missed <= blocksThatMayBeLost(soundLength(clip)) + soundLength(other) / analysisBlock;
    }

    // To its last block: that one is short and fading, and may be lost as
    // any other block may; a cut sound loses every block after the cut.
    bool heardToItsEnd(const PcmClip& clip) const { return heard + analysisBlock >= soundLength(clip); }
    // Where in the recording the clip's last sound lies, heard or not.
    std::size_t soundEnd(const PcmClip& clip) const
    {
        return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(start + soundLength(clip)) +
                                        drift);
    }

    // One missed cycle of PipeWire's graph (21 ms) costs two to four blocks.
    static constexpr std::size_t blocksOfOneMissedCycle = 4;
    // One block in ten: with every core busy PipeWire was seen to miss a
    // cycle every half second or so, 14 or 15 of the applause's 258 blocks;
    // on a short sound still the one missed cycle.
    static std::size_t blocksThatMayBeLost(std::size_t length)
    {
        return std::max<std::size_t>(length / (analysisBlock * 10), blocksOfOneMissedCycle);
    }
};

// The first hearing of the clip whose sound begins at or after index from.
std::optional<Hearing> findHearing(std::span<const std::int16_t> recording, const PcmClip& clip,
                                   std::size_t from = 0);
// Every hearing of the clip in the recording, in order.
std::vector<Hearing> findHearings(std::span<const std::int16_t> recording, const PcmClip& clip,
                                  std::size_t from = 0);
// True when nothing audible was recorded in [from, to).
bool silentBetween(std::span<const std::int16_t> recording, std::size_t from, std::size_t to);
// The index of the first audible sample at or after from, if any.
std::optional<std::size_t> firstSoundAfter(std::span<const std::int16_t> recording,
                                           std::size_t from);

} // namespace bingo::testing
