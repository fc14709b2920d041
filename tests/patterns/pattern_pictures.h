// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/game_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>
#include <tuple>
#include <vector>

// The ten patterns as the player sees them: the Options captions, the demo
// picture (rows top to bottom, columns B I N G O, X = blue square) and the
// notice for a failed claim.
namespace bingo {

struct PatternPicture {
    int index;
    const char* form1Caption;
    const char* compactCaption;
    std::array<const char*, 5> rows;
    const char* noBingoText;

    // Cell index = 5 x column + row.
    bool has(int cell) const { return rows[static_cast<std::size_t>(cell % 5)][cell / 5] == 'X'; }

    // The pattern's cells that hold a number: the free centre left out.
    std::vector<int> numberedCells() const
    {
        std::vector<int> cells;
        for (int cell = 0; cell < 25; ++cell)
            if (cell != 12 && has(cell))
                cells.push_back(cell);
        return cells;
    }
};

inline const std::vector<PatternPicture>& patternPictures()
{
    static const std::vector<PatternPicture> pictures{
        {0, "Single Bingo", "Single Bingo",
         {".X...", ".X...", ".X...", ".X...", ".X..."}, "No bingo"},
        {1, "Letter T", "Letter T",
         {"XXXXX", "..X..", "..X..", "..X..", "..X.."}, "No Bingo"},
        {2, "4 Corners", "4  Corners",
         {"X...X", ".....", ".....", ".....", "X...X"}, "No bingo"},
        {3, "Letter H", "Letter H",
         {"X...X", "X...X", "XXXXX", "X...X", "X...X"}, "No Bingo"},
        {4, "Letter X", "Letter X",
         {"X...X", ".X.X.", "..X..", ".X.X.", "X...X"}, "No Bingo"},
        {5, "Picture Frame", "Picture Frame",
         {"XXXXX", "X...X", "X...X", "X...X", "XXXXX"}, "No Bingo"},
        {6, "Number 7", "Number 7",
         {"XXXXX", "...X.", "..X..", ".X...", "X...."}, "No Bingo"},
        {7, "Letter Z", "Letter Z",
         {"XXXXX", "...X.", "..X..", ".X...", "XXXXX"}, "No Bingo"},
        {8, "Letter N", "Letter N",
         {"X...X", "XX..X", "X.X.X", "X..XX", "X...X"}, "No Bingo"},
        {9, "Cover All", "Cover All",
         {"XXXXX", "XXXXX", "XXXXX", "XXXXX", "XXXXX"}, "No Bingo"},
    };
    return pictures;
}

inline void PrintTo(const PatternPicture& pattern, std::ostream* out)
{
    for (const char* c = pattern.form1Caption; *c != '\0'; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            *out << *c;
}

// Each pattern in each game window, named like "frmBingo800_LetterT".
using PatternCase = std::tuple<WindowCase, PatternPicture>;

inline auto everyPatternInBothWindows()
{
    return ::testing::Combine(bothWindows(), ::testing::ValuesIn(patternPictures()));
}

} // namespace bingo
