// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A card's cells: index = column x 5 + row, columns B, I, N, G, O from the
// left, rows from the top. The demo grid uses the same order.
namespace bingo {

inline constexpr int cardColumns = 5;
inline constexpr int cardRows = 5;
inline constexpr int cardCells = cardColumns * cardRows;
// Column N, row 2: never dealt, marked when the window loads and for good.
inline constexpr int freeCentre = 12;

constexpr int cellIndex(int column, int row) { return column * cardRows + row; }

} // namespace bingo
