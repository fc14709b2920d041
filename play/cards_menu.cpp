// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/cards_menu.h"

#include "card_grid/game_window.h"

namespace bingo {

void showCards(GameWindow& window, int item)
{
    const int frames = static_cast<int>(window.cardFrames.size());
    for (int card = 0; card < frames; ++card)
        window.cardFrames[static_cast<std::size_t>(card)]->setVisible(card <= item);
}

} // namespace bingo
