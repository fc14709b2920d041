// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/game_table.h"
#include "tests/support/scripted_random.h"

#include "play/dealing.h"
#include "window/toolkit/conversions.h"

#include <gtest/gtest.h>

using namespace bingo;

namespace {

std::set<std::string> allNumberTexts()
{
    std::set<std::string> texts;
    for (int n = 1; n <= 75; ++n)
        texts.insert(std::to_string(n));
    return texts;
}

// The size and the set together prove that each number is there once: with 75 entries, a repeat
// would push some other number out of the set. Text such as "07" would fail too.
void expectEveryNumberOnceAsPlainText(const HiddenList& queue)
{
    const std::vector<std::string> items = queueItems(queue);
    EXPECT_EQ(items.size(), 75u);
    EXPECT_EQ(std::set<std::string>(items.begin(), items.end()), allNumberTexts());
}

class DrawOrder : public EachWindow {};

TEST_P(DrawOrder, QueueHoldsEveryNumberOnceAsPlainText)
{
    for (int game = 0; game < 50; ++game) {
        table.clickNew();
        expectEveryNumberOnceAsPlainText(window.lstTemp);
    }
}

TEST_P(DrawOrder, BoardIsHiddenAfterwardsWhateverItShowed)
{
    // Labels 0, 2, 4 up to 74 are shown, 38 in all, so the board starts as a mix of visible and
    // hidden labels.
    for (int label = 0; label < 75; label += 2)
        window.lblDrawnNos[label].setVisible(true);
    BuildDrawOrder(window);
    EXPECT_EQ(visibleLabels(window.lblDrawnNos), 0);

    // The numbers called in the last game.
    table.clickNew();
    table.waitCalls(40);
    // Guards the check after New, which would prove nothing on a board that was already empty.
    ASSERT_GT(visibleLabels(window.lblDrawnNos), 0);
    table.clickNew();
    EXPECT_EQ(visibleLabels(window.lblDrawnNos), 0);
}

TEST_P(DrawOrder, BuildingAgainReplacesTheWholeQueue)
{
    startGameOfSeventyFiveCalls(table);
    table.waitCalls(30);
    const std::vector<std::string> left = queueItems(window.lstTemp);
    // 75 - 30 calls leaves 45 numbers, so a rebuild that merely appended would give 120 entries.
    ASSERT_EQ(left.size(), 45u);

    BuildDrawOrder(window);
    expectEveryNumberOnceAsPlainText(window.lstTemp);
    const std::vector<std::string> rebuilt = queueItems(window.lstTemp);
    // Compares the 45 old entries with the first 45 new ones; a queue that kept its old front
    // would fail.
    EXPECT_FALSE(std::equal(left.begin(), left.end(), rebuilt.begin()));
}

INSTANTIATE_TEST_SUITE_P(BothWindows, DrawOrder, bothWindows(), printedName);

TEST(DrawOrderSteps, NumbersQueueInTheOrderTheyFirstComeUpAfterOneReseed)
{
    // 20, 20 again, 1, 38, 1 again, 75.
    ScriptedRandom random(ScriptedRandom::Runs{{0.25f, 0.25f, 0.0f, 0.5f, 0.0f, 0x1.fffffep-1f}});
    // The expected numbers fit 1 + 74 x draw rounded to a whole number: 0.25 gives 19.5 and so 20,
    // 0 gives 1, 0.5 gives 38, and the largest float below 1 gives 75.
    GameTable table(form1Layout(), random);
    BuildDrawOrder(table.window);
    EXPECT_EQ(random.seeds, 1);
    const std::vector<std::string> items = queueItems(table.window.lstTemp);
    ASSERT_EQ(items.size(), 75u);
    // Six draws with two repeats skipped settle just the first four places.
    EXPECT_EQ(std::vector<std::string>(items.begin(), items.begin() + 4),
              (std::vector<std::string>{"20", "1", "38", "75"}));
}

TEST(DrawOrderOdds, OneAndSeventyFiveAreCalledLaterOnAverage)
{
    // A fixed generator state and a clock that stands still: the same
    // games on every run.
    GameTable table(form1Layout());
    // Indexed by the number itself, so slot 0 stays unused. Places are summed counting from 1.
    std::vector<double> placeSum(76, 0.0);
    constexpr int games = 4000;
    for (int game = 0; game < games; ++game) {
        BuildDrawOrder(table.window);
        for (int place = 0; place < 75; ++place)
            placeSum[static_cast<std::size_t>(*textNumber(table.window.lstTemp.item(place)))] +=
                place + 1;
    }

    // Drawn half as often, 1 and 75 come at about the 50th place; the
    // others share what is left, about the 38th.
    EXPECT_NEAR(placeSum[1] / games, 50.1, 1.5);
    // A number with half the weight comes after each of the 73 middle numbers with chance 2/3 and
    // after the other end number with chance 1/2: 1 + 73 x 2/3 + 1/2 is about 50.2.
    EXPECT_NEAR(placeSum[75] / games, 50.1, 1.5);
    // A middle number has 72 equals, each ahead of it half the time, and two end numbers, each
    // ahead a third of the time: 1 + 36 + 2/3 is about 37.7.
    for (int n = 2; n <= 74; ++n)
        EXPECT_NEAR(placeSum[static_cast<std::size_t>(n)] / games, 37.7, 2.0) << "number " << n;
}

} // namespace
