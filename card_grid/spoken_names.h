// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/form.h"

#include <string>

// What a screen reader says of the cards, in the game's words. A cell says
// its card, its column and number, and its state by the mark rule:
//   "Card 1, B 7, marked"   "Card 1, B 7, unmarked"   "Computer, N, free"
//   "Card 2, G, blank" (no number dealt yet; "Card 2, G, marked" once marked)
namespace bingo {

class GameWindow;

// The words of a cell's name: %1 its card, %2 its column letter and number,
// or the letter alone where no number is; and of a square's place: %1 its
// column letter, %2 its row.
inline constexpr const char* markedCellWords = "%1, %2, marked";
inline constexpr const char* unmarkedCellWords = "%1, %2, unmarked";
inline constexpr const char* blankCellWords = "%1, %2, blank";
inline constexpr const char* freeCellWords = "%1, %2, free";
inline constexpr const char* placeWords = "%1 row %2";

// A number as a caller says it, its column's letter first: "N 35". It is
// the game itself in every language.
std::string callName(const std::string& letter, const std::string& number);
Phrase cellName(const std::string& card, int index, const std::string& number, bool marked);
// A square's place on a card or the demo grid: "B row 1".
Phrase placeName(int index);

// The caption of the frame the label (or label array) stands in, as laid
// out: a card's name, "Card 1" or "Computer".
const std::string& captionAround(const FormLayout& layout, const std::string& labelName);

// Every cell of the window's cards tells its name, and a player's cell
// whether it is marked.
void describeCards(GameWindow& window);

} // namespace bingo
