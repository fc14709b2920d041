// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/game_commands.h"
#include "tests/support/game_table.h"
#include "tests/support/looks.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace bingo;
using namespace std::chrono_literals;

namespace {

// Drives a whole game through its buttons and menus, on a clock that the tests move by hand, and
// checks what each command changes and what it leaves alone. Many tests take a snapshot with
// table.state(), issue a command and compare with changedHolders(), so an unexpected side effect
// fails as surely as a missing one. Timing is pinned by stopping 1 ms short of a call and then
// taking that last step. The GameCommands and SpeedMenu tests run on both windows, the CardsMenu
// tests only on the form1Layout() one, and gtest builds a fresh fixture for every test.
constexpr int fourCorners = 2;
// Like fourCorners, an index into mnuOptionsItem, the menu the pattern is picked from.
constexpr int letterX = 4;

class GameCommands : public EachWindow {
protected:
    // The computer's card needs no clicks to be marked, so queueing its corner numbers first makes
    // it win on the fourth call. The ASSERT inside ends only this helper, not the test that called
    // it.
    void winWithFourCorners()
    {
        // The pattern has to be picked before New, since the options menu is disabled while a game
        // runs.
        table.clickPattern(fourCorners);
        table.clickNew();
        // Must follow New, which deals the card and fills the queue anew. Cells count down the
        // columns, five to each, so 0 and 4 are the ends of the first column, 20 and 24 those of
        // the last.
        putFirst(window.lstTemp, numbersIn(window.lblComp, {0, 4, 20, 24}));
        table.waitCalls(4);
        ASSERT_EQ(window.lblMessages.text(), "Computer Wins!");
    }

    // The outer index is the card's place in allCards(), the inner one its cell from 0 to 24.
    std::vector<std::vector<SeenCell>> everyCard()
    {
        std::vector<std::vector<SeenCell>> looks;
        for (auto* card : window.allCards())
            looks.push_back(looksOf(*card));
        return looks;
    }
};

TEST_P(GameCommands, NewDuringAGameStartsAFreshOneAndKeepsPatternAndSpeed)
{
    table.clickPattern(letterX);
    window.mnuSpeedItem[0].click();
    table.clickNew();
    table.waitCalls(3);
    looks::mark(playerCard(window, 2)[8]);
    const auto cardsBefore = everyCard();

    // Taken after the mark and the three calls, so the comparison sees only what the second New
    // does.
    const auto stateBefore = table.state();
    table.clickNew();

    // Pattern, demo, speed, card frames, free centres and message timer
    // are left alone.
    for (const std::string& holder : changedHolders(stateBefore, table.state())) {
        // Matched by prefix, so that one entry covers all elements of a control array, such as
        // every "lblDemo(" label.
        for (const char* untouched : {"lblDemo(", "mnuOptionsItem(", "mnuSpeed", "fra", "Timer2"})
            EXPECT_FALSE(holder.starts_with(untouched)) << holder;
        // Index 12 is the free centre of a card: third column, third row, 2 * 5 + 2.
        EXPECT_FALSE(holder.ends_with("(12)")) << holder;
    }
    EXPECT_EQ(window.lblDrawnN.text(), "");
    EXPECT_EQ(window.Label3.text(), "");
    EXPECT_EQ(window.lblMessages.text(), "");
    EXPECT_EQ(visibleLabels(window.lblDrawnNos), 0);
    EXPECT_EQ(window.lstTemp.listCount(), 75);
    const auto cardsAfter = everyCard();
    for (std::size_t card = 0; card < cardsAfter.size(); ++card) {
        EXPECT_NE(cardsAfter[card], cardsBefore[card]) << "card " << card;
        // Cell 8 was marked on one player card before New; the mark must not survive the new deal.
        EXPECT_EQ(cardsAfter[card][8].back, palette(15)) << "card " << card;
    }
    EXPECT_TRUE(window.mnuOptionsItem[letterX].checked());
    EXPECT_FALSE(window.mnuOptions.enabled());
    EXPECT_EQ(window.Timer1.interval(), 10000);
    EXPECT_EQ(window.cmdPauseResume.text(), "Pause");
    EXPECT_TRUE(window.cmdPauseResume.enabled());
    EXPECT_TRUE(window.cmdBingo.enabled());

    // Read before the call, because a call takes the head of the queue away.
    const std::string first = window.lstTemp.item(0);
    table.waitCalls(1);
    EXPECT_EQ(window.lblDrawnN.text(), first);
}

// New does not restart a timer that is already running. With an interval of 8000 ms, New comes
// 2000 ms after the first call, so the next call is due 6000 ms later: nothing at 5999, the new
// queue's head at 6000.
TEST_P(GameCommands, NewDuringAGameKeepsTheRunningCountOfTheCallTimer)
{
    const Milliseconds interval(GetParam().startIntervalMs);
    table.clickNew();
    table.fake.scheduler.advance(interval + 2000ms);
    ASSERT_EQ(window.lstTemp.listCount(), 74);

    table.clickNew();
    const std::string first = window.lstTemp.item(0);
    table.fake.scheduler.advance(interval - 2000ms - 1ms);
    EXPECT_EQ(window.lblDrawnN.text(), "");
    table.fake.scheduler.advance(1ms);
    EXPECT_EQ(window.lblDrawnN.text(), first);
}

TEST_P(GameCommands, NewAfterAWinClearsTheMessageAndFixesThePatternAgain)
{
    winWithFourCorners();
    ASSERT_TRUE(window.mnuOptions.enabled());
    table.clickNew();
    EXPECT_EQ(window.lblMessages.text(), "");
    EXPECT_FALSE(window.mnuOptions.enabled());
    EXPECT_TRUE(window.Timer1.enabled());
    EXPECT_TRUE(window.mnuOptionsItem[fourCorners].checked());
}

TEST_P(GameCommands, NewWhilePausedShowsPauseAndCallsResume)
{
    table.clickNew();
    table.waitCalls(2);
    table.clickPauseResume();
    ASSERT_EQ(window.cmdPauseResume.text(), "Resume");

    table.clickNew();
    EXPECT_EQ(window.cmdPauseResume.text(), "Pause");
    EXPECT_TRUE(window.Timer1.enabled());
    const std::string first = window.lstTemp.item(0);
    // Pausing had stopped the timer, so here New starts a full interval, unlike New during running
    // calls.
    table.fake.scheduler.advance(table.callInterval() - 1ms);
    EXPECT_EQ(window.lblDrawnN.text(), "");
    table.fake.scheduler.advance(1ms);
    EXPECT_EQ(window.lblDrawnN.text(), first);
}

TEST_P(GameCommands, PauseResumeIsOutOfReachBeforeTheFirstGame)
{
    // Only the compact window's button is captioned before the first New.
    const std::string caption = std::string(GetParam().name) == "Form1" ? "" : "Pause";
    EXPECT_FALSE(window.cmdPauseResume.enabled());
    EXPECT_EQ(window.cmdPauseResume.text(), caption);
    // The click on the disabled button must change neither the caption nor the timer.
    table.clickPauseResume();
    EXPECT_EQ(window.cmdPauseResume.text(), caption);
    EXPECT_FALSE(window.Timer1.enabled());
}

TEST_P(GameCommands, PauseHoldsTheCallsAndResumeGoesOnWhereTheyStopped)
{
    table.clickNew();
    table.waitCalls(2);
    const std::string shown = window.lblDrawnN.text();
    const std::string next = window.lstTemp.item(0);

    const auto before = table.state();
    table.clickPauseResume();
    EXPECT_EQ(window.cmdPauseResume.text(), "Resume");
    EXPECT_FALSE(window.Timer1.enabled());
    // Long enough for several calls, had the timer still been running.
    table.fake.scheduler.advance(60000ms);
    // The whole list is compared, so queue, cards and called numbers must all have stayed as they
    // were.
    EXPECT_EQ(changedHolders(before, table.state()),
              (std::vector<std::string>{"Timer1", "cmdPauseResume"}));

    table.clickPauseResume();
    EXPECT_EQ(window.cmdPauseResume.text(), "Pause");
    EXPECT_TRUE(window.Timer1.enabled());
    // After Resume a full interval passes before the next call, which takes the number that headed
    // the queue before the pause.
    table.fake.scheduler.advance(table.callInterval() - 1ms);
    EXPECT_EQ(window.lblDrawnN.text(), shown);
    table.fake.scheduler.advance(1ms);
    EXPECT_EQ(window.lblDrawnN.text(), next);
}

TEST_P(GameCommands, PauseDuringAClaimNoticeLeavesTheMessageTimerAlone)
{
    table.clickNew();
    table.waitCalls(1);
    // A claim with nothing marked fails.
    window.cmdBingo.click();
    ASSERT_EQ(window.lblMessages.text(), "No bingo");
    ASSERT_TRUE(window.Timer2.enabled());

    const auto before = table.state();
    table.clickPauseResume();
    EXPECT_EQ(window.cmdPauseResume.text(), "Resume");
    // Timer1 is not in the list because the failed claim had already stopped it.
    EXPECT_EQ(changedHolders(before, table.state()),
              std::vector<std::string>{"cmdPauseResume"});

    // The notice still ends on time and lets the calls go on; the button
    // keeps its caption and answers by it.
    table.fake.scheduler.advance(3000ms);
    EXPECT_EQ(window.lblMessages.text(), "");
    EXPECT_TRUE(window.Timer1.enabled());
    // The caption, not the timer, decides what a click does: it still reads "Resume" while calls
    // are running, so this click only restores "Pause".
    table.clickPauseResume();
    EXPECT_EQ(window.cmdPauseResume.text(), "Pause");
    EXPECT_TRUE(window.Timer1.enabled());
}

TEST_P(GameCommands, PauseAfterAComputerWinOnlyRelabelsTheButton)
{
    winWithFourCorners();
    EXPECT_EQ(window.cmdPauseResume.text(), "Pause");
    const int queued = window.lstTemp.listCount();
    const auto before = table.state();

    table.clickPauseResume();
    EXPECT_EQ(window.cmdPauseResume.text(), "Resume");
    // The win has stopped the calls, so no number leaves the queue in this time.
    table.fake.scheduler.advance(60000ms);
    EXPECT_EQ(changedHolders(before, table.state()),
              std::vector<std::string>{"cmdPauseResume"});

    // The second click acts as Resume and starts the calls again, even though the game is won.
    table.clickPauseResume();
    EXPECT_EQ(window.cmdPauseResume.text(), "Pause");
    table.waitCalls(1);
    EXPECT_EQ(window.lstTemp.listCount(), queued - 1);
}

// Choosing a speed restarts the count. The choice comes 3000 ms into the first interval, so the
// first call is due at 13000 ms, not at 10000.
TEST_P(GameCommands, NewIntervalAppliesFromTheMomentItIsChosen)
{
    table.clickNew();
    table.fake.scheduler.advance(3000ms);
    window.mnuSpeedItem[0].click();
    EXPECT_TRUE(window.Timer1.enabled());
    table.fake.scheduler.advance(9999ms);
    EXPECT_EQ(window.lblDrawnN.text(), "");
    table.fake.scheduler.advance(1ms);
    EXPECT_EQ(window.lstTemp.listCount(), 74);

    window.mnuSpeedItem[1].click();
    table.fake.scheduler.advance(4999ms);
    EXPECT_EQ(window.lstTemp.listCount(), 74);
    table.fake.scheduler.advance(1ms);
    EXPECT_EQ(window.lstTemp.listCount(), 73);
}

TEST_P(GameCommands, TakingASpeedMarkOffStillSetsItsInterval)
{
    table.clickNew();
    window.mnuSpeedItem[0].click();
    table.fake.scheduler.advance(4000ms);
    // The mark goes, the 10000 ms interval is set again and counts from now.
    window.mnuSpeedItem[0].click();
    ASSERT_FALSE(window.mnuSpeedItem[0].checked());
    // Had the 4000 ms already run been kept, the call would have come after 6000 ms.
    table.fake.scheduler.advance(9999ms);
    EXPECT_EQ(window.lstTemp.listCount(), 75);
    table.fake.scheduler.advance(1ms);
    EXPECT_EQ(window.lstTemp.listCount(), 74);
}

TEST_P(GameCommands, ExitAndTheCloseBoxEndTheProgramAtOnce)
{
    for (bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "close box" : "Exit");
        // Each way out ends its program, so each gets a game of its own instead of the fixture's.
        GameTable game(GetParam().layout());
        game.clickNew();
        game.waitCalls(1);
        if (byCloseBox)
            game.window.form.closeRequested();
        else
            game.window.mnuGameItem[exitItem].click();
        EXPECT_EQ(game.otherWindowsClosed, 1);
        EXPECT_EQ(game.fake.windows.openForm(GetParam().name), nullptr);
        // The exact list shows that the window was closed once and no other form with it.
        EXPECT_EQ(game.fake.windows.closed, (std::vector<std::string>{GetParam().name}));
        EXPECT_EQ(game.fake.windows.programEnds, 1);
        EXPECT_FALSE(game.window.Timer1.enabled());
        game.fake.scheduler.advance(60000ms);
        // One of the 75 numbers was called before the end; a timer left running would have taken
        // more.
        EXPECT_EQ(game.window.lstTemp.listCount(), 74);
    }
}

INSTANTIATE_TEST_SUITE_P(BothWindows, GameCommands,
                         bothWindows(), printedName);

// Clicks on Slower (0) and Faster (1), and what they leave.
struct SpeedCase {
    const char* name;
    // Indices into mnuSpeedItem, clicked in this order.
    std::vector<int> clicks;
    bool slowerChecked;
    bool fasterChecked;
    int intervalMs;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of SpeedCase;
// without it a failure would print the raw bytes.
void PrintTo(const SpeedCase& speed, std::ostream* out) { *out << speed.name; }

class SpeedMenu : public ::testing::TestWithParam<std::tuple<WindowCase, SpeedCase>> {};

// Removing a mark never brings the starting interval back: the compact
// window's 8000 ms is gone after the first click.
TEST_P(SpeedMenu, ChecksAndIntervalFollowTheClicks)
{
    const auto& [kind, speed] = GetParam();
    GameTable table(kind.layout());
    const auto before = table.state();
    for (int item : speed.clicks)
        table.window.mnuSpeedItem[item].click();
    for (const std::string& holder : changedHolders(before, table.state()))
        EXPECT_TRUE(holder.starts_with("mnuSpeed") || holder == "Timer1") << holder;
    EXPECT_EQ(table.window.mnuSpeedItem[0].checked(), speed.slowerChecked);
    EXPECT_EQ(table.window.mnuSpeedItem[1].checked(), speed.fasterChecked);
    EXPECT_EQ(table.window.Timer1.interval(), speed.intervalMs);
    // No game was started, and choosing a speed sets the interval without starting the calls.
    EXPECT_FALSE(table.window.Timer1.enabled());
}

// Pairs every speed case with each window. In SlowerFasterFaster the first click marks Slower and
// sets 10000 ms, the second moves the mark to Faster and sets 5000, and the third removes the mark
// but leaves 5000.
INSTANTIATE_TEST_SUITE_P(
    BothWindows, SpeedMenu,
    ::testing::Combine(
        bothWindows(),
        ::testing::Values(SpeedCase{"Slower", {0}, true, false, 10000},
                          SpeedCase{"Faster", {1}, false, true, 5000},
                          SpeedCase{"SlowerTwice", {0, 0}, false, false, 10000},
                          SpeedCase{"FasterTwice", {1, 1}, false, false, 5000},
                          SpeedCase{"SlowerThenFaster", {0, 1}, false, true, 5000},
                          SpeedCase{"FasterThenSlower", {1, 0}, true, false, 10000},
                          SpeedCase{"SlowerFasterFaster", {0, 1, 1}, false, false, 5000})),
    printedName);

class CardsMenu : public ::testing::TestWithParam<int> {
protected:
    // Must stay above window, which is bound to a member of it; members are initialised in the
    // order they are declared.
    GameTable table{form1Layout()};
    GameWindow& window = table.window;

    std::vector<bool> framesShown()
    {
        std::vector<bool> shown;
        for (auto* frame : window.cardFrames)
            shown.push_back(frame->visible());
        return shown;
    }
};

TEST_P(CardsMenu, ShowsTheFirstCardsUpToTheItemChosenWithTheirNumbers)
{
    const int item = GetParam();
    auto& cardsItems = window.mnuCards->items();
    ASSERT_EQ(framesShown(), (std::vector<bool>{true, true, false, false}));
    table.clickNew();
    // Cards 3 and 4 were dealt too, hidden as they are.
    EXPECT_NE(numbersIn(*window.playerCards[3], {0, 24}), (std::vector<std::string>{"", ""}));
    // Taken after New, so that the deal itself does not count as a change.
    const auto dealt = table.state();

    std::vector<bool> expected(4, false);
    std::vector<std::string> framesChanged;
    for (int card = 0; card < 4; ++card) {
        expected[static_cast<std::size_t>(card)] = card <= item;
        // Frames 1 and 2 are shown at the start, so only frames that differ from that may change.
        // Item 0 hides fraCard2, item 1 changes nothing and the list stays empty, item 3 shows
        // fraCard3 and fraCard4.
        if (expected[static_cast<std::size_t>(card)] != (card < 2))
            framesChanged.push_back("fraCard" + std::to_string(card + 1));
    }
    // Only the frames change: the cards keep their numbers, and no item
    // gets a check mark.
    cardsItems[item].click();
    EXPECT_EQ(framesShown(), expected);
    EXPECT_EQ(changedHolders(dealt, table.state()), framesChanged);

    // Whatever was shown before.
    for (int before : {0, 3}) {
        // Starting from one card and from all four makes the chosen item both show and hide
        // frames.
        cardsItems[before].click();
        cardsItems[item].click();
        EXPECT_EQ(framesShown(), expected) << "after item " << before;
    }
}

// Item 0 shows one card, hence the + 1 in the test names.
INSTANTIATE_TEST_SUITE_P(Items, CardsMenu, ::testing::Values(0, 1, 2, 3),
                         [](const auto& info) { return "Cards" + std::to_string(info.param + 1); });

} // namespace
