// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "end_numbers_card.h"
#include "pattern_pictures.h"

#include "card_grid/card_grid.h"
#include "patterns/pattern_catalogue.h"
#include "play/game_commands.h"
#include "tests/support/game_table.h"
#include "tests/support/looks.h"
#include "window/toolkit/conversions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

using namespace bingo;
using namespace std::chrono_literals;

namespace {

// A game on the table: known cards dealt, numbers called and cells marked
// by setting the holders, and the Bingo button pressed.
class GameOnTable {
public:
    explicit GameOnTable(const GameWindowLayout& layout) : table_(layout) {}

    GameWindow& window() { return table_.window; }
    FakePlatform& fake() { return table_.fake; }

    // Card n (1 for lblCard1) holds row r of column c as 15c + r + 1, moved
    // down five numbers per card, so cards 1 to 3 share no number.
    static int numberOn(int card, int cell)
    {
        // Adding 5, 10 or nothing keeps each number inside its column's fifteen: cell 7 on card 2
        // gives 15 + 2 + 1 + 5 = 23, and the lowest row of card 3 gives 15c + 15. The modulo makes
        // card 4 repeat the numbers of card 1, so a call made for one also covers the other.
        return 15 * (cell / 5) + cell % 5 + 1 + 5 * ((card - 1) % 3);
    }

    void choosePattern(int item) { window().mnuOptionsItem[item].click(); }

    // A new game (fresh cards in the unmarked look, the board hidden, empty
    // lines, calling under way) with the player's cards swapped for known ones.
    void startGame()
    {
        GameWindow& w = window();
        w.mnuGameItem[newItem].click();
        for (int card = 1; card <= static_cast<int>(w.playerCards.size()); ++card)
            for (int cell = 0; cell < 25; ++cell)
                if (cell != freeCentre)
                    cellOf(card, cell).setText(integerText(numberOn(card, cell)));
    }

    Label& cellOf(int card, int cell)
    {
        // Cards count from 1 and cells from 0, as in numberOn.
        return playerCard(window(), card)[cell];
    }
    // Numbers 1 to 75 sit at indices 0 to 74. Only the board label changes: the draw queue in
    // lstTemp keeps the number.
    void call(int number) { window().lblDrawnNos[number - 1].setVisible(true); }
    void callAll()
    {
        window().lblDrawnNos.forEach([](Label& label) { label.setVisible(true); });
    }
    void callCell(int card, int cell) { call(numberOn(card, cell)); }
    void mark(int card, int cell)
    {
        looks::mark(cellOf(card, cell));
    }
    // Adds to what is already marked and called, so two calls can build up two cards or a larger
    // set. Use startGame first for a clean card.
    void markAndCall(int card, const std::vector<int>& cells)
    {
        for (int cell : cells) {
            mark(card, cell);
            callCell(card, cell);
        }
    }
    void markEveryCell()
    {
        for (int card = 1; card <= static_cast<int>(window().playerCards.size()); ++card)
            for (int cell = 0; cell < 25; ++cell)
                if (cell != freeCentre)
                    mark(card, cell);
    }

    void claim() { window().cmdBingo.click(); }
    const std::string& message() { return window().lblMessages.text(); }
    // Counts this one sound over the whole life of the table, so haha.wav does not disturb it and
    // a second win shows as 2.
    int applauses()
    {
        const auto& played = fake().sound.played;
        return static_cast<int>(std::count(played.begin(), played.end(), "applause.wav"));
    }
    void wait(Milliseconds span) { fake().scheduler.advance(span); }

    // The notice stays and calling stays stopped until `span` has passed,
    // not a millisecond less; then the line is cleared and calling resumes.
    void expectCallingResumesAfter(Milliseconds span, const std::string& notice)
    {
        // The span is measured from this call, so the claim must come right before it with no
        // waiting in between. For 3000 ms the checks fall at 2999 and 3000.
        wait(span - 1ms);
        EXPECT_EQ(message(), notice);
        EXPECT_FALSE(window().Timer1.enabled());
        wait(1ms);
        EXPECT_EQ(message(), "");
        EXPECT_TRUE(window().Timer1.enabled());
        EXPECT_FALSE(window().Timer2.enabled());
    }

private:
    GameTable table_;
};

class ClaimEveryPattern : public ::testing::TestWithParam<WinningCase>,
                          public GameOnTable {
protected:
    // The layout is read straight from the parameter because the base is built before the winning
    // and cells members are bound. The constructor body runs after both, so it can use them.
    ClaimEveryPattern() : GameOnTable(std::get<0>(GetParam()).layout())
    {
        choosePattern(winning.pattern);
        startGame();
    }

    const WinningCells& winning = std::get<1>(GetParam());
    // Bound through winning, which must therefore stay declared before it.
    const std::vector<int>& cells = winning.cells;

    enum class Lacking { Mark, Call };

    // A new game with the pattern complete on card 1 but for one cell that
    // lacks its mark or its call.
    void completeAllBut(int missing, Lacking lacking)
    {
        // Dealing afresh drops the marks and calls of the previous round, so each round lacks
        // exactly one thing.
        startGame();
        for (int cell : cells) {
            // For the missing cell just one of the two conditions holds. With Lacking::Mark it is
            // called but left unmarked; with Lacking::Call it is marked but left uncalled. Every
            // other cell gets both.
            if (cell != missing || lacking != Lacking::Mark)
                mark(1, cell);
            if (cell != missing || lacking != Lacking::Call)
                callCell(1, cell);
        }
    }

    // The beeper count runs on through all rounds of a test, so the caller passes the count taken
    // just before the claim. The second failed claim on one table, for example, goes from 1 to 2.
    void expectFailedClaim(int beepsBefore)
    {
        EXPECT_EQ(message(), winning.noBingoText);
        EXPECT_EQ(fake().beeper.beeps, beepsBefore + 1);
        EXPECT_FALSE(window().Timer1.enabled());
        EXPECT_TRUE(window().Timer2.enabled());
        EXPECT_FALSE(window().mnuOptions.enabled());
    }
};

TEST_P(ClaimEveryPattern, EveryCellMarkedAndCalledWins)
{
    markAndCall(1, cells);
    claim();
    EXPECT_EQ(message(), "You Win!");
    // Comparing the whole list also proves that dealing, marking and calling asked for no sound.
    EXPECT_EQ(fake().sound.played, std::vector<std::string>{"applause.wav"});
    EXPECT_EQ(fake().beeper.beeps, 0);
    EXPECT_FALSE(window().Timer1.enabled());
    EXPECT_FALSE(window().Timer2.enabled());
    EXPECT_TRUE(window().mnuOptions.enabled());
}

TEST_P(ClaimEveryPattern, AMarkedButUncalledNumberFailsUntilItIsCalled)
{
    for (int uncalled : cells) {
        completeAllBut(uncalled, Lacking::Call);
        const int beeps = fake().beeper.beeps;
        claim();
        expectFailedClaim(beeps);
        // The missing call arrives while the failed notice is still up and no time has passed, so
        // this also shows that a claim is judged anew during the notice.
        callCell(1, uncalled);
        claim();
        EXPECT_EQ(message(), "You Win!") << "cell " << uncalled;
    }
}

TEST_P(ClaimEveryPattern, AnUnmarkedCellFailsThoughItsNumberWasCalled)
{
    for (int unmarked : cells) {
        completeAllBut(unmarked, Lacking::Mark);
        const int beeps = fake().beeper.beeps;
        claim();
        expectFailedClaim(beeps);
    }
}

TEST_P(ClaimEveryPattern, AClaimBeforeTheFirstCallFailsWhateverIsMarked)
{
    markEveryCell();
    claim();
    // Each test gets a table of its own, so no beep has been counted yet.
    expectFailedClaim(0);
    EXPECT_TRUE(fake().sound.played.empty());
}

INSTANTIATE_TEST_SUITE_P(
    PatternsAndLines, ClaimEveryPattern,
    everyWinningSetInBothWindows(), printedName);

class ClaimOnEndNumbers : public ::testing::TestWithParam<std::tuple<WindowCase, EndNumbersSet>>,
                          public GameOnTable {
protected:
    ClaimOnEndNumbers() : GameOnTable(std::get<0>(GetParam()).layout())
    {
        choosePattern(set.pattern);
    }

    const EndNumbersSet& set = std::get<1>(GetParam());

    // A new game with the end numbers on the card, the set's cells marked
    // and every number on the board called but `uncalled` (0 for none).
    void claimWithAllCalledBut(int card, int uncalled)
    {
        startGame();
        // Must follow startGame, which writes the numberOn captions on all cards and would
        // overwrite these. The other cards stay unmarked, so only this card can win.
        dealEndNumbers(playerCard(window(), card));
        for (int cell : set.cells)
            mark(card, cell);
        // The loop starts at 1, so an uncalled of 0 matches nothing and all 75 numbers are called.
        for (int number = 1; number <= 75; ++number)
            if (number != uncalled)
                call(number);
        claim();
    }
};

TEST_P(ClaimOnEndNumbers, WinsOnlyWhenEachOfItsNumbersWasCalled)
{
    const int lastCard = static_cast<int>(window().playerCards.size());
    for (int card : {1, lastCard}) {
        for (int cell : set.cells) {
            // Both neighbours of the missing number are called. Cell 5 holds 16, so 15 and 17 show
            // on the board, and a claim that looked one label too far either way would wrongly
            // win.
            claimWithAllCalledBut(card, endNumberAt(cell));
            EXPECT_EQ(message(), set.noBingoText)
                << "card " << card << ", " << endNumberAt(cell) << " marked but not called";
        }
        claimWithAllCalledBut(card, 0);
        EXPECT_EQ(message(), "You Win!") << "card " << card << ", every number called";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EndNumbers, ClaimOnEndNumbers,
    ::testing::Combine(bothWindows(), ::testing::ValuesIn(endNumberSets())), printedName);

struct ClaimTest : ::testing::Test, GameOnTable {
    ClaimTest() : GameOnTable(form1Layout()) { startGame(); }

    // This line avoids the free centre, so all five cells need a mark and a call. On card 1 they
    // hold 16 to 20.
    const std::vector<int> columnI{5, 6, 7, 8, 9};
};

TEST_F(ClaimTest, ACardHiddenByTheCardsMenuStillWins)
{
    for (int card = 2; card <= 4; ++card) {
        startGame();
        // Frames count from 0, so these are the frames of cards 2 to 4, and card 1 stays shown. It
        // has no marks, so the win must come from a hidden card, even for card 4, whose numbers it
        // shares.
        for (int hidden = 1; hidden < 4; ++hidden)
            window().cardFrames[static_cast<std::size_t>(hidden)]->setVisible(false);
        markAndCall(card, columnI);
        claim();
        EXPECT_EQ(message(), "You Win!") << "card " << card;
    }
}

TEST_F(ClaimTest, TwoWinningCardsGiveOneWin)
{
    markAndCall(1, columnI);
    markAndCall(2, columnI);
    claim();
    EXPECT_EQ(message(), "You Win!");
    EXPECT_EQ(applauses(), 1);
}

TEST_F(ClaimTest, PressingAgainAfterAWinWinsAgain)
{
    markAndCall(3, columnI);
    claim();
    claim();
    EXPECT_EQ(message(), "You Win!");
    EXPECT_EQ(applauses(), 2);
    EXPECT_FALSE(window().Timer1.enabled());
    EXPECT_EQ(fake().beeper.beeps, 0);
}

TEST_F(ClaimTest, SingleBingoWinsWithFourCalledCellsOnALineThroughTheCentre)
{
    // Cell 12 is left out of each line and is never marked or called here, so the win depends on
    // the centre counting by itself.
    const std::vector<std::vector<int>> throughTheCentre{
        {10, 11, 13, 14}, {2, 7, 17, 22}, {0, 6, 18, 24}, {4, 8, 16, 20}};
    for (const auto& line : throughTheCentre) {
        startGame();
        markAndCall(1, line);
        claim();
        EXPECT_EQ(message(), "You Win!") << "line from cell " << line.front();
    }
    // Any other line needs all five.
    startGame();
    markAndCall(1, {0, 1, 2, 3});
    claim();
    EXPECT_EQ(message(), "No bingo");
}

TEST_F(ClaimTest, ACellWhoseCaptionIsNoCalledNumberNeverCounts)
{
    choosePattern(2);
    // With all corners marked and all 75 numbers called, only the caption can spoil the claim. "0"
    // and "76" lie just outside the board, while "1 " and "4.0" would pass for called numbers if
    // read loosely.
    for (const char* caption : {"", "x", "0", "76", "-1", "1 ", "4.0", "999999999"}) {
        startGame();
        callAll();
        for (int corner : {0, 4, 20, 24})
            mark(1, corner);
        cellOf(1, 0).setText(caption);
        claim();
        EXPECT_EQ(message(), "No bingo") << '"' << caption << '"';
    }
}

TEST_F(ClaimTest, NoneOfTheFirstNineCheckedMeansCoverAll)
{
    window().mnuOptionsItem.forEach([](MenuItem& item) { item.setChecked(false); });
    markAndCall(1, columnI);
    claim();
    EXPECT_EQ(message(), "No Bingo");
    std::vector<int> everyCell;
    for (int cell = 0; cell < 25; ++cell)
        if (cell != freeCentre)
            everyCell.push_back(cell);
    markAndCall(1, everyCell);
    claim();
    EXPECT_EQ(message(), "You Win!");
}

TEST_F(ClaimTest, AWinWithinThreeSecondsOfAFailedClaimStaysAndCallingStaysStopped)
{
    claim();
    wait(1000ms);
    markAndCall(1, columnI);
    claim();
    // The failed claim was at 0 ms and the win at 1000 ms, so this reaches 3000 ms, when the first
    // notice would have run out. The win must have stopped that countdown, or the line would be
    // cleared and calling resumed.
    wait(2000ms);
    EXPECT_EQ(message(), "You Win!");
    EXPECT_FALSE(window().Timer1.enabled());
    EXPECT_FALSE(window().Timer2.enabled());
    wait(20000ms);
    EXPECT_EQ(message(), "You Win!");
    EXPECT_FALSE(window().Timer1.enabled());
    EXPECT_EQ(applauses(), 1);
}

TEST_F(ClaimTest, ASecondFailedClaimGivesTheNoticeItsFullThreeSecondsAgain)
{
    claim();
    wait(2000ms);
    claim();
    EXPECT_EQ(fake().beeper.beeps, 2);
    // The second claim comes at 2000 ms, so the notice must last until 5000 ms. A countdown left
    // running from the first claim would end it at 3000 ms.
    expectCallingResumesAfter(3000ms, "No bingo");
}

TEST_F(ClaimTest, AClaimAfterComputerWinsCanStillWin)
{
    window().lblMessages.setText("Computer Wins!");
    window().Timer1.setEnabled(false);
    markAndCall(2, columnI);
    claim();
    EXPECT_EQ(message(), "You Win!");
    // The test only sets the message text, yet haha.wav is expected first, so that sound follows
    // from the text changing.
    EXPECT_EQ(fake().sound.played, (std::vector<std::string>{"haha.wav", "applause.wav"}));
}

// Where a game can stand when a claim fails; calling resumes from each.
struct Situation {
    const char* name;
    std::function<void(GameOnTable&)> enter;
    // The caption expected once calling has resumed. A failed claim leaves the button alone, so
    // from Paused it still reads "Resume" while Timer1 runs.
    const char* pauseCaption;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Situation.
void PrintTo(const Situation& situation, std::ostream* out) { *out << situation.name; }

class FailedClaimFrom : public ::testing::TestWithParam<Situation>, public GameOnTable {
protected:
    FailedClaimFrom() : GameOnTable(form1Layout()) { startGame(); }
};

TEST_P(FailedClaimFrom, CallingResumesThreeSecondsLater)
{
    // The fixture has already started the game, so enter only changes the holders that set this
    // situation apart. It must not beep, since the count below covers the whole test.
    GetParam().enter(*this);
    claim();
    EXPECT_FALSE(window().Timer1.enabled());
    EXPECT_EQ(fake().beeper.beeps, 1);
    expectCallingResumesAfter(3000ms, "No bingo");
    EXPECT_EQ(window().cmdPauseResume.text(), GetParam().pauseCaption);
}

INSTANTIATE_TEST_SUITE_P(
    Situations, FailedClaimFrom,
    ::testing::Values(
        Situation{"Calling", [](GameOnTable&) {}, "Pause"},
        Situation{"Paused",
                  [](GameOnTable& game) {
                      game.window().Timer1.setEnabled(false);
                      game.window().cmdPauseResume.setText("Resume");
                  },
                  "Resume"},
        Situation{"ComputerWon",
                  [](GameOnTable& game) {
                      game.window().lblMessages.setText("Computer Wins!");
                      game.window().Timer1.setEnabled(false);
                  },
                  "Pause"},
        Situation{"QueueEmpty",
                  [](GameOnTable& game) {
                      game.callAll();
                      // Every number is on the board and none is left to draw, as after the 75th
                      // call. Timer1 is still expected to start again.
                      game.window().lstTemp.clear();
                      game.window().Timer1.setEnabled(false);
                  },
                  "Pause"}),
    printedName);

} // namespace
