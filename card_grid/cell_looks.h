// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/colour.h"
#include "window/toolkit/label.h"

// How a card cell shows whether it is marked, and the one rule that reads it.
namespace bingo {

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
