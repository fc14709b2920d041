// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/index_check.h"

#include <array>
#include <cstdint>

namespace bingo {

// The colours a window's theme decides. A control holds a reference to the
// role, not the RGB value the theme happens to draw it with.
enum class SystemColour : std::uint8_t {
    WindowBackground,
    WindowText,
    ButtonFace,
};

// Either an exact RGB triple or a reference to a system colour. A reference
// never equals an RGB value, whatever the theme draws: a cell's design text
// colour is not palette colour 0 even on a theme with black text.
class Colour {
public:
    static constexpr Colour rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
    {
        return Colour(false, SystemColour::WindowBackground, red, green, blue);
    }
    static constexpr Colour system(SystemColour role) { return Colour(true, role, 0, 0, 0); }

    constexpr bool isSystem() const { return isSystem_; }
    constexpr SystemColour role() const { return role_; }
    constexpr std::uint8_t red() const { return red_; }
    constexpr std::uint8_t green() const { return green_; }
    constexpr std::uint8_t blue() const { return blue_; }

    friend constexpr bool operator==(const Colour&, const Colour&) = default;

private:
    constexpr Colour(bool isSystem, SystemColour role, std::uint8_t red, std::uint8_t green,
                     std::uint8_t blue)
        : isSystem_(isSystem), role_(role), red_(red), green_(green), blue_(blue)
    {
    }

    bool isSystem_;
    SystemColour role_;
    std::uint8_t red_;
    std::uint8_t green_;
    std::uint8_t blue_;
};

inline constexpr Colour windowBackground = Colour::system(SystemColour::WindowBackground);
inline constexpr Colour windowText = Colour::system(SystemColour::WindowText);
inline constexpr Colour buttonFace = Colour::system(SystemColour::ButtonFace);

// The standard 16-colour palette.
inline constexpr std::array<Colour, 16> standardPalette{
    Colour::rgb(0, 0, 0),       Colour::rgb(0, 0, 128),     Colour::rgb(0, 128, 0),
    Colour::rgb(0, 128, 128),   Colour::rgb(128, 0, 0),     Colour::rgb(128, 0, 128),
    Colour::rgb(128, 128, 0),   Colour::rgb(192, 192, 192), Colour::rgb(128, 128, 128),
    Colour::rgb(0, 0, 255),     Colour::rgb(0, 255, 0),     Colour::rgb(0, 255, 255),
    Colour::rgb(255, 0, 0),     Colour::rgb(255, 0, 255),   Colour::rgb(255, 255, 0),
    Colour::rgb(255, 255, 255),
};

// Palette colour 0 to 15; any other index stops the program.
constexpr Colour palette(int index)
{
    checkIndex("the palette", index, static_cast<int>(standardPalette.size()));
    return standardPalette[static_cast<std::size_t>(index)];
}

} // namespace bingo
