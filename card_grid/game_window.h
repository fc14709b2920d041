// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/designs/layout/game_window_layout.h"
#include "window/toolkit/form.h"
#include "window/toolkit/random_source.h"

#include <vector>

namespace bingo {

// The holders of one game window, under the names every procedure uses.
// Both game windows are this class over their own layout; what differs
// between them comes from the layout's fields, and each procedure reads and
// writes only the window it is handed.
class GameWindow {
public:
    GameWindow(const GameWindowLayout& layout, Platform& platform, RandomSource& random);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    Form form;
    Platform& platform;
    RandomSource& random;

    ControlArray<Label>& lblComp;
    // lblCard1, lblCard2, ... in card order; fraCard1, ... beside them.
    std::vector<ControlArray<Label>*> playerCards;
    std::vector<Frame*> cardFrames;
    ControlArray<Label>& lblDrawnNos;
    HiddenList& lstTemp;
    Label& lblDrawnN;
    Label& Label3;
    Label& lblMessages;
    ControlArray<Label>& lblDemo;
    Frame& Frame1; // "Current Game", around the demo
    Timer& Timer1;
    Timer& Timer2;
    Button& cmdPauseResume;
    Button& cmdBingo;
    Menu& mnuOptions;
    ControlArray<MenuItem>& mnuOptionsItem;
    ControlArray<MenuItem>& mnuGameItem;
    ControlArray<MenuItem>& mnuSpeedItem; // mnuSpeeditem in Form1
    Menu* mnuCards;                       // where the layout has a Cards menu

    // Every card in dealing order: the computer's first, then the player's.
    std::vector<ControlArray<Label>*> allCards();
};

} // namespace bingo
