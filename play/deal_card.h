// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/control_array.h"
#include "window/toolkit/label.h"

namespace bingo {

class GameWindow;

// Wipes one card of the window to the unmarked look and fills it afresh,
// column by column, with distinct numbers of each column's range. The free
// centre keeps its empty caption and its mark.
void DealCard(GameWindow& window, ControlArray<Label>& card);

} // namespace bingo
