// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/random_source.h"

#include <cstddef>
#include <vector>

namespace bingo {

// Hands out chosen values of r: each re-seed starts the next run of values.
// A run used up, or a draw with no run left, goes on with j / 74 for
// j = 0, 1, ..., 74, 0, ..., which reaches every number of every range, so
// no redraw loop can hang.
class ScriptedRandom final : public RandomSource {
public:
    using Runs = std::vector<std::vector<float>>;

    explicit ScriptedRandom(Runs runs = {}) : runs_(std::move(runs)) {}

    void seedFromClock() override
    {
        ++seeds;
        position_ = 0;
    }

    float next() override
    {
        const std::size_t run = static_cast<std::size_t>(seeds) - 1;
        if (seeds > 0 && run < runs_.size() && position_ < runs_[run].size())
            return runs_[run][position_++];
        const float value = static_cast<float>(fallback_) / 74;
        fallback_ = (fallback_ + 1) % 75;
        return value;
    }

    int seeds = 0;

private:
    Runs runs_;
    std::size_t position_ = 0;
    int fallback_ = 0;
};

} // namespace bingo
