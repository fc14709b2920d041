// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/model/game_events.h"
#include "tests/model/seeded_draws.h"
#include "tests/model/window_snapshot.h"

#include <cstdint>
#include <optional>
#include <vector>

// The rules of the game as a plain value: what every event does to the
// holders of one game window. It is written apart from the game and shares
// none of its code, so the two can be held against each other.
namespace bingo::model {

class RulesModel {
public:
    // The window as its load step leaves it.
    explicit RulesModel(WindowKind kind);

    void apply(const GameEvent& event);
    WindowSnapshot snapshot() const;

    WindowKind kind() const { return kind_; }
    bool ended() const { return holders_.windowClosed; }
    bool gameStarted() const { return holders_.bingoEnabled; }
    const WindowSnapshot& holders() const { return holders_; }
    // A cell of player card `card` (1, 2, ...) whose number has been called
    // and that is not marked yet, if there is one.
    std::optional<int> calledUnmarkedCell(int card) const;
    // The cells of the chosen pattern on player card `card` that are not
    // marked yet (for Single Bingo, those of the line closest to done).
    std::vector<int> unmarkedPatternCells(int card) const;
    int patternIndex() const;
    // Whether pressing Bingo now would win, on a shown card or a hidden one.
    bool claimWouldWin() const;

private:
    struct Clock {
        bool enabled = false;
        int intervalMs = 0;
        long due = 0;
        std::uint64_t order = 0; // of two ticks due together, the lower goes first
    };

    // Procedures of the game window.
    void newGame(std::uint64_t seed);
    void DealCard(CardLooks& card);
    void BuildDrawOrder();
    void callNumber();
    void CheckComputerWin();
    void pressBingo();
    bool showsPattern(const CardLooks& card, bool (RulesModel::*counts)(const CardLooks&, int) const) const;
    bool computerMarked(const CardLooks& card, int cell) const;
    bool claimCounts(const CardLooks& card, int cell) const;
    void messageTimerTick();
    void pauseOrResume();
    void chooseSpeed(int item);
    void showCards(int item);
    void choosePattern(int item);
    void ShowPatternDemo();
    void clickCell(int card, int cell);
    void endProgram();
    void setMessage(const std::string& text);

    // The platform underneath: timers in virtual time, and the draws.
    void enable(Clock& timer, bool on);
    void setInterval(Clock& timer, int intervalMs);
    void wait(long ms);
    int draw(float scale, float lowest);

    WindowKind kind_;
    WindowSnapshot holders_; // timers are kept in the two clocks below
    Clock Timer1;
    Clock Timer2;
    long now_ = 0;
    std::uint64_t nextOrder_ = 0;
    SeededDraws draws_;
};

} // namespace bingo::model
