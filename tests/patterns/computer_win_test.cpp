// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "end_numbers_card.h"
#include "pattern_pictures.h"

#include "tests/support/game_table.h"
#include "tests/support/looks.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace bingo;

namespace {

// A new game for each of the cells, called last after the others: the
// computer wins on its call and not one call before. `deal` puts numbers of
// its own on the computer's card after New.
void expectAWinOnWhicheverCellComesLast(GameTable& table, const std::vector<int>& cells,
                                        void (*deal)(ControlArray<Label>&) = nullptr)
{
    GameWindow& window = table.window;
    for (int last : cells) {
        table.clickNew();
        // Must follow New, which deals its own numbers, and come before the queue is arranged,
        // which reads the captions from the card.
        if (deal != nullptr)
            deal(window.lblComp);
        // For the four corners 0, 4, 20, 24 with 4 last, the order becomes 0, 20, 24, 4.
        std::vector<int> order;
        for (int cell : cells)
            if (cell != last)
                order.push_back(cell);
        order.push_back(last);
        putFirst(window.lstTemp, numbersIn(window.lblComp, order));
        const std::string number = window.lblComp[last].text();

        // Stops one call short, when every cell but the last has been called, so a win that
        // ignores that cell shows up here.
        table.waitCalls(static_cast<int>(order.size()) - 1);
        EXPECT_EQ(window.lblMessages.text(), "") << "before " << number << " in cell " << last;
        table.waitCalls(1);
        EXPECT_EQ(window.lblDrawnN.text(), number);
        EXPECT_EQ(looks::lookOf(window.lblComp[last]), looks::marked) << number;
        EXPECT_EQ(window.lblMessages.text(), "Computer Wins!")
            << "on the call of " << number << " in cell " << last;
    }
}

class ComputerWin : public ::testing::TestWithParam<WinningCase> {
protected:
    // The table must be declared before the window reference that is bound to its member.
    GameTable table{std::get<0>(GetParam()).layout()};
    GameWindow& window = table.window;
    const WinningCells& winning = std::get<1>(GetParam());
};

TEST_P(ComputerWin, ComesWithTheCallThatCompletesThePatternAndNotBefore)
{
    table.clickPattern(winning.pattern);
    table.clickNew();
    // The queue is arranged after New so that the first calls are exactly the pattern's numbers.
    // Any other number in between would upset the counts below.
    putFirst(window.lstTemp, numbersIn(window.lblComp, winning.cells));
    const int needed = static_cast<int>(winning.cells.size());

    table.waitCalls(needed - 1);
    // A line of five cells has had four calls here, so 71 numbers remain. After the win 70 must
    // remain, however long the test waits.
    EXPECT_EQ(window.lstTemp.listCount(), 75 - (needed - 1));
    EXPECT_EQ(window.lblMessages.text(), "");
    EXPECT_TRUE(window.Timer1.enabled());
    EXPECT_FALSE(window.mnuOptions.enabled());
    EXPECT_EQ(table.soundsPlayed("haha.wav"), 0);

    table.waitCalls(1);
    EXPECT_EQ(window.lblMessages.text(), "Computer Wins!");
    EXPECT_FALSE(window.Timer1.enabled());
    EXPECT_TRUE(window.mnuOptions.enabled());
    EXPECT_EQ(table.fake.sound.played, (std::vector<std::string>{"haha.wav"}));

    // No further number is called.
    table.waitCalls(10);
    EXPECT_EQ(window.lstTemp.listCount(), 75 - needed);
}

TEST_P(ComputerWin, IsAnnouncedAgainWithItsLaughWhenCallsResume)
{
    table.clickPattern(winning.pattern);
    table.clickNew();
    putFirst(window.lstTemp, numbersIn(window.lblComp, winning.cells));
    table.waitCalls(static_cast<int>(winning.cells.size()));
    ASSERT_EQ(table.soundsPlayed("haha.wav"), 1);

    // Two presses get calls going again after the win, one to pause and one to resume.
    table.clickPauseResume();
    table.clickPauseResume();
    const int queued = window.lstTemp.listCount();
    table.waitCalls(1);
    // The pattern is already complete, so whatever number comes next brings the win and the laugh
    // again.
    EXPECT_EQ(window.lstTemp.listCount(), queued - 1);
    EXPECT_EQ(window.lblMessages.text(), "Computer Wins!");
    EXPECT_FALSE(window.Timer1.enabled());
    EXPECT_EQ(table.soundsPlayed("haha.wav"), 2);
}

// The free centre is the only cell a pattern may go without.
TEST_P(ComputerWin, WaitsForEachCellOfThePatternWhicheverIsCalledLast)
{
    table.clickPattern(winning.pattern);
    expectAWinOnWhicheverCellComesLast(table, winning.cells);
}

INSTANTIATE_TEST_SUITE_P(
    PatternsAndLines, ComputerWin, everyWinningSetInBothWindows(), printedName);

class ComputerWinOnEndNumbers
    : public ::testing::TestWithParam<std::tuple<WindowCase, EndNumbersSet>> {
protected:
    GameTable table{std::get<0>(GetParam()).layout()};
    GameWindow& window = table.window;
    const EndNumbersSet& set = std::get<1>(GetParam());
};

TEST_P(ComputerWinOnEndNumbers, ComesWithTheCallOfEachEndNumberCalledLast)
{
    table.clickPattern(set.pattern);
    // The end numbers are passed as a function because each round starts a new game and has to
    // deal them afresh.
    expectAWinOnWhicheverCellComesLast(table, set.cells, dealEndNumbers);
}

INSTANTIATE_TEST_SUITE_P(
    EndNumbers, ComputerWinOnEndNumbers,
    ::testing::Combine(bothWindows(), ::testing::ValuesIn(endNumberSets())), printedName);

class LastCall : public EachWindow {};

TEST_P(LastCall, WinsWhenThePatternsLastNumberIsTheLastOneQueued)
{
    // Single Bingo has no one cell every line needs; the other patterns do.
    for (int pattern = 1; pattern <= 9; ++pattern) {
        SCOPED_TRACE("pattern " + std::to_string(pattern));
        // A table of its own for each pattern starts the sound count at zero, so one laugh is
        // expected each time.
        GameTable game(GetParam().layout());
        game.clickPattern(pattern);
        game.clickNew();
        // Cell 0 belongs to each of the patterns 1 to 9, so holding its number back to the 75th
        // call keeps the pattern open until then.
        putLast(game.window.lstTemp, game.window.lblComp[0].text());

        game.waitCalls(74);
        EXPECT_EQ(game.window.lblMessages.text(), "");
        game.waitCalls(1);
        EXPECT_EQ(game.window.lstTemp.listCount(), 0);
        EXPECT_EQ(game.window.lblMessages.text(), "Computer Wins!");
        EXPECT_EQ(game.soundsPlayed("haha.wav"), 1);
    }
}

TEST_P(LastCall, EveryGameIsWonByTheComputerAtTheLatest)
{
    // Ten rounds of ten patterns make 100 games for each window, with the cards and the queue left
    // as New deals them.
    for (int game = 0; game < 10; ++game)
        for (int pattern = 0; pattern <= 9; ++pattern) {
            table.clickPattern(pattern);
            table.clickNew();
            // Most games may end sooner. The win stops the call timer, so the rest of the wait
            // calls nothing and the message stays.
            table.waitCalls(75);
            EXPECT_EQ(window.lblMessages.text(), "Computer Wins!") << "pattern " << pattern;
            EXPECT_FALSE(window.Timer1.enabled());
        }
}

INSTANTIATE_TEST_SUITE_P(BothWindows, LastCall, bothWindows(),
                         printedName);

} // namespace
