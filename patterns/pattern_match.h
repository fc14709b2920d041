// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace bingo {

// Whether a card shows a pattern, by a test of single cells: all cells of a
// pattern set pass, or for Single Bingo all cells of any one line. The
// computer's win test and the claim differ only in the cell test.
using CellCounts = std::function<bool(int cell)>;
bool showsPattern(int patternIndex, const CellCounts& counts);

} // namespace bingo
