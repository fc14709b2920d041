// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pattern_pictures.h"

#include "patterns/pattern_catalogue.h"
#include "patterns/pattern_demo.h"
#include "tests/support/game_table.h"
#include "tests/support/window_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

using namespace bingo;

namespace {

// The demo grid drawn like a picture: X blue, . white, ? anything else.
std::array<std::string, 5> demoPicture(GameWindow& window)
{
    std::array<std::string, 5> rows{"?????", "?????", "?????", "?????", "?????"};
    for (int square = 0; square < 25; ++square) {
        const Colour back = window.lblDemo[square].backColour();
        // Squares run down the columns like card cells, so square 7 is row 2, column 1 and lands
        // in rows[2][1].
        rows[static_cast<std::size_t>(square % 5)][static_cast<std::size_t>(square / 5)] =
            back == palette(9) ? 'X' : back == palette(15) ? '.' : '?';
    }
    return rows;
}

// The pictures hold const char pointers. Turning them into strings makes EXPECT_EQ compare the
// text and not the addresses.
std::array<std::string, 5> rowsOf(const PatternPicture& pattern)
{
    return {pattern.rows[0], pattern.rows[1], pattern.rows[2], pattern.rows[3], pattern.rows[4]};
}

// Items are collected in ascending order, so a result can be compared directly with a literal
// vector.
std::vector<int> checkedItems(GameWindow& window)
{
    std::vector<int> checked;
    for (int item = 0; item < window.mnuOptionsItem.count(); ++item)
        if (window.mnuOptionsItem[item].checked())
            checked.push_back(item);
    return checked;
}

// Members are initialised in the order they are declared, and each later one leans on an earlier
// one: opened needs kind, window needs opened, and item needs both window and pattern. Keep that
// order.
class PatternChoice : public ::testing::TestWithParam<PatternCase> {
protected:
    const WindowCase& kind = std::get<0>(GetParam());
    const PatternPicture& pattern = std::get<1>(GetParam());
    GameTable opened{kind.layout()};
    GameWindow& window = opened.window;
    MenuItem& item = window.mnuOptionsItem[pattern.index];
};

TEST_P(PatternChoice, DemoShowsTheChosenPatternAndOnlyItsItemStaysChecked)
{
    // The caption column depends on the window. The two differ only for pattern 2, which has a
    // second space in the compact form.
    const bool large = std::string(kind.name) == largeWindow.name;
    EXPECT_EQ(item.caption(), large ? pattern.form1Caption : pattern.compactCaption);

    // Another pattern is chosen first so that the click under test has something to change. The
    // modulo wraps the last pattern round to item 0.
    window.mnuOptionsItem[(pattern.index + 1) % patternCount].click();
    // Taken after the neighbour's click, so the comparison below sees only what item.click() does.
    const auto before = windowState(window, opened.fake);
    item.click();
    EXPECT_EQ(checkedItems(window), std::vector<int>{pattern.index});
    EXPECT_EQ(patternIndex(window.mnuOptionsItem), pattern.index);
    EXPECT_EQ(demoPicture(window), rowsOf(pattern));

    // Only the check marks and the demo squares change.
    auto after = windowState(window, opened.fake);
    auto unchanged = before;
    // The entries that may change are dropped from both snapshots. Comparing what is left as a
    // whole also catches an entry that was added or lost.
    for (auto* state : {&unchanged, &after})
        std::erase_if(*state, [](const auto& entry) {
            return entry.first.starts_with("lblDemo(") ||
                   entry.first.starts_with("mnuOptionsItem(");
        });
    EXPECT_EQ(after, unchanged);

    // Clicking the checked item again keeps its mark and paints once more.
    window.lblDemo.forEach([](Label& square) { square.setBackColour(windowBackground); });
    // The squares were just given a colour that demoPicture reads as '?', so the picture matches
    // only if this click paints all 25 again.
    item.click();
    EXPECT_EQ(checkedItems(window), std::vector<int>{pattern.index});
    EXPECT_EQ(demoPicture(window), rowsOf(pattern));
}

INSTANTIATE_TEST_SUITE_P(
    TenPatterns, PatternChoice,
    everyPatternInBothWindows(), printedName);

struct PatternChoiceTest : ::testing::Test {
    GameTable opened{form1Layout()};
    GameWindow& window = opened.window;
};

TEST_F(PatternChoiceTest, FourCornersAfterCoverAllTurns21SquaresWhiteAgain)
{
    // Cover All turns the whole demo blue first, so a square that the next pattern fails to
    // repaint shows up. Four Corners then keeps 4 blue and 25 - 4 = 21 white.
    window.mnuOptionsItem[9].click();
    EXPECT_EQ(demoPicture(window), rowsOf(patternPictures()[9]));
    window.mnuOptionsItem[2].click();
    int white = 0;
    window.lblDemo.forEach([&white](Label& square) { white += square.backColour() == palette(15); });
    EXPECT_EQ(white, 21);
    EXPECT_EQ(demoPicture(window), rowsOf(patternPictures()[2]));
}

TEST_F(PatternChoiceTest, TheMenuIsNeverLeftWithNothingChecked)
{
    std::vector<int> checkedCounts;
    // The observers count the check marks at the moment of each notification. A short gap between
    // clearing the old mark and setting the new one would be recorded as 0, which a look after the
    // click would miss.
    window.mnuOptionsItem.forEach([&](MenuItem& item) {
        item.setObserver([&] { checkedCounts.push_back(static_cast<int>(checkedItems(window).size())); });
    });
    // The repeated 9 covers a click on the item that is already checked.
    for (int choice : {5, 0, 9, 9, 3})
        window.mnuOptionsItem[choice].click();
    // Without any recorded notification the search for zeros would pass without testing anything.
    ASSERT_FALSE(checkedCounts.empty());
    EXPECT_EQ(std::count(checkedCounts.begin(), checkedCounts.end(), 0), 0);
    EXPECT_EQ(checkedItems(window), std::vector<int>{3});
}

struct CheckMarksCase {
    const char* name;
    std::set<int> checked;
    int expectedIndex;
};

void PrintTo(const CheckMarksCase& marks, std::ostream* out) { *out << marks.name; }

class SeveralOrNoCheckMarks : public ::testing::TestWithParam<CheckMarksCase> {};

// The marks are set directly because clicks leave exactly one item checked, and these cases need
// several or none.
TEST_P(SeveralOrNoCheckMarks, TheLowestCheckedItemWinsAndNoneOfTheFirstNineMeansCoverAll)
{
    GameTable opened{form1Layout()};
    GameWindow& window = opened.window;
    // Each item is set to true or false, so a mark the layout starts with cannot leak into the
    // case.
    for (int item = 0; item < patternCount; ++item)
        window.mnuOptionsItem[item].setChecked(GetParam().checked.contains(item));
    EXPECT_EQ(patternIndex(window.mnuOptionsItem), GetParam().expectedIndex);
    // Only the window is passed, so the demo has to work out the pattern from the same check
    // marks.
    ShowPatternDemo(window);
    EXPECT_EQ(demoPicture(window), rowsOf(patternPictures()[GetParam().expectedIndex]));
}

// Marks on 3 and 6 give 3, and 8 with 9 gives 8. Both {9} and the empty set give 9, so no mark at
// all behaves like Cover All.
INSTANTIATE_TEST_SUITE_P(CheckMarks, SeveralOrNoCheckMarks,
                         ::testing::Values(CheckMarksCase{"LetterHAndNumber7", {3, 6}, 3},
                                           CheckMarksCase{"FourCornersAndCoverAll", {2, 9}, 2},
                                           CheckMarksCase{"SingleBingoAndMore", {0, 1, 8}, 0},
                                           CheckMarksCase{"LetterNAndCoverAll", {8, 9}, 8},
                                           CheckMarksCase{"CoverAllAlone", {9}, 9},
                                           CheckMarksCase{"None", {}, 9}),
                         printedName);

} // namespace
