// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// The ten patterns by cell (cell = 5 x column + row; 12 is the free centre).
namespace bingo::model {

inline const std::vector<std::string> patternNames = {
    "Single Bingo", "Letter T",  "4 Corners", "Letter H", "Letter X",
    "Picture Frame", "Number 7", "Letter Z",  "Letter N", "Cover All",
};

// Single Bingo is won by any of these, tried in this order.
inline const std::vector<std::vector<int>> singleBingoLines = {
    {0, 1, 2, 3, 4},      {5, 6, 7, 8, 9},    {10, 11, 12, 13, 14}, {15, 16, 17, 18, 19},
    {20, 21, 22, 23, 24}, {0, 6, 12, 18, 24}, {4, 8, 12, 16, 20},   {0, 5, 10, 15, 20},
    {1, 6, 11, 16, 21},   {2, 7, 12, 17, 22}, {3, 8, 13, 18, 23},   {4, 9, 14, 19, 24},
};

// Pattern 0 holds the line its demo shows, column I.
inline const std::vector<std::vector<int>> patternCells = {
    {5, 6, 7, 8, 9},
    {0, 5, 10, 11, 12, 13, 14, 15, 20},
    {0, 4, 20, 24},
    {0, 1, 2, 3, 4, 7, 12, 17, 20, 21, 22, 23, 24},
    {0, 4, 6, 8, 12, 16, 18, 20, 24},
    {0, 1, 2, 3, 4, 5, 9, 10, 14, 15, 19, 20, 21, 22, 23, 24},
    {0, 4, 5, 8, 10, 12, 15, 16, 20},
    {0, 4, 5, 8, 9, 10, 12, 14, 15, 16, 19, 20, 24},
    {0, 1, 2, 3, 4, 6, 12, 18, 20, 21, 22, 23, 24},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24},
};

} // namespace bingo::model
