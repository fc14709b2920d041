// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/window_load.h"

#include "card_grid/card_grid.h"
#include "card_grid/game_window.h"
#include "patterns/pattern_catalogue.h"
#include "patterns/pattern_demo.h"
#include "window/designs/messages/message_line.h"

namespace bingo {

void loadGameWindow(GameWindow& window)
{
    window.form.centreOnScreen();
    // The free centres get the marked background only; their text colour
    // and empty caption stay as laid out.
    for (auto* card : window.allCards())
        (*card)[freeCentre].setBackColour(markedLook.back);
    window.lblMessages.setText(welcomeMessage);
    // Single Bingo is checked at creation. Only its squares are painted: the
    // others keep their design colour until a pattern is chosen.
    for (int square : demoSquares(singleBingo))
        window.lblDemo[square].setBackColour(demoPatternSquare);
}

} // namespace bingo
