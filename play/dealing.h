// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/control_array.h"
#include "window/toolkit/label.h"

// Dealing a game: the numbers on each card and the order all 75 will be
// called in. Both draw scale x r + lowest in single precision and round it
// half to even, so the two ends of a range come up half as often as the rest.
namespace bingo {

class GameWindow;

// Wipes one card of the window to the unmarked look and fills it afresh,
// column by column, with distinct numbers of each column's range. The free
// centre keeps its empty caption and its mark.
void DealCard(GameWindow& window, ControlArray<Label>& card);

// Queues all 75 numbers in random order and leaves the drawn-number board
// hidden; the board's visibility is the set still to be queued.
void BuildDrawOrder(GameWindow& window);

} // namespace bingo
