// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

// The game's procedures the micro-benchmarks time, reached through this one
// file: a large game window opened over the fake platform, its handlers
// wired, as the tests open it.
namespace bench {

class GameProcedures {
public:
    GameProcedures();
    ~GameProcedures();

    void dealCard();       // DealCard on player card 1
    void buildDrawOrder(); // BuildDrawOrder
    // One tick of the call timer; false once the queue is empty (the queue
    // is then refilled, untimed by the caller).
    bool callOne();
    bool queueEmpty() const;
    void refill();         // a new game: cards dealt, queue full, calling
    void claim();          // the Bingo button on cards that show no pattern

private:
    struct Window;
    std::unique_ptr<Window> window_;
};

} // namespace bench
