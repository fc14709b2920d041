#pragma once

#include "window/sound/pcm_clip.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace bingo::testing {

// Where a clip was heard in a recording, and how much of it: the sound
// server mixes one stream at full volume unchanged, so what was played is
// in the recording sample for sample.
struct Hearing {
    std::size_t start = 0; // index in the recording of the clip's first sample
    std::size_t heard = 0; // how many of the clip's samples follow there exactly

    std::size_t end() const { return start + heard; }
    bool whole(const PcmClip& clip) const { return heard == clip.samples.size(); }
};

// The first hearing of the clip that starts at or after index from.
std::optional<Hearing> findHearing(std::span<const std::int16_t> recording, const PcmClip& clip,
                                   std::size_t from = 0);
// Every hearing of the clip in the recording, in order.
std::vector<Hearing> findHearings(std::span<const std::int16_t> recording, const PcmClip& clip);
// True when nothing but silence was recorded in [from, to).
bool silentBetween(std::span<const std::int16_t> recording, std::size_t from, std::size_t to);

} // namespace bingo::testing
