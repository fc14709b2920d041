// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/colour.h"

// Choosing a pattern in the Options menu, and the "Current Game" demo grid
// that shows it.
namespace bingo {

// The demo grid: the pattern's squares blue, the others white.
inline constexpr Colour demoPatternSquare = palette(9);
inline constexpr Colour demoOtherSquare = palette(15);

class GameWindow;

// A click on mnuOptionsItem(item): the item becomes the one checked pattern
// and the demo grid is repainted, also when it was checked already.
void choosePattern(GameWindow& window, int item);

// Repaints the "Current Game" squares from the Options menu's check marks:
// the chosen pattern blue on white, all blue when none of items 0 to 8 is
// checked.
void ShowPatternDemo(GameWindow& window);

// The words a screen reader hears of the demo: a square's, %1 the pattern
// and %2 the square's place; the frame's description, %1 the places.
inline constexpr const char* inPatternWords = "%1, %2, in the pattern";
inline constexpr const char* notInPatternWords = "%1, %2, not in the pattern";
inline constexpr const char* squaresInPatternWords = "In the pattern: %1";
inline constexpr const char* noSquareInPatternWords = "No square is in the pattern";

// What a screen reader says of the demo, from the Options menu's check mark
// and the squares' colours: the frame "Current Game, 4 Corners", described
// "In the pattern: B row 1, B row 5, O row 1, O row 5"; each square
// "4 Corners, B row 1, in the pattern" or "..., not in the pattern".
void describePatternDemo(GameWindow& window);

} // namespace bingo
