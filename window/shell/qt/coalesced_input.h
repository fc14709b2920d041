// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/control.h"

#include <functional>
#include <memory>
#include <vector>

namespace bingo {

// Widgets that follow their controls, once per input. A widget follows its
// control after every set, except while input is handled: then it follows
// once, when the handler is done. A New sets each cell four times and shows
// and hides the whole board, and every label shown under the mouse costs Qt
// a round trip to the X server.
// Bench: "click to repaint (Form1)" in bench/RESULTS.md; a New's own cost,
// build-bench/bench/new_game_bench.
class CoalescedInput {
public:
    // show brings a widget up to date with control: now, and after each set.
    void follow(Control& control, std::function<void()> show);

    // Runs an input's handler; what it set is shown once it is done.
    template <typename Handler>
    void handle(Handler handler)
    {
        ++handling_;
        handler();
        handled();
    }

    // No widget follows a control after this.
    void stopFollowing();

private:
    void handled();

    struct Follower {
        Control* control;
        std::function<void()> show;
        bool stale;
    };
    std::vector<std::unique_ptr<Follower>> followers_;
    std::vector<Follower*> stale_;
    int handling_ = 0;
};

} // namespace bingo
