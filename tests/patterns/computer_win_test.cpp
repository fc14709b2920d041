// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/game_table.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace bingo;

namespace {

// A pattern and the computer's cells whose numbers complete it, the free
// centre left out since it is always marked.
struct WinningCells {
    const char* name;
    int pattern;
    std::vector<int> cells;
};

void PrintTo(const WinningCells& winning, std::ostream* out) { *out << winning.name; }

const std::vector<WinningCells> winningCells{
    {"SingleBingoColumnB", 0, {0, 1, 2, 3, 4}},
    {"SingleBingoTopRow", 0, {0, 5, 10, 15, 20}},
    // Lines through the free centre need only four numbers.
    {"SingleBingoColumnN", 0, {10, 11, 13, 14}},
    {"SingleBingoMiddleRow", 0, {2, 7, 17, 22}},
    {"SingleBingoFallingDiagonal", 0, {0, 6, 18, 24}},
    {"SingleBingoRisingDiagonal", 0, {4, 8, 16, 20}},
    {"LetterT", 1, {0, 5, 10, 11, 13, 14, 15, 20}},
    {"FourCorners", 2, {0, 4, 20, 24}},
    {"LetterH", 3, {0, 1, 2, 3, 4, 7, 17, 20, 21, 22, 23, 24}},
    {"LetterX", 4, {0, 4, 6, 8, 16, 18, 20, 24}},
    {"PictureFrame", 5, {0, 1, 2, 3, 4, 5, 9, 10, 14, 15, 19, 20, 21, 22, 23, 24}},
    {"Number7", 6, {0, 4, 5, 8, 10, 15, 16, 20}},
    {"LetterZ", 7, {0, 4, 5, 8, 9, 10, 14, 15, 16, 19, 20, 24}},
    {"LetterN", 8, {0, 1, 2, 3, 4, 6, 18, 20, 21, 22, 23, 24}},
    {"CoverAll", 9, everyCellButTheCentre()},
};

class ComputerWin : public ::testing::TestWithParam<std::tuple<WindowCase, WinningCells>> {
protected:
    GameTable table{std::get<0>(GetParam()).layout()};
    GameWindow& window = table.window;
    const WinningCells& winning = std::get<1>(GetParam());
};

TEST_P(ComputerWin, ComesWithTheCallThatCompletesThePatternAndNotBefore)
{
    table.clickPattern(winning.pattern);
    table.clickNew();
    putFirst(window.lstTemp, numbersIn(window.lblComp, winning.cells));
    const int needed = static_cast<int>(winning.cells.size());

    table.waitCalls(needed - 1);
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

    table.clickPauseResume();
    table.clickPauseResume();
    const int queued = window.lstTemp.listCount();
    table.waitCalls(1);
    EXPECT_EQ(window.lstTemp.listCount(), queued - 1);
    EXPECT_EQ(window.lblMessages.text(), "Computer Wins!");
    EXPECT_FALSE(window.Timer1.enabled());
    EXPECT_EQ(table.soundsPlayed("haha.wav"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPatternInBothWindows, ComputerWin,
    ::testing::Combine(bothWindows(),
                       ::testing::ValuesIn(winningCells)),
    printedName);

class LastCall : public EachWindow {};

TEST_P(LastCall, WinsWhenThePatternsLastNumberIsTheLastOneQueued)
{
    // Single Bingo has no one cell every line needs; the other patterns do.
    for (int pattern = 1; pattern <= 9; ++pattern) {
        SCOPED_TRACE("pattern " + std::to_string(pattern));
        GameTable game(GetParam().layout());
        game.clickPattern(pattern);
        game.clickNew();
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
    for (int game = 0; game < 10; ++game)
        for (int pattern = 0; pattern <= 9; ++pattern) {
            table.clickPattern(pattern);
            table.clickNew();
            table.waitCalls(75);
            EXPECT_EQ(window.lblMessages.text(), "Computer Wins!") << "pattern " << pattern;
            EXPECT_FALSE(window.Timer1.enabled());
        }
}

INSTANTIATE_TEST_SUITE_P(BothWindows, LastCall, bothWindows(),
                         printedName);

} // namespace
