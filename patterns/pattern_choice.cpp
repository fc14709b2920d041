// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "patterns/pattern_choice.h"

#include "patterns/pattern_demo.h"
#include "card_grid/game_window.h"

namespace bingo {

void choosePattern(GameWindow& window, int item)
{
    auto& items = window.mnuOptionsItem;
    // The new mark goes on before the others come off, and a checked item
    // keeps its mark, so the menu is never left with nothing checked.
    if (!items[item].checked()) {
        items[item].setChecked(true);
        for (int other = 0; other < items.count(); ++other)
            if (other != item)
                items[other].setChecked(false);
    }
    ShowPatternDemo(window);
}

} // namespace bingo
