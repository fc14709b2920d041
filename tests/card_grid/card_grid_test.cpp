// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_grid/card_grid.h"
#include "tests/support/case_names.h"
#include "tests/support/looks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace bingo;

namespace {

// Checks how a cell's look is written and read back: giveLook sets a label's two colours, and
// isMarked judges a label by its background alone. Each colour test starts from a fresh label made
// here, holding 22 in the window's own colours, so none sees another's changes. The last test pins
// how the cells of a card are numbered.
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
    std::vector<bool> backSetFirst;
    // Notes, at each change of the label, whether the background is blue yet: background before
    // text gives true, true, while text before background would give false, true.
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

// Blue counts as marked even under black text, and dark blue does not, even under the text colour
// of a marked cell.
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

TEST(CardGrid, CellIndexRunsDownEachColumnWithTheFreeCentreInTheMiddle)
{
    // The index is column * 5 + row, so column 1, row 0 gives 5 and the centre, column 2, row 2,
    // gives 12.
    EXPECT_EQ(cellIndex(0, 0), 0);
    EXPECT_EQ(cellIndex(0, 4), 4);
    EXPECT_EQ(cellIndex(1, 0), 5);
    EXPECT_EQ(cellIndex(4, 4), 24);
    EXPECT_EQ(cellIndex(2, 2), freeCentre);
    EXPECT_EQ(freeCentre, 12);
    EXPECT_EQ(cardCells, 25);
}

} // namespace
