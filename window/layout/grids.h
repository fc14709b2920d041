// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/form_layout.h"

// The grids that stand in more than one frame, laid out by their formulas.
namespace bingo {

inline constexpr FontSpec cellFont{12, true, false};
inline constexpr FontSpec letterFont{9.75, true, false};

// 25 cells (index = 5 x column + row) under the letters B I N G O.
// cellX0 is the left edge of column B inside the frame.
void addCardGrid(FormLayout& layout, const std::string& frame, const std::string& cellArray,
                 int firstLetterIndex, int cellX0);

// The "Current Game" squares in Frame1.
void addDemoGrid(FormLayout& layout);

// "B", "I", "N", "G", "O" as five labels of one array.
void addLetters(FormLayout& layout, const std::string& frame, const std::string& array,
                int firstIndex, Rect first, int stepX, int stepY);

} // namespace bingo
