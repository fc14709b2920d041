// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_grid/game_window.h"
#include "tests/support/game_table.h"

#include <gtest/gtest.h>

using namespace bingo;

namespace {

// Runs the same checks on both game windows, each built from its layout on a fake platform,
// without running its load step. The parameters hold what differs: four player cards and a Cards
// menu for Form1, two cards and no such menu for frmBingo800. The last test builds both windows on
// one platform and shows that a change to one leaves the other alone.
struct Holders {
    const char* name;
    const GameWindowLayout& (*layout)();
    int playerCards;
    bool cardsMenu;
};

void PrintTo(const Holders& holders, std::ostream* out) { *out << holders.name; }

class GameWindowHolders : public ::testing::TestWithParam<Holders> {
protected:
    // The order of these members matters: random takes the fake's clock and window takes both, so
    // they are built before it and outlive it.
    FakePlatform fake;
    ClockSeededRandom random{fake.clock};
    GameWindow window{GetParam().layout(), fake.platform, random};
};

TEST_P(GameWindowHolders, BindTheWindowsOwnPlayerCardsAndMenus)
{
    // Both sizes are asserted, since the loop below indexes the two lists by this count and must
    // not run past either.
    ASSERT_EQ(static_cast<int>(window.playerCards.size()), GetParam().playerCards);
    ASSERT_EQ(window.cardFrames.size(), window.playerCards.size());
    for (int card = 1; card <= GetParam().playerCards; ++card) {
        // Control names count from 1 and the lists from 0, so lblCard1 is found at playerCards[0].
        const auto index = static_cast<std::size_t>(card - 1);
        EXPECT_EQ((*window.playerCards[index])[0].name(), "lblCard" + std::to_string(card));
        EXPECT_EQ(window.cardFrames[index]->name(), "fraCard" + std::to_string(card));
    }
    EXPECT_EQ(window.mnuCards != nullptr, GetParam().cardsMenu);
    EXPECT_EQ(window.mnuSpeedItem.count(), 2);
    EXPECT_EQ(window.mnuOptionsItem.count(), 10);
    EXPECT_EQ(window.mnuGameItem.count(), 3);
}

TEST_P(GameWindowHolders, AllCardsPutTheComputersFirst)
{
    const auto cards = window.allCards();
    ASSERT_EQ(static_cast<int>(cards.size()), 1 + GetParam().playerCards);
    // Addresses are compared, so the list must point at the window's own cards and not at copies.
    EXPECT_EQ(cards[0], &window.lblComp);
    for (std::size_t card = 1; card < cards.size(); ++card)
        EXPECT_EQ(cards[card], window.playerCards[card - 1]);
}

TEST_P(GameWindowHolders, StartAsLaidOutBeforeTheLoadStep)
{
    EXPECT_EQ(window.lstTemp.listCount(), 0);
    EXPECT_FALSE(window.Timer1.enabled());
    EXPECT_FALSE(window.Timer2.enabled());
    EXPECT_EQ(window.lblMessages.text(), "");
    // The computer's free centre is still white here, as marking it belongs to the load step.
    EXPECT_EQ(window.lblComp[12].backColour(), Colour::rgb(255, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(BothWindows, GameWindowHolders,
                         ::testing::Values(Holders{"Form1", form1Layout, 4, true},
                                           Holders{"frmBingo800", frmBingo800Layout, 2, false}),
                         printedName);

TEST(TwoGameWindows, ShareNoHolder)
{
    FakePlatform fake;
    ClockSeededRandom random{fake.clock};
    GameWindow large(form1Layout(), fake.platform, random);
    GameWindow compact(frmBingo800Layout(), fake.platform, random);
    large.lblMessages.setText("You Win!");
    large.lstTemp.addItem("7");
    large.lblComp[3].setBackColour(palette(9));
    EXPECT_EQ(compact.lblMessages.text(), "");
    EXPECT_EQ(compact.lstTemp.listCount(), 0);
    EXPECT_NE(compact.lblComp[3].backColour(), palette(9));
}

} // namespace
