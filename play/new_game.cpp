// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/new_game.h"

#include "card_grid/game_window.h"
#include "play/deal_card.h"
#include "play/draw_order.h"
#include "play/pause_resume.h"

namespace bingo {

void newGame(GameWindow& window)
{
    // The pattern stays fixed until the game is won.
    window.mnuOptions.setEnabled(false);
    window.lblDrawnN.setText("");
    window.Label3.setText("");
    window.lblMessages.setText("");
    window.cmdPauseResume.setEnabled(true);
    window.cmdPauseResume.setText(pauseCaption);
    window.cmdBingo.setEnabled(true);

    for (auto* card : window.allCards())
        DealCard(window, *card);
    BuildDrawOrder(window);

    // The interval is the speed last chosen; a timer already running keeps
    // its count.
    window.Timer1.setEnabled(true);
}

} // namespace bingo
