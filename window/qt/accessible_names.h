// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// What a screen reader says for the game's controls, in the game's words.
// A card cell says its card, its column and number, and its state:
//   "Card 1, B 7, marked"   "Card 1, B 7, unmarked"   "Computer, N, free"
//   "Card 2, G, blank" (no number dealt yet; "Card 2, G, marked" once marked)
// A square of the demo grid says the pattern, its place and whether it is
// in the pattern: "4 Corners, B row 1, in the pattern".
namespace bingo {

enum class GridKind { None, PlayerCard, ComputerCard, DemoGrid };

// Which grid a label array belongs to, by the array's name.
GridKind gridKindOf(const std::string& arrayName);

std::string cellName(const std::string& card, int index, const std::string& number, bool marked);
std::string demoSquareName(const std::string& pattern, int index, bool inPattern);
// The demo's frame: its caption and the pattern, then the squares in it.
std::string demoFrameName(const std::string& caption, const std::string& pattern);
std::string demoFrameDescription(const std::vector<int>& squaresInPattern);

// A button without a text yet is named after what it will do.
std::string buttonName(const std::string& control, const std::string& text);

} // namespace bingo
