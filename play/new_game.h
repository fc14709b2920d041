// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace bingo {

class GameWindow;

// Game > New: drops any game in progress, deals every card (the computer's
// first, hidden cards too), fixes the draw order and lets the calls run.
// Pattern, speed and card frames stay as they are.
void newGame(GameWindow& window);

} // namespace bingo
