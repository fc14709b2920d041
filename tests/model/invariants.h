// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/model/game_events.h"
#include "tests/model/window_snapshot.h"

#include <string>
#include <vector>

namespace bingo::model {

// What must hold in a game window after any event, whatever the model says:
// one pattern checked, the board and the queue sharing out all 75 numbers
// in call order, the computer's card marked exactly on its called numbers,
// cards dealt within their columns, player marks moved only by clicks, and
// only the game's own texts on the message line.
class Invariants {
public:
    // What `event` broke, taking the window from `before` to `after`.
    std::vector<std::string> check(const GameEvent& event, const WindowSnapshot& before,
                                   const WindowSnapshot& after);

private:
    bool started_ = false;
    std::vector<std::string> queueAtNew_;
};

} // namespace bingo::model
