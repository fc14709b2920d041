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
// picture (X = blue square) and the notice for a failed claim; and the twelve
// lines of Single Bingo drawn the same way. Every cell set the tests hold the
// game to is read off these pictures, never off the game's own tables.
namespace bingo {

// A card drawn as a picture: rows top to bottom, columns B I N G O, X = a
// cell of the set. Cell index = 5 x column + row.
using CellPicture = std::array<const char*, 5>;

inline bool drawn(const CellPicture& rows, int cell)
{
    return rows[static_cast<std::size_t>(cell % 5)][cell / 5] == 'X';
}

// The cells of a picture that hold a number: the free centre left out.
inline std::vector<int> numberedCells(const CellPicture& rows)
{
    std::vector<int> cells;
    for (int cell = 0; cell < 25; ++cell)
        if (cell != 12 && drawn(rows, cell))
            cells.push_back(cell);
    return cells;
}

struct PatternPicture {
    int index;
    const char* form1Caption;
    const char* compactCaption;
    CellPicture rows;
    const char* noBingoText;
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

// Letters and digits only: "Letter T" gives "LetterT".
inline std::string alphanumeric(const char* text)
{
    std::string kept;
    for (const char* c = text; *c != '\0'; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            kept += *c;
    return kept;
}

inline void PrintTo(const PatternPicture& pattern, std::ostream* out)
{
    *out << alphanumeric(pattern.form1Caption);
}

// The twelve lines that each win Single Bingo, in the order they are tried:
// the columns B to O, the diagonal falling from the top left, the one rising
// from the bottom left, then the rows from top to bottom.
struct LinePicture {
    const char* name;
    CellPicture rows;
};

inline const std::vector<LinePicture>& singleBingoLinePictures()
{
    static const std::vector<LinePicture> lines{
        {"ColumnB", {"X....", "X....", "X....", "X....", "X...."}},
        {"ColumnI", {".X...", ".X...", ".X...", ".X...", ".X..."}},
        {"ColumnN", {"..X..", "..X..", "..X..", "..X..", "..X.."}},
        {"ColumnG", {"...X.", "...X.", "...X.", "...X.", "...X."}},
        {"ColumnO", {"....X", "....X", "....X", "....X", "....X"}},
        {"FallingDiagonal", {"X....", ".X...", "..X..", "...X.", "....X"}},
        {"RisingDiagonal", {"....X", "...X.", "..X..", ".X...", "X...."}},
        {"TopRow", {"XXXXX", ".....", ".....", ".....", "....."}},
        {"SecondRow", {".....", "XXXXX", ".....", ".....", "....."}},
        {"MiddleRow", {".....", ".....", "XXXXX", ".....", "....."}},
        {"FourthRow", {".....", ".....", ".....", "XXXXX", "....."}},
        {"BottomRow", {".....", ".....", ".....", ".....", "XXXXX"}},
    };
    return lines;
}

// The numbered cells that win a pattern: the set of patterns 1 to 9, or one
// of the twelve lines of Single Bingo, each read off its picture.
struct WinningCells {
    std::string name;
    int pattern;
    std::vector<int> cells;
    const char* noBingoText;
};

inline void PrintTo(const WinningCells& winning, std::ostream* out) { *out << winning.name; }

inline std::vector<WinningCells> everyWinningSet()
{
    std::vector<WinningCells> sets;
    const PatternPicture& singleBingo = patternPictures().front();
    for (const LinePicture& line : singleBingoLinePictures())
        sets.push_back({alphanumeric(singleBingo.form1Caption) + line.name, singleBingo.index,
                        numberedCells(line.rows), singleBingo.noBingoText});
    for (const PatternPicture& pattern : patternPictures())
        if (pattern.index != singleBingo.index)
            sets.push_back({alphanumeric(pattern.form1Caption), pattern.index,
                            numberedCells(pattern.rows), pattern.noBingoText});
    return sets;
}

// Each pattern in each game window, named like "frmBingo800_LetterT".
using PatternCase = std::tuple<WindowCase, PatternPicture>;

inline auto everyPatternInBothWindows()
{
    return ::testing::Combine(bothWindows(), ::testing::ValuesIn(patternPictures()));
}

// Each winning set in each game window, named like "Form1_SingleBingoTopRow".
using WinningCase = std::tuple<WindowCase, WinningCells>;

inline auto everyWinningSetInBothWindows()
{
    return ::testing::Combine(bothWindows(), ::testing::ValuesIn(everyWinningSet()));
}

} // namespace bingo
