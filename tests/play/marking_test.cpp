// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/game_table.h"
#include "tests/support/looks.h"
#include "tests/support/window_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

using namespace bingo;

namespace {

using looks::give;
using looks::Look;
using looks::marked;
using looks::unmarked;

// The two colours are checked apart with EXPECT, so a miss in one still reports the other and the
// test goes on.
void expectLook(const Label& cell, Look look)
{
    EXPECT_EQ(cell.backColour(), look.back);
    EXPECT_EQ(cell.foreColour(), look.text);
}

// The references point into `opened`, and members are initialised in the order they are declared,
// so `opened` must stay first. Each test gets a window of its own.
struct MarkingTest : ::testing::Test {
    GameTable opened{form1Layout()};
    GameWindow& window = opened.window;
    Label& cell = playerCard(window, 1)[7];

    // Comparing the whole list of sounds with this one checks their number and their names, and
    // that nothing else was played.
    std::vector<std::string> clicks(int count)
    {
        return std::vector<std::string>(static_cast<std::size_t>(count), "click.wav");
    }
};

TEST_F(MarkingTest, EachClickTogglesTheMark)
{
    cell.setText("22");
    // The look is set by hand because a newly loaded cell has the design look, from which the
    // first click would give the unmarked look and shift the sequence by one.
    give(cell, unmarked);
    // Two full rounds, so a mark taken off is also shown to leave a cell that can be marked again.
    const std::vector<Look> afterClick{marked, unmarked, marked, unmarked};
    for (std::size_t click = 0; click < afterClick.size(); ++click) {
        cell.click();
        expectLook(cell, afterClick[click]);
    }
    EXPECT_EQ(opened.fake.sound.played, clicks(4));
    EXPECT_EQ(cell.text(), "22");
}

TEST_F(MarkingTest, BeforeAnyGameTheFirstClickOnlyGivesTheUnmarkedLook)
{
    expectLook(cell, looks::design);
    cell.click();
    expectLook(cell, unmarked);
    cell.click();
    expectLook(cell, marked);
}

// `before` is put on the cell and one click must leave `after`.
struct LookCase {
    const char* name;
    Look before;
    Look after;
};

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stand beside the
// type. Failures then show the name, not raw bytes.
void PrintTo(const LookCase& look, std::ostream* out) { *out << look.name; }

class ClickDecidesByTextColourAlone : public ::testing::TestWithParam<LookCase> {};

TEST_P(ClickDecidesByTextColourAlone, OnlyBlackTextMeansNotYetMarked)
{
    // MarkingTest opens the other layout, so between them the toggle is tried on both, here on
    // another card and cell.
    GameTable opened{frmBingo800Layout()};
    Label& cell = playerCard(opened.window, 2)[20];
    give(cell, GetParam().before);
    cell.click();
    expectLook(cell, GetParam().after);
}

// Some cases set background and text at odds: palette(0) text on palette(9) must become marked,
// while palette(15) text on palette(15) must become unmarked. A choice made by background would
// fail. RedText shows that a third text colour also counts as marked.
INSTANTIATE_TEST_SUITE_P(
    Looks, ClickDecidesByTextColourAlone,
    ::testing::Values(LookCase{"Unmarked", unmarked, marked}, LookCase{"Marked", marked, unmarked},
                      LookCase{"Design", looks::design, unmarked},
                      LookCase{"BlueWithBlackText", {palette(9), palette(0)}, marked},
                      LookCase{"WhiteWithWhiteText", {palette(15), palette(15)}, unmarked},
                      LookCase{"RedText", {palette(15), palette(12)}, unmarked}),
    printedName);

TEST_F(MarkingTest, TheFreeCentreOnlySounds)
{
    // A card in a hidden frame takes no clicks, which would leave the count of sounds short.
    for (auto* frame : window.cardFrames)
        frame->setVisible(true);
    for (auto* card : window.playerCards) {
        Label& centre = (*card)[12];
        // An odd number of clicks: a centre that toggled would end in another look than it began
        // with.
        for (int click = 0; click < 3; ++click)
            centre.click();
        expectLook(centre, {palette(9), windowText});
        EXPECT_EQ(centre.text(), "");
    }
    // Three clicks on each of four cards make 12 sounds, so this also fixes how many cards the
    // loop went through.
    EXPECT_EQ(opened.fake.sound.played, clicks(3 * 4));
}

TEST_F(MarkingTest, CellsOfAHiddenCardTakeNoClicks)
{
    // The rest means nothing unless card 3 starts hidden, so the test stops here if it does not.
    ASSERT_FALSE(window.cardFrames[2]->visible());
    Label& hidden = playerCard(window, 3)[0];
    // From this look a click that got through would give the marked look, so it would show.
    give(hidden, unmarked);
    hidden.click();
    expectLook(hidden, unmarked);
    // Card 1 did take clicks until now; hiding its frame must be enough to stop them. The empty
    // list of sounds covers both cards.
    window.cardFrames[0]->setVisible(false);
    cell.click();
    EXPECT_TRUE(opened.fake.sound.played.empty());
}

TEST_F(MarkingTest, TheComputersCardTakesNoClicks)
{
    Label& computerCell = window.lblComp[3];
    give(computerCell, unmarked);
    computerCell.click();
    expectLook(computerCell, unmarked);
    EXPECT_TRUE(opened.fake.sound.played.empty());
}

// Where a game can stand when the player clicks; the holders are set as the
// game would leave them.
struct Situation {
    const char* name;
    // Sets controls directly and runs no handler, so a click is tested against the state alone.
    std::function<void(GameWindow&)> enter;
};

void PrintTo(const Situation& situation, std::ostream* out) { *out << situation.name; }

// Combine pairs each window with each situation; the tuple holds the window first.
class ClickIn : public ::testing::TestWithParam<std::tuple<WindowCase, Situation>> {};

TEST_P(ClickIn, EveryClickSoundsAndChangesNothingButItsCell)
{
    GameTable opened{std::get<0>(GetParam()).layout()};
    GameWindow& window = opened.window;
    std::get<1>(GetParam()).enter(window);
    for (auto* frame : window.cardFrames)
        frame->setVisible(true);
    // The total at the end is a difference from here, so sounds made on opening or entering the
    // situation do not count.
    const std::size_t soundsBefore = opened.fake.sound.played.size();
    int cards = 0;
    for (auto* card : window.playerCards) {
        ++cards;
        for (int index = 0; index < 25; ++index) {
            Label& cell = (*card)[index];
            // Must be spelled as windowState spells its keys. The ASSERT below guards this,
            // because before.at() throws on a key that is not there.
            const std::string key = cell.name() + "(" + std::to_string(index) + ")";
            // Taken anew for each click, so marks left by earlier clicks are part of the starting
            // point.
            const auto before = windowState(window, opened.fake);
            ASSERT_EQ(before.count(key), 1u) << "the window holds no " << key;
            const std::size_t heard = opened.fake.sound.played.size();
            cell.click();
            auto after = windowState(window, opened.fake);
            // ASSERT, since back() on the next line needs a list that is not empty.
            ASSERT_EQ(opened.fake.sound.played.size(), heard + 1) << "one sound for a click on " << key;
            EXPECT_EQ(opened.fake.sound.played.back(), "click.wav");
            if (index != 12) {
                EXPECT_NE(after[key], before.at(key)) << key;
            }
            // The two entries a click may change are put back to their old values; whatever still
            // differs was touched wrongly.
            after[key] = before.at(key);
            after["sounds"] = before.at("sounds");
            EXPECT_EQ(after, before) << key;
        }
    }
    EXPECT_EQ(opened.fake.sound.played.size() - soundsBefore, static_cast<std::size_t>(25 * cards));
}

INSTANTIATE_TEST_SUITE_P(
    Situations, ClickIn,
    ::testing::Combine(
        bothWindows(),
        ::testing::Values(
            Situation{"BeforeAnyGame", [](GameWindow&) {}},
            Situation{"Calling",
                      [](GameWindow& window) {
                          window.mnuOptions.setEnabled(false);
                          window.cmdPauseResume.setText("Pause");
                          window.cmdPauseResume.setEnabled(true);
                          window.cmdBingo.setEnabled(true);
                          // Label 6 is number 7 on the board. Time is not advanced in this test,
                          // so the timers switched on here and below do not tick between clicks.
                          window.lblDrawnNos[6].setVisible(true);
                          window.lstTemp.addItem("40");
                          window.Timer1.setEnabled(true);
                      }},
            Situation{"Paused",
                      [](GameWindow& window) {
                          // Timer1 stays off, as loading left it, which is what sets this apart
                          // from Calling.
                          window.cmdPauseResume.setText("Resume");
                          window.cmdPauseResume.setEnabled(true);
                      }},
            Situation{"ClaimRejected",
                      [](GameWindow& window) {
                          window.lblMessages.setText("No Bingo");
                          window.Timer2.setEnabled(true);
                      }},
            Situation{"PlayerWon", [](GameWindow& window) { window.lblMessages.setText("You Win!"); }},
            Situation{"ComputerWon",
                      [](GameWindow& window) { window.lblMessages.setText("Computer Wins!"); }})),
    printedName);

} // namespace
