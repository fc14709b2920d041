// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/toolkit/colour.h"
#include "window/toolkit/control_array.h"
#include "window/toolkit/hidden_list.h"
#include "window/toolkit/label.h"

#include <gtest/gtest.h>

#include <memory>

using namespace bingo;

namespace {

// A wrong index is a fault in the game, stopped at in every build: the
// program ends with a word on what was asked, instead of reading garbage.
class IndexCheckDeathTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(IndexCheckDeathTest, TheHiddenListStopsAtAnItemItDoesNotHold)
{
    HiddenList list;
    EXPECT_DEATH(list.item(0), "the hidden list has no index 0 \\(it holds 0\\)");
    list.addItem("7");
    EXPECT_EQ(list.item(0), "7");
    EXPECT_DEATH(list.item(1), "the hidden list has no index 1");
    EXPECT_DEATH(list.removeItem(-1), "the hidden list has no index -1");
}

TEST_F(IndexCheckDeathTest, AControlArrayStopsAtAnIndexOutsideIt)
{
    ControlArray<Label> cells;
    for (int i = 0; i < 25; ++i)
        cells.add(std::make_unique<Label>("lblComp", i, nullptr, "", windowBackground, windowText,
                                          true));
    EXPECT_EQ(cells[24].index(), 24);
    EXPECT_DEATH(cells[25], "a control array has no index 25 \\(it holds 25\\)");
    EXPECT_DEATH(cells[-1], "a control array has no index -1");
    const ControlArray<Label>& readOnly = cells;
    EXPECT_DEATH(readOnly[25], "a control array has no index 25");
}

TEST_F(IndexCheckDeathTest, ThePaletteStopsOutsideItsSixteenColours)
{
    EXPECT_EQ(palette(15), Colour::rgb(255, 255, 255));
    EXPECT_DEATH(palette(16), "the palette has no index 16 \\(it holds 16\\)");
    EXPECT_DEATH(palette(-1), "the palette has no index -1");
}

} // namespace
