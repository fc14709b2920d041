/*
 * Turns an index from 0 to 15 into one of sixteen fixed RGB colours, kept in a table built at
 * compile time.
 */
#include "window/toolkit/colour.h"

#include <array>
#include <cassert>

namespace bingo {

Colour palette(int index)
{
    static constexpr std::array<Colour, 16> colours = {
        Colour::rgb(0, 0, 0),       Colour::rgb(0, 0, 128),     Colour::rgb(0, 128, 0),
        Colour::rgb(0, 128, 128),   Colour::rgb(128, 0, 0),     Colour::rgb(128, 0, 128),
        Colour::rgb(128, 128, 0),   Colour::rgb(192, 192, 192), Colour::rgb(128, 128, 128),
        Colour::rgb(0, 0, 255),     Colour::rgb(0, 255, 0),     Colour::rgb(0, 255, 255),
        Colour::rgb(255, 0, 0),     Colour::rgb(255, 0, 255),   Colour::rgb(255, 255, 0),
        Colour::rgb(255, 255, 255),
    };
    assert(index >= 0 && index < 16);
    // With NDEBUG the assert is gone and the mask alone keeps the subscript inside the table: 17
    // reads entry 1.
    return colours[static_cast<std::size_t>(index & 15)];
}

} // namespace bingo
