#pragma once

#include "window/toolkit/control_array.h"
#include "window/toolkit/label.h"

#include <functional>
#include <span>

namespace bingo {

// Whether a card shows a pattern, by a test of single cells: all cells of a
// pattern set pass, or for Single Bingo all cells of any one line.
using CellCounts = std::function<bool(int cell)>;
bool showsPattern(int patternIndex, const CellCounts& counts);

// The mark rule: a cell is marked exactly when its background is palette
// colour 9; the text colour plays no part.
bool isMarked(const Label& cell);

} // namespace bingo
