// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/designs/layout/grids.h"
#include "window/toolkit/colour.h"
#include "window/toolkit/label.h"

// A card's cells: where each stands, and how it shows whether it is marked.
// Index = column x 5 + row, columns B, I, N, G, O from the left
// (columnLetters), rows from the top. The demo grid uses the same order.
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

struct CellLook {
    Colour back;
    Colour text;
};

inline constexpr CellLook markedLook{palette(9), palette(15)};
inline constexpr CellLook unmarkedLook{palette(15), palette(0)};

// Sets the background first, then the text colour.
inline void giveLook(Label& cell, const CellLook& look)
{
    cell.setBackColour(look.back);
    cell.setForeColour(look.text);
}

// The mark rule: a cell is marked exactly when its background is the marked
// look's blue; the text colour plays no part. Every pattern test reads
// marks through this.
inline bool isMarked(const Label& cell) { return cell.backColour() == markedLook.back; }

} // namespace bingo
