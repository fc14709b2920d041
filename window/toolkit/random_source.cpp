// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/toolkit/random_source.h"

namespace bingo {

namespace {

// The finaliser of SplitMix64: every input bit reaches every output bit.
std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr std::uint64_t golden = 0x9E3779B97F4A7C15ULL;

} // namespace

std::uint64_t ClockSeededRandom::step()
{
    state_ += golden;
    return mix(state_);
}

void ClockSeededRandom::seedFromClock()
{
    state_ = mix(state_ ^ mix(clock_.now() + golden)) + step();
}

float ClockSeededRandom::next()
{
    // The top 24 bits make a float in [0, 1) exactly, with no rounding up to 1.
    return static_cast<float>(step() >> 40) * 0x1.0p-24f;
}

} // namespace bingo
