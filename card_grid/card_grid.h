// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/layout/grids.h"

// A card's cells: index = column x 5 + row, columns B, I, N, G, O from the
// left (columnLetters), rows from the top. The demo grid uses the same order.
namespace bingo {

inline constexpr int cardColumns = 5;
inline constexpr int cardRows = 5;
inline constexpr int cardCells = cardColumns * cardRows;
// Column N, row 2: never dealt, marked when the window loads and for good.
inline constexpr int freeCentre = 12;
// Column B holds 1 to 15, I 16 to 30, and so on.
inline constexpr int numbersPerColumn = 15;

static_assert(columnLetters.size() == cardColumns);

constexpr int cellIndex(int column, int row) { return column * cardRows + row; }
constexpr int columnOf(int cell) { return cell / cardRows; }
constexpr int rowOf(int cell) { return cell % cardRows; }
constexpr int columnOfNumber(int number) { return (number - 1) / numbersPerColumn; }

constexpr const char* columnLetter(int column)
{
    return columnLetters[static_cast<std::size_t>(column)];
}

} // namespace bingo
