// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bingo {

// Every clip is played as signed 16-bit samples; the rest of its format
// travels with it.
struct PcmFormat {
    std::uint32_t sampleRate = 44100;
    std::uint16_t channels = 1;

    bool operator==(const PcmFormat&) const = default;
};

struct PcmClip {
    PcmFormat format;
    std::vector<std::int16_t> samples; // interleaved by channel

    std::size_t frames() const { return format.channels ? samples.size() / format.channels : 0; }
};

} // namespace bingo
