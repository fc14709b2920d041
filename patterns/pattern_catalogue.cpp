// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "patterns/pattern_catalogue.h"

#include <array>
#include <cassert>

namespace bingo {

namespace {

// Single Bingo lines
constexpr std::array columnB{0, 1, 2, 3, 4};
// A column is five consecutive indices, starting at column x 5.
constexpr std::array columnI{5, 6, 7, 8, 9};
constexpr std::array columnN{10, 11, 12, 13, 14};
constexpr std::array columnG{15, 16, 17, 18, 19};
constexpr std::array columnO{20, 21, 22, 23, 24};
// One column right and one row down adds 5 + 1 = 6; the rising diagonal adds 5 - 1 = 4.
constexpr std::array diagonalDown{0, 6, 12, 18, 24};
constexpr std::array diagonalUp{4, 8, 12, 16, 20};
// Along a row each step is one column, so 5.
constexpr std::array rowTop{0, 5, 10, 15, 20};
constexpr std::array rowSecond{1, 6, 11, 16, 21};
constexpr std::array rowMiddle{2, 7, 12, 17, 22};
constexpr std::array rowFourth{3, 8, 13, 18, 23};
constexpr std::array rowBottom{4, 9, 14, 19, 24};

// The spans only point at the arrays above, which have static storage, so they stay valid after
// being returned.
constexpr std::array<std::span<const int>, 12> lines{
    columnB, columnI, columnN, columnG, columnO, diagonalDown,
    diagonalUp, rowTop, rowSecond, rowMiddle, rowFourth, rowBottom,
};

// Patterns 1 to 9
constexpr std::array letterT{0, 5, 10, 11, 12, 13, 14, 15, 20};
constexpr std::array corners{0, 4, 20, 24};
constexpr std::array letterH{0, 1, 2, 3, 4, 7, 12, 17, 20, 21, 22, 23, 24};
constexpr std::array letterX{0, 4, 6, 8, 12, 16, 18, 20, 24};
constexpr std::array pictureFrame{0, 1, 2, 3, 4, 5, 9, 10, 14, 15, 19, 20, 21, 22, 23, 24};
// The top row joined with the rising diagonal; letterZ adds the bottom row.
constexpr std::array number7{0, 4, 5, 8, 10, 12, 15, 16, 20};
constexpr std::array letterZ{0, 4, 5, 8, 9, 10, 12, 14, 15, 16, 19, 20, 24};
constexpr std::array letterN{0, 1, 2, 3, 4, 6, 12, 18, 20, 21, 22, 23, 24};
constexpr std::array allCells{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                              13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};

// The position here is the pattern's index and its item in the Options menu, so the two orders
// must change together.
constexpr std::array<std::span<const int>, patternCount> patterns{
    columnI, // Single Bingo has no one set; its demo shows column I
    letterT, corners, letterH, letterX, pictureFrame, number7, letterZ, letterN, allCells,
};

} // namespace

std::span<const std::span<const int>> singleBingoLines() { return lines; }

std::span<const int> patternCells(int patternIndex)
{
    assert(patternIndex > singleBingo && patternIndex < patternCount);
    return patterns[static_cast<std::size_t>(patternIndex)];
}

std::span<const int> demoSquares(int patternIndex)
{
    assert(patternIndex >= 0 && patternIndex < patternCount);
    return patterns[static_cast<std::size_t>(patternIndex)];
}

// Item 9 is never read, as it is the answer left over, so the result is a valid index for
// demoSquares whatever is checked. With items 3 and 5 both checked, 3 is returned.
int patternIndex(const ControlArray<MenuItem>& mnuOptionsItem)
{
    for (int item = 0; item < coverAll; ++item)
        if (mnuOptionsItem[item].checked())
            return item;
    return coverAll;
}

} // namespace bingo
