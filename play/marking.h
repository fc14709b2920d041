// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/control_array.h"
#include "window/toolkit/label.h"

namespace bingo {

class GameWindow;

// A click on cell `cell` of a player card: the click sound, then the mark
// toggles (the free centre stays as it is). Marking is free; only a claim
// checks the marks against the called numbers.
void clickPlayerCell(GameWindow& window, ControlArray<Label>& card, int cell);

} // namespace bingo
