// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace bingo::model {

// The values r in [0, 1) behind one game's deals and draw order. The model
// and the game each hold one and restart it from the same seed at New, so
// both see the same stream as long as they draw and re-seed at the same
// steps; a re-seed moves the stream on, so one re-seed too many or too few
// shows as a different card.
class SeededDraws {
public:
    void restart(std::uint64_t seed) { state_ = seed; }
    void reseed() { state_ = scramble(state_ ^ 0xD1B54A32D192ED03ULL); }
    float next()
    {
        state_ += 0x9E3779B97F4A7C15ULL;
        // 24 random bits make a single-precision value below 1 exactly.
        return static_cast<float>(scramble(state_) >> 40) * 0x1.0p-24f;
    }

private:
    static std::uint64_t scramble(std::uint64_t z)
    {
        z = (z ^ (z >> 33)) * 0xFF51AFD7ED558CCDULL;
        z = (z ^ (z >> 33)) * 0xC4CEB9FE1A85EC53ULL;
        return z ^ (z >> 33);
    }

    std::uint64_t state_ = 0;
};

} // namespace bingo::model
