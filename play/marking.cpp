// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/marking.h"

#include "card_grid/card_grid.h"
#include "card_grid/game_window.h"

namespace bingo {

void clickPlayerCell(GameWindow& window, ControlArray<Label>& card, int cell)
{
    window.platform.sound.play(Cue::Click);
    if (cell == freeCentre)
        return;
    // The click tells by the text colour alone, not by the mark rule: the
    // unmarked look's black text means not marked yet. A cell still in its
    // design colours is not black, so it only gets the unmarked look.
    Label& label = card[cell];
    giveLook(label, label.foreColour() == unmarkedLook.text ? markedLook : unmarkedLook);
}

} // namespace bingo
