// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/control_array.h"
#include "window/toolkit/menu.h"

#include <span>

// The ten winning patterns as cell sets (cell index as on a card, 12 the
// free centre), held once for the demo, the computer's test and the claim.
namespace bingo {

inline constexpr int singleBingo = 0;
inline constexpr int fourCorners = 2;
inline constexpr int coverAll = 9;
inline constexpr int patternCount = 10;

// The twelve lines of Single Bingo in the order they are tried: columns
// B to O, the two diagonals, then the rows from top to bottom.
std::span<const std::span<const int>> singleBingoLines();

// The cells of pattern 1 to 9, the free centre included where it belongs.
std::span<const int> patternCells(int patternIndex);

// The demo squares painted blue: for Single Bingo column I stands for every
// line.
std::span<const int> demoSquares(int patternIndex);

// The first checked item of 0 to 8; Cover All when none of them is checked.
int patternIndex(const ControlArray<MenuItem>& mnuOptionsItem);

} // namespace bingo
