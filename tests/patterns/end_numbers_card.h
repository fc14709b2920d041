// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/control_array.h"
#include "window/toolkit/label.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

// A card that holds the board's end numbers, 1 and 75, and both sides of
// every edge between two columns (15/16, 30/31, 45/46, 60/61), each where a
// claim or a call that slips by one number would show it.
namespace bingo {

// Rows top to bottom, columns B I N G O: each column runs from the bottom of
// its range in the top row to the top of it in the bottom row.
inline constexpr std::array<std::array<int, 5>, 5> endNumbersCard{{
    {1, 16, 31, 46, 61},
    {2, 17, 32, 47, 62},
    {8, 23, 0, 53, 68}, // 0: the free centre
    {14, 29, 44, 59, 74},
    {15, 30, 45, 60, 75},
}};

// Cell index = 5 x column + row.
inline int endNumberAt(int cell)
{
    return endNumbersCard[static_cast<std::size_t>(cell % 5)][static_cast<std::size_t>(cell / 5)];
}

inline void dealEndNumbers(ControlArray<Label>& card)
{
    for (int cell = 0; cell < card.count(); ++cell)
        if (cell != 12)
            card[cell].setText(std::to_string(endNumberAt(cell)));
}

// Ways to win on that card through its end numbers.
struct EndNumbersSet {
    const char* name;
    int pattern;
    std::vector<int> cells;
    const char* noBingoText;
};

inline void PrintTo(const EndNumbersSet& set, std::ostream* out) { *out << set.name; }

inline const std::vector<EndNumbersSet>& endNumberSets()
{
    static const std::vector<EndNumbersSet> sets{
        {"SingleBingoTopRow", 0, {0, 5, 10, 15, 20}, "No bingo"},     // 1 16 31 46 61
        {"SingleBingoBottomRow", 0, {4, 9, 14, 19, 24}, "No bingo"},  // 15 30 45 60 75
        {"SingleBingoColumnB", 0, {0, 1, 2, 3, 4}, "No bingo"},       // 1 2 8 14 15
        {"SingleBingoColumnO", 0, {20, 21, 22, 23, 24}, "No bingo"},  // 61 62 68 74 75
        {"FourCorners", 2, {0, 4, 20, 24}, "No bingo"},               // 1 15 61 75
        {"CoverAll", 9, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20,
                         21, 22, 23, 24}, "No Bingo"},
    };
    return sets;
}

} // namespace bingo
