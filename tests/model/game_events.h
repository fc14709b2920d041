// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <ostream>

// What a player and the clock can do to a game window, told the same way to
// the model and to the game.
namespace bingo::model {

enum class WindowKind { Form1, frmBingo800 };

enum class EventKind {
    New,         // Game > New (seed: the draws behind its deals and draw order)
    PauseResume, // the Pause/Resume button
    Slower,      // Speed > Slower
    Faster,      // Speed > Faster
    Cards,       // Cards > item (Form1 only)
    Pattern,     // Options > item
    Click,       // a click on cell `cell` of card `card` (0: the computer's)
    Bingo,       // the Bingo button
    Exit,        // Game > Exit
    Close,       // the window's close box
    Wait,        // `ms` milliseconds pass
};

struct GameEvent {
    EventKind kind = EventKind::Wait;
    int card = 0;
    int cell = 0;
    int item = 0;
    long ms = 0;
    std::uint64_t seed = 0;

    static GameEvent newGame(std::uint64_t seed) { return {EventKind::New, 0, 0, 0, 0, seed}; }
    static GameEvent of(EventKind kind) { return {kind, 0, 0, 0, 0, 0}; }
    static GameEvent menuItem(EventKind kind, int item) { return {kind, 0, 0, item, 0, 0}; }
    static GameEvent click(int card, int cell) { return {EventKind::Click, card, cell, 0, 0, 0}; }
    static GameEvent wait(long ms) { return {EventKind::Wait, 0, 0, 0, ms, 0}; }
};

int playerCardCount(WindowKind kind);
const char* windowName(WindowKind kind);

std::ostream& operator<<(std::ostream& out, const GameEvent& event);

} // namespace bingo::model
