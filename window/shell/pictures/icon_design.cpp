// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/pictures/icon_design.h"

#include "window/toolkit/colour.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace bingo {

namespace {

// Palette indices: iconColourAt() returns them as they are, and hex() looks them up for the SVG.
constexpr int black = 0;
constexpr int darkRed = 4;
constexpr int lightGrey = 7;
constexpr int red = 12;
constexpr int white = 15;

struct Circle {
    double x, y, radius;
    bool holds(double px, double py) const { return std::hypot(px - x, py - y) <= radius; }
};

// The four large circles share this centre, so each shows only as a band round the next smaller
// one: black from 14.5 to 15.5, the ball from 9 to 14.5, grey from 8 to 9.
constexpr double centre = iconDesignSize / 2;
constexpr Circle outline{centre, centre, 15.5};
constexpr Circle ball{centre, centre, 14.5};
constexpr Circle ring{centre, centre, 9};
constexpr Circle face{centre, centre, 8};
// Its centre is about 11.3 from the ball's, so it reaches from about 9.1 to 13.5 and stays clear
// of both the ring and the outline.
constexpr Circle shine{8, 8, 2.2};
// Lit from the upper left: below the line x + y = 44 the ball turns dark.
constexpr double shadowLine = 44;

// "B" in a 5 x 7 grid of 2-unit squares on the ball's face.
constexpr double letterLeft = 11, letterTop = 9, letterSquare = 2;
// With these squares the letter spans x from 11 to 21 and y from 9 to 23. Its two left corners lie
// about 8.6 from the centre, outside the face's radius of 8, so the face cuts them off.
constexpr const char* letterB[] = {
    "####.", "#...#", "#...#", "####.", "#...#", "#...#", "####.",
};

bool inLetter(double x, double y)
{
    // Has to come before the casts: an offset of -0.5 would be cut to 0 and pass for the first
    // column, and -1 or less has no defined unsigned value.
    if (x < letterLeft || y < letterTop)
        return false;
    // The cast rounds down, so a square owns its left and top edges: x = 13 gives column 1, x =
    // 12.9 column 0.
    const auto column = static_cast<std::size_t>((x - letterLeft) / letterSquare);
    const auto row = static_cast<std::size_t>((y - letterTop) / letterSquare);
    // The bounds are tested first, so that letterB is not read outside the grid.
    return row < 7 && column < 5 && letterB[row][column] == '#';
}

std::string hex(int paletteIndex)
{
    const Colour colour = palette(paletteIndex);
    // Room for the hash sign, six digits and the closing zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red(), colour.green(),
                  colour.blue());
    return text;
}

std::string number(double value)
{
    char text[32];
    // %g drops needless zeros: 16 is written as 16, and 15.5 as 15.5.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The extra text goes inside the tag right after the fill, so it must bring its own leading space.
std::string circle(const Circle& shape, int colour, const std::string& extra = {})
{
    return "  <circle cx=\"" + number(shape.x) + "\" cy=\"" + number(shape.y) + "\" r=\"" +
           number(shape.radius) + "\" fill=\"" + hex(colour) + "\"" + extra + "/>\n";
}

} // namespace

std::optional<int> iconColourAt(double x, double y)
{
    // Innermost first: each shape lies on top of those after it.
    if (face.holds(x, y))
        return inLetter(x, y) ? black : white;
    if (ring.holds(x, y))
        return lightGrey;
    if (ball.holds(x, y)) {
        if (std::hypot(x - shine.x, y - shine.y) < shine.radius)
            return white;
        // A point on the line itself stays red: (22, 22) would sum to 44, while (23, 22) gives 45
        // and is dark.
        return x + y > shadowLine ? darkRed : red;
    }
    if (outline.holds(x, y))
        return black;
    return std::nullopt;
}

std::string iconSvg()
{
    const std::string size = number(iconDesignSize);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size +
                      "\" height=\"" + size + "\" viewBox=\"0 0 " + size + " " + size + "\">\n";
    // The shadow is the triangle 12,32 32,12 32,32: the part of the square beyond x + y = 44. The
    // face's clip does for the letter what testing the face first does in iconColourAt().
    svg += "  <defs>\n"
           "    <clipPath id=\"shadow\"><polygon points=\"" +
           number(shadowLine - iconDesignSize) + "," + size + " " + size + "," +
           number(shadowLine - iconDesignSize) + " " + size + "," + size + "\"/></clipPath>\n"
           "    <clipPath id=\"face\"><circle cx=\"" + number(face.x) + "\" cy=\"" +
           number(face.y) + "\" r=\"" + number(face.radius) + "\"/></clipPath>\n"
           "  </defs>\n";
    // SVG paints later shapes over earlier ones, so the order is the reverse of iconColourAt():
    // outermost first. A change to the shapes' order has to be made in both.
    svg += circle(outline, black);
    svg += circle(ball, red);
    svg += circle(ball, darkRed, " clip-path=\"url(#shadow)\"");
    svg += circle(shine, white);
    svg += circle(ring, lightGrey);
    svg += circle(face, white);
    svg += "  <g fill=\"" + hex(black) + "\" clip-path=\"url(#face)\">\n";
    for (std::size_t row = 0; row < 7; ++row) {
        // One rectangle for each run of squares along the row.
        for (std::size_t column = 0; column < 5;) {
            if (letterB[row][column] != '#') {
                ++column;
                continue;
            }
            // The run covers columns from here up to, but not including, end. The row "####."
            // gives one rectangle at x = 11, 8 wide; "#...#" gives two, at 11 and 19, each 2 wide.
            std::size_t end = column;
            while (end < 5 && letterB[row][end] == '#')
                ++end;
            svg += "    <rect x=\"" + number(letterLeft + letterSquare * column) + "\" y=\"" +
                   number(letterTop + letterSquare * row) + "\" width=\"" +
                   number(letterSquare * (end - column)) + "\" height=\"" +
                   number(letterSquare) + "\"/>\n";
            column = end;
        }
    }
    svg += "  </g>\n</svg>\n";
    return svg;
}

} // namespace bingo
