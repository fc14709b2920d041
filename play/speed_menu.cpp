// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/speed_menu.h"

#include "card_grid/game_window.h"

#include <cassert>

namespace bingo {

void chooseSpeed(GameWindow& window, int item)
{
    assert(item == slowerItem || item == fasterItem);
    MenuItem& chosen = window.mnuSpeedItem[item];
    MenuItem& other = window.mnuSpeedItem[item == slowerItem ? fasterItem : slowerItem];
    chosen.setChecked(!chosen.checked());
    if (chosen.checked())
        other.setChecked(false);
    // Removing a mark does not bring the earlier interval back.
    window.Timer1.setInterval(item == slowerItem ? slowerCallIntervalMs : fasterCallIntervalMs);
}

} // namespace bingo
