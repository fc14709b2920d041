// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/platform.h"

#include <cstdint>

namespace bingo {

// r uniform in [0, 1) in single precision, with a re-seed from the clock.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    virtual float next() = 0;
};

// A 64-bit mixing generator. A re-seed folds the clock reading into the
// current state instead of restarting from the reading alone, so many
// re-seeds within one tick of the clock still give fresh sequences.
class ClockSeededRandom final : public RandomSource {
public:
    explicit ClockSeededRandom(Clock& clock, std::uint64_t state = 0x2545F4914F6CDD1DULL)
        : clock_(clock), state_(state)
    {
    }

    void seedFromClock() override;
    float next() override;

private:
    std::uint64_t step();

    Clock& clock_;
    std::uint64_t state_;
};

} // namespace bingo
