// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_grid/card_grid.h"
#include "tests/support/case_names.h"
#include "window/designs/layout/game_window_layout.h"
#include "tests/support/looks.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace bingo;

namespace {

// Checks how a cell's colours carry its mark and how a cell's index maps to its place on a card.
// Each colour test takes a fresh label from here, with the text 22, changes its look and reads the
// result back. The layout test builds no window: it ranks the label positions in both window
// designs and compares them with cellIndex.
Label cell() { return Label("lblCard1", 7, nullptr, "22", windowBackground, windowText, true); }

TEST(CellLooks, AreBlueOnWhiteWhenMarkedAndBlackOnWhiteWhenNot)
{
    Label marked = cell();
    giveLook(marked, markedLook);
    EXPECT_EQ(looks::lookOf(marked), looks::marked);
    Label unmarked = cell();
    giveLook(unmarked, unmarkedLook);
    EXPECT_EQ(looks::lookOf(unmarked), looks::unmarked);
    EXPECT_EQ(unmarked.text(), "22");
}

TEST(CellLooks, AreGivenBackgroundFirst)
{
    Label label = cell();
    // The observer notes at each change whether the background is already blue. Two true entries
    // mean two changes, background first; with the text colour set first, the first entry would be
    // false.
    std::vector<bool> backSetFirst;
    label.setObserver([&] { backSetFirst.push_back(label.backColour() == palette(9)); });
    giveLook(label, markedLook);
    EXPECT_EQ(backSetFirst, (std::vector<bool>{true, true}));
    EXPECT_EQ(label.foreColour(), palette(15));
}

struct MarkCase {
    const char* name;
    looks::Look look;
    bool marked;
};

void PrintTo(const MarkCase& mark, std::ostream* out) { *out << mark.name; }

class MarkRule : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarkRule, ReadsTheBackgroundAlone)
{
    Label label = cell();
    looks::give(label, GetParam().look);
    EXPECT_EQ(isMarked(label), GetParam().marked);
}

// Dark blue, palette(1), does not count as marked, while rgb(0, 0, 255) does, being equal to
// palette(9).
INSTANTIATE_TEST_SUITE_P(
    Looks, MarkRule,
    ::testing::Values(MarkCase{"Marked", looks::marked, true},
                      MarkCase{"Unmarked", looks::unmarked, false},
                      MarkCase{"Design", looks::design, false},
                      MarkCase{"BlueWithBlackText", {palette(9), palette(0)}, true},
                      MarkCase{"BlueWithDesignText", {palette(9), windowText}, true},
                      MarkCase{"DarkBlue", {palette(1), palette(15)}, false},
                      MarkCase{"RgbBlueIsPaletteBlue", {Colour::rgb(0, 0, 255), palette(0)}, true}),
    printedName);

// Where each cell of a card is drawn, by its index in the card's array: its
// column and row among the card's cells, counted from the left and the top.
std::map<int, std::pair<int, int>> drawnPlaces(const FormLayout& layout, const std::string& card)
{
    std::vector<const LabelSpec*> cells;
    std::set<int> lefts;
    std::set<int> tops;
    for (const LabelSpec& label : layout.labels)
        if (label.name == card) {
            cells.push_back(&label);
            lefts.insert(label.rect.x);
            tops.insert(label.rect.y);
        }
    // A set is sorted without duplicates, so an edge's distance from the start is its rank: with
    // lefts 16, 56 and 96, a cell at 96 is in column 2. The ranks hold only once all edges are
    // collected, hence the second pass. A repeated index overwrites its entry and leaves the map
    // short.
    std::map<int, std::pair<int, int>> places;
    for (const LabelSpec* cell : cells)
        places[cell->index] = {int(std::distance(lefts.begin(), lefts.find(cell->rect.x))),
                               int(std::distance(tops.begin(), tops.find(cell->rect.y)))};
    return places;
}

// The index the rules use is the cell the player sees there, on every card
// of both windows; the free centre is the cell drawn in column N, row 3.
TEST(CardGrid, EachCellIndexIsTheCellDrawnInItsColumnAndRow)
{
    for (const GameWindowLayout* window : {&form1Layout(), &frmBingo800Layout()})
        for (const std::string& card : {std::string("lblComp"), playerCardCells(1), playerCardCells(2)}) {
            const auto places = drawnPlaces(window->form, card);
            // A missing or repeated index ends the test here, before at() can throw for it.
            ASSERT_EQ(places.size(), std::size_t(cardCells)) << window->form.name << " " << card;
            for (int column = 0; column < cardColumns; ++column)
                for (int row = 0; row < cardRows; ++row)
                    EXPECT_EQ(places.at(cellIndex(column, row)), std::pair(column, row))
                        << window->form.name << " " << card << " column " << column << " row " << row;
            // Both numbers count from zero, so (2, 2) is the third column and third row.
            EXPECT_EQ(places.at(freeCentre), std::pair(2, 2)) << window->form.name << " " << card;
        }
}

} // namespace
