// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "patterns/pattern_demo.h"

#include "card_grid/game_window.h"
#include "patterns/pattern_catalogue.h"

namespace bingo {

void ShowPatternDemo(GameWindow& window)
{
    window.lblDemo.forEach([](Label& square) { square.setBackColour(demoOtherSquare); });
    for (int square : demoSquares(patternIndex(window.mnuOptionsItem)))
        window.lblDemo[square].setBackColour(demoPatternSquare);
}

} // namespace bingo
