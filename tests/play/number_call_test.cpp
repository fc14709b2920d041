// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/game_table.h"
#include "tests/support/looks.h"

#include <gtest/gtest.h>

using namespace bingo;
using namespace std::chrono_literals;

namespace {

// New fills the queue in lstTemp and each call takes its front item. Tests that need certain
// numbers therefore move them to the front after New, and tests that compare with the queue copy
// it before the first call.
class NumberCall : public EachWindow {
protected:
    // Holds only between New and the first call: the queue must be full, with 75 numbers.
    void expectNothingCalledYet()
    {
        EXPECT_EQ(window.lblDrawnN.text(), "");
        EXPECT_EQ(window.Label3.text(), "");
        EXPECT_EQ(window.lstTemp.listCount(), 75);
        EXPECT_EQ(visibleLabels(window.lblDrawnNos), 0);
    }
};

TEST_P(NumberCall, FirstNumberComesOneIntervalAfterNewAndNotBefore)
{
    // Taken from the window's own case, so each window is held to its own interval.
    const Milliseconds interval(GetParam().startIntervalMs);
    table.clickNew();
    const std::vector<std::string> queued = queueItems(window.lstTemp);
    ASSERT_EQ(queued.size(), 75u) << "New left the draw queue short";

    // Stopping 1 ms short and then adding that millisecond pins the call to the exact end of the
    // interval.
    table.fake.scheduler.advance(interval - 1ms);
    expectNothingCalledYet();
    table.fake.scheduler.advance(1ms);
    EXPECT_EQ(window.lblDrawnN.text(), queued[0]);
    EXPECT_EQ(window.lstTemp.listCount(), 74);

    // The second call needs a full interval of its own, counted from the first.
    table.fake.scheduler.advance(interval - 1ms);
    EXPECT_EQ(window.lblDrawnN.text(), queued[0]);
    table.fake.scheduler.advance(1ms);
    EXPECT_EQ(window.lblDrawnN.text(), queued[1]);
}

TEST_P(NumberCall, LetterFollowsTheColumnOfTheNumber)
{
    // Both ends of each column's 15 numbers, where a wrong border would show: 15 is the last B and
    // 16 the first I.
    const std::vector<std::pair<std::string, std::string>> calls{
        {"1", "B"},  {"15", "B"}, {"16", "I"}, {"30", "I"}, {"31", "N"},
        {"45", "N"}, {"46", "G"}, {"60", "G"}, {"61", "O"}, {"75", "O"},
    };
    table.clickPattern(coverAllPattern); // no win can stop these calls
    table.clickNew();
    std::vector<std::string> numbers;
    for (const auto& call : calls)
        numbers.push_back(call.first);
    // After New, because New fills the queue that these numbers are moved to the front of.
    putFirst(window.lstTemp, numbers);

    for (const auto& [number, letter] : calls) {
        table.waitCalls(1);
        EXPECT_EQ(window.lblDrawnN.text(), number);
        EXPECT_EQ(window.Label3.text(), letter) << "for " << number;
    }
}

// What a screen reader is told, in order: each call once, as a caller says
// it, and the message line's texts; the computer's win comes after the call
// that brings it.
TEST_P(NumberCall, EachCallIsToldOnceLetterFirstBeforeTheWinItBrings)
{
    // Calls and message texts go into one list, so their order among each other is compared too.
    std::vector<std::string> told;
    window.form.setAnnouncer([&told](const std::string& news) { told.push_back(news); });
    // The prefix tells a text put on the message line from news given to the announcer.
    window.lblMessages.setTextObserver(
        [&] { told.push_back("message " + window.lblMessages.text()); });
    table.clickNew();
    // Drops whatever New itself caused to be told; only the calls count.
    told.clear();
    // The computer's column B, a Single Bingo line, completed by its last.
    const std::vector<std::string> numbers = numbersIn(window.lblComp, {0, 1, 2, 3, 4});
    putFirst(window.lstTemp, numbers);

    // Five calls must give six entries: five with "B " before the number, then the message.
    table.waitCalls(5);
    std::vector<std::string> expected;
    for (const std::string& number : numbers)
        expected.push_back("B " + number);
    expected.push_back("message Computer Wins!");
    EXPECT_EQ(told, expected);
}

TEST_P(NumberCall, BoardShowsExactlyTheNumbersCalledSoFar)
{
    startGameOfSeventyFiveCalls(table);
    const std::vector<std::string> queued = queueItems(window.lstTemp);
    ASSERT_EQ(queued.size(), 75u) << "New left the draw queue short";
    for (int calls = 1; calls <= 75; ++calls) {
        table.waitCalls(1);
        // The count catches a label shown too many, the checks below catch the wrong label or the
        // wrong text.
        ASSERT_EQ(visibleLabels(window.lblDrawnNos), calls);
        // Label n - 1 stands for number n.
        const int number = std::stoi(queued[static_cast<std::size_t>(calls - 1)]);
        ASSERT_TRUE(window.lblDrawnNos[number - 1].visible()) << number;
        ASSERT_EQ(window.lblDrawnNos[number - 1].text(), queued[static_cast<std::size_t>(calls - 1)]);
    }
}

TEST_P(NumberCall, NumberOnTheComputersCardMarksExactlyItsCell)
{
    table.clickPattern(coverAllPattern);
    table.clickNew();
    // The centre carries no number, which leaves 24 cells that a call can mark.
    const std::vector<int> cells = everyCellButTheCentre();
    putFirst(window.lstTemp, numbersIn(window.lblComp, cells));

    // Carried from call to call, so each comparison also shows that earlier marks stay and later
    // cells are still untouched.
    std::vector<SeenCell> expected = looksOf(window.lblComp);
    for (int cell : cells) {
        table.waitCalls(1);
        expected[static_cast<std::size_t>(cell)].back = looks::marked.back;
        expected[static_cast<std::size_t>(cell)].fore = looks::marked.text;
        ASSERT_EQ(looksOf(window.lblComp), expected) << "after calling cell " << cell;
    }
}

TEST_P(NumberCall, NumberNotOnTheComputersCardChangesNoCellThere)
{
    table.clickPattern(coverAllPattern);
    table.clickNew();
    const std::vector<std::string> others = numbersNotOn(window.lblComp);
    // 75 numbers less the 24 on the card.
    ASSERT_EQ(others.size(), 51u);
    putFirst(window.lstTemp, others);

    const std::vector<SeenCell> before = looksOf(window.lblComp);
    table.waitCalls(51);
    // The last of the 51 is on display, so the card stayed as it was although all of them were
    // called.
    EXPECT_EQ(window.lblDrawnN.text(), others.back());
    EXPECT_EQ(looksOf(window.lblComp), before);
}

TEST_P(NumberCall, PlayerCardsNeverChange)
{
    startGameOfSeventyFiveCalls(table);
    // A mark the player set stays as it is too.
    looks::mark(playerCard(window, 1)[3]);
    std::vector<std::vector<SeenCell>> before;
    for (auto* card : window.playerCards)
        before.push_back(looksOf(*card));

    table.waitCalls(75);
    // An empty queue proves that all 75 calls took place; without them, unchanged cards would show
    // nothing.
    ASSERT_EQ(window.lstTemp.listCount(), 0);
    for (std::size_t card = 0; card < before.size(); ++card)
        EXPECT_EQ(looksOf(*window.playerCards[card]), before[card]) << "card " << card + 1;
}

TEST_P(NumberCall, SeventyFifthCallEmptiesTheQueueStopsTheCallsAndStillTestsTheCard)
{
    startGameOfSeventyFiveCalls(table);
    ASSERT_EQ(window.lstTemp.listCount(), 75) << "New left the draw queue short";
    // Calls take the front of the queue, so its back is the 75th.
    const std::string last = queueItems(window.lstTemp).back();
    table.waitCalls(74);
    // The state just before the last call: one number left, timer running, no message. The changes
    // checked below therefore belong to that call alone.
    ASSERT_EQ(window.lstTemp.listCount(), 1);
    ASSERT_TRUE(window.Timer1.enabled());
    ASSERT_EQ(window.lblMessages.text(), "");

    table.waitCalls(1);
    EXPECT_EQ(window.lblDrawnN.text(), last);
    EXPECT_EQ(window.lstTemp.listCount(), 0);
    EXPECT_FALSE(window.Timer1.enabled());
    EXPECT_EQ(window.lblMessages.text(), "Computer Wins!");
}

TEST_P(NumberCall, TickWithAnEmptyQueueOnlyStopsTheTimer)
{
    startGameOfSeventyFiveCalls(table);
    table.waitCalls(75);
    ASSERT_EQ(window.lstTemp.listCount(), 0);
    // The last call stopped the timer. Pausing and resuming starts it again, which brings about a
    // tick with nothing left to call.
    table.clickPauseResume();
    table.clickPauseResume();
    ASSERT_TRUE(window.Timer1.enabled());
    // Taken with the timer already running, so its stopping is the one change to be found.
    const auto before = table.state();

    table.waitCalls(1);
    EXPECT_FALSE(window.Timer1.enabled());
    // No number, no mark, and no win test: the laugh is not heard again.
    EXPECT_EQ(changedHolders(before, table.state()), std::vector<std::string>{"Timer1"});
}

INSTANTIATE_TEST_SUITE_P(BothWindows, NumberCall, bothWindows(), printedName);

} // namespace
