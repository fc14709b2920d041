// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "patterns/pattern_match.h"

#include "patterns/pattern_catalogue.h"

#include <algorithm>
#include <span>

namespace bingo {

namespace {

// Stops at the first cell that fails; an empty span passes, since all_of is true when there is
// nothing to test.
bool allCount(std::span<const int> cells, const CellCounts& counts)
{
    return std::all_of(cells.begin(), cells.end(), [&](int cell) { return counts(cell); });
}

} // namespace

bool showsPattern(int patternIndex, const CellCounts& counts)
{
    if (patternIndex != singleBingo)
        return allCount(patternCells(patternIndex), counts);
    // One complete line is enough, so the lines after it go untested.
    for (auto line : singleBingoLines())
        if (allCount(line, counts))
            return true;
    return false;
}

} // namespace bingo
