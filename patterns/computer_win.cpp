// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "patterns/computer_win.h"

#include "card_grid/cell_looks.h"
#include "card_grid/game_window.h"
#include "patterns/pattern_match.h"
#include "window/messages/message_texts.h"

namespace bingo {

// Passes showsPattern the mark rule as its test of single cells, so the pattern code never touches
// colours. Without a match the message line and Timer1 stay as they are.
void CheckComputerWin(GameWindow& window, int patternIndex)
{
    auto& card = window.lblComp;
    if (!showsPattern(patternIndex, [&card](int cell) { return isMarked(card[cell]); }))
        return;
    window.lblMessages.setText(computerWinsMessage);
    window.Timer1.setEnabled(false);
}

} // namespace bingo
