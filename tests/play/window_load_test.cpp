// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/game_table.h"

#include <gtest/gtest.h>

using namespace bingo;

namespace {

class WindowLoad : public EachWindow {};

// Nothing is clicked and no time passes, so all that is checked comes from opening the window.
TEST_P(WindowLoad, MarksEveryFreeCentreWelcomesAndShowsTheSingleBingoDemo)
{
    const auto cards = window.allCards();
    // The computer's card and the player's: four in the large window, two in the other.
    EXPECT_EQ(cards.size(), std::string(GetParam().name) == largeWindow.name ? 5u : 3u);
    for (auto* card : cards) {
        EXPECT_EQ((*card)[12].backColour(), palette(9));
        EXPECT_EQ((*card)[12].foreColour(), windowText);
        EXPECT_EQ((*card)[12].text(), "");
        // The centre's neighbour, to show that the colour went to the centre alone.
        EXPECT_EQ((*card)[11].backColour(), windowBackground);
    }
    EXPECT_EQ(window.lblMessages.text(), "Welcome to BINGO!");
    // Squares run down the columns, five to each, so 5 to 9 are the whole second column.
    for (int square = 0; square < 25; ++square)
        EXPECT_EQ(window.lblDemo[square].backColour(),
                  square >= 5 && square <= 9 ? palette(9) : windowBackground)
            << square;
    EXPECT_FALSE(window.Timer1.enabled());
    EXPECT_FALSE(window.Timer2.enabled());
    EXPECT_EQ(window.lstTemp.listCount(), 0);
    // The welcome plays nothing.
    EXPECT_TRUE(table.fake.sound.played.empty());
}

INSTANTIATE_TEST_SUITE_P(BothWindows, WindowLoad, bothWindows(), printedName);

} // namespace
