// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/form_layout.h"

#include <string>

// The two game windows. Both hold the same kinds of controls under the same
// names; what sets them apart is written here as fields, once, and the one
// game window class and the layouts below read them.
namespace bingo {

struct GameWindowLayout {
    int playerCards = 0;     // lblCard1 to lblCardN, in frames fraCard1 to fraCardN
    bool hasCardsMenu = false; // mnuCards with mnuCardsItem(0..3), "1" to "4"
    int callIntervalMs = 0;  // Timer1's interval at creation
    std::string pauseResumeCaption{}; // cmdPauseResume's caption at creation
    std::string fourCornersCaption{}; // mnuOptionsItem(2)
    std::string speedMenuCaption{};
    std::string speedItemName{};      // mnuSpeeditem in Form1, mnuSpeedItem in frmBingo800
    std::string newShortcut{};        // of Game > New, or empty

    // Every control, built from the fields above and the window's own places.
    FormLayout form{};
};

// The player cards' names, for card 1 and up.
inline std::string playerCardFrame(int card) { return "fraCard" + std::to_string(card); }
inline std::string playerCardCells(int card) { return "lblCard" + std::to_string(card); }

const GameWindowLayout& form1Layout();       // large: four player cards
const GameWindowLayout& frmBingo800Layout(); // compact: two player cards

} // namespace bingo
