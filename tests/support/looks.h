// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/colour.h"
#include "window/toolkit/label.h"

#include <ostream>

// The looks of a card cell as tests write and read them, spelled out here
// once and apart from the game's own names, so a wrong colour there shows.
namespace bingo::looks {

struct Look {
    Colour back;
    Colour text;

    friend bool operator==(const Look&, const Look&) = default;
};

inline constexpr Look unmarked{palette(15), palette(0)};
inline constexpr Look marked{palette(9), palette(15)};
// Before the first deal: the layout's system colours.
inline constexpr Look design{windowBackground, windowText};

// Background first, then text colour, as a click writes them.
inline void give(Label& cell, Look look)
{
    cell.setBackColour(look.back);
    cell.setForeColour(look.text);
}

// The one way tests mark a cell.
inline void mark(Label& cell) { give(cell, marked); }

inline Look lookOf(const Label& cell) { return {cell.backColour(), cell.foreColour()}; }

inline void PrintTo(const Look& look, std::ostream* out)
{
    *out << (look == marked     ? "marked"
             : look == unmarked ? "unmarked"
             : look == design   ? "design"
                                : "other look");
}

} // namespace bingo::looks
