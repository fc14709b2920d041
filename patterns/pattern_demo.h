// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/colour.h"

namespace bingo {

// The demo grid: the pattern's squares blue, the others white.
inline constexpr Colour demoPatternSquare = palette(9);
inline constexpr Colour demoOtherSquare = palette(15);

class GameWindow;

// Repaints the "Current Game" squares from the Options menu's check marks:
// the chosen pattern blue on white, all blue when none of items 0 to 8 is
// checked.
void ShowPatternDemo(GameWindow& window);

} // namespace bingo
