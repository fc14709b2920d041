// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/form_layout.h"

#include <array>

// The grids that stand in more than one frame, laid out by their formulas.
namespace bingo {

// Over a card's columns and the board's, from the left or the top.
inline constexpr std::array<const char*, 5> columnLetters{"B", "I", "N", "G", "O"};

inline constexpr FontSpec cellFont{12, true, false};
inline constexpr FontSpec letterFont{9.75, true, false};

// 25 cells (index = 5 x column + row) under the letters B I N G O.
// cellX0 is the left edge of column B inside the frame; cells is how
// readers and the keyboard take them (the player's are check boxes).
void addCardGrid(FormLayout& layout, const std::string& frame, const std::string& cellArray,
                 int firstLetterIndex, int cellX0, ReaderRole cells);

// The "Current Game" squares in Frame1.
void addDemoGrid(FormLayout& layout);

// "B", "I", "N", "G", "O" as five labels of one array.
void addLetters(FormLayout& layout, const std::string& frame, const std::string& array,
                int firstIndex, Rect first, int stepX, int stepY);

} // namespace bingo
