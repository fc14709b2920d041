// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/qt/accessible_names.h"

namespace bingo {

namespace {

constexpr int freeCentre = 12;
constexpr const char* columnLetters[] = {"B", "I", "N", "G", "O"};

// The outer % 5 wraps indices from 25 on back to "B", which keeps any index that is not negative
// inside the array.
std::string letterOf(int index) { return columnLetters[(index / 5) % 5]; }

std::string placeOf(int index) { return letterOf(index) + " row " + std::to_string(index % 5 + 1); }

} // namespace

GridKind gridKindOf(const std::string& arrayName)
{
    // rfind from position 0 can match only at the start, so this is a prefix test; the other two
    // names must match whole.
    if (arrayName.rfind("lblCard", 0) == 0)
        return GridKind::PlayerCard;
    if (arrayName == "lblComp")
        return GridKind::ComputerCard;
    if (arrayName == "lblDemo")
        return GridKind::DemoGrid;
    return GridKind::None;
}

std::string cellName(const std::string& card, int index, const std::string& number, bool marked)
{
    // Tested first, so the centre's number and mark are ignored.
    if (index == freeCentre)
        return card + ", N, free";
    const std::string place = number.empty() ? letterOf(index) : letterOf(index) + " " + number;
    const char* state = marked ? "marked" : number.empty() ? "blank" : "unmarked";
    return card + ", " + place + ", " + state;
}

std::string demoSquareName(const std::string& pattern, int index, bool inPattern)
{
    return pattern + ", " + placeOf(index) + (inPattern ? ", in the pattern" : ", not in the pattern");
}

std::string demoFrameName(const std::string& caption, const std::string& pattern)
{
    return pattern.empty() ? caption : caption + ", " + pattern;
}

std::string demoFrameDescription(const std::vector<int>& squaresInPattern)
{
    if (squaresInPattern.empty())
        return "No square is in the pattern";
    std::string text = "In the pattern:";
    for (std::size_t i = 0; i < squaresInPattern.size(); ++i)
        text += (i == 0 ? " " : ", ") + placeOf(squaresInPattern[i]);
    return text;
}

std::string buttonName(const std::string& control, const std::string& text)
{
    if (!text.empty())
        return text;
    // Without a text, any other button falls back to its control name.
    return control == "cmdPauseResume" ? "Pause" : control;
}

} // namespace bingo
