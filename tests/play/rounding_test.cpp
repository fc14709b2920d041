// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/game_table.h"
#include "tests/support/scripted_random.h"

#include "play/dealing.h"

#include <gtest/gtest.h>

#include <array>

using namespace bingo;

namespace {

// One value of r, the numbers it gives at the head of each column
// (14 x r + base) and as the first number queued (74 x r + 1): formed in
// single precision, then rounded to nearest with ties to even.
struct DrawCase {
    const char* name;
    float r;
    std::array<int, 5> columnHeads;
    int firstQueued;
};

void PrintTo(const DrawCase& draw, std::ostream* out) { *out << draw.name; }

class DrawRounding : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawRounding, GivesTheColumnHeadsAndTheFirstNumberQueued)
{
    const DrawCase& draw = GetParam();
    // Dealing fills B0..B4, I5..I9, N10 N11 N13 N14, G15..G19, O20..O24, one
    // re-seed each: the column heads are the 1st, 6th, 11th, 15th, 20th.
    ScriptedRandom::Runs runs(24);
    for (std::size_t head : {0u, 5u, 10u, 14u, 19u})
        runs[head] = {draw.r};
    ScriptedRandom dealing(runs);
    GameTable dealt(form1Layout(), dealing);
    DealCard(dealt.window, dealt.window.lblComp);
    EXPECT_EQ(numbersIn(dealt.window.lblComp, {0, 5, 10, 15, 20}),
              (std::vector<std::string>{std::to_string(draw.columnHeads[0]),
                                        std::to_string(draw.columnHeads[1]),
                                        std::to_string(draw.columnHeads[2]),
                                        std::to_string(draw.columnHeads[3]),
                                        std::to_string(draw.columnHeads[4])}));

    ScriptedRandom ordering(ScriptedRandom::Runs{{draw.r}});
    GameTable ordered(form1Layout(), ordering);
    BuildDrawOrder(ordered.window);
    ASSERT_EQ(ordered.window.lstTemp.listCount(), 75);
    EXPECT_EQ(ordered.window.lstTemp.item(0), std::to_string(draw.firstQueued));
}

INSTANTIATE_TEST_SUITE_P(
    TiesAndBorders, DrawRounding,
    ::testing::Values(
        DrawCase{"Zero", 0.0f, {1, 16, 31, 46, 61}, 1},
        // The largest r below 1 reaches the top of every range.
        DrawCase{"JustUnderOne", 0x1.fffffep-1f, {15, 30, 45, 60, 75}, 75},
        DrawCase{"Half", 0.5f, {8, 23, 38, 53, 68}, 38},
        // 3.5 + base and 18.5 + 1 are exact ties: to the even neighbour.
        DrawCase{"QuarterTies", 0.25f, {4, 20, 34, 50, 64}, 20},
        DrawCase{"ThreeQuarterTies", 0.75f, {12, 26, 42, 56, 72}, 56},
        // Just off a tie, the single-precision sum lands on the tie itself
        // for the larger bases, where exact arithmetic gives 19 and 49 under
        // a quarter, 35 and 65 over it, 27 and 57 over three quarters.
        DrawCase{"JustUnderAQuarter", 0x1.fffffep-3f, {4, 20, 34, 50, 64}, 19},
        DrawCase{"JustOverAQuarter", 0x1.000002p-2f, {5, 20, 34, 50, 64}, 20},
        DrawCase{"JustOverThreeQuarters", 0x1.800002p-1f, {12, 26, 42, 56, 72}, 57},
        // Just under 14 x r = 0.5 (exact arithmetic: the base itself), the
        // product rounds up onto the tie, or only the sum with 61 does.
        DrawCase{"JustUnderOneTwentyEighth", 0x1.249248p-5f, {2, 16, 32, 46, 62}, 4},
        DrawCase{"FurtherUnderOneTwentyEighth", 0x1.24921cp-5f, {1, 16, 31, 46, 62}, 4},
        // Just under 74 x r = 0.5 and just over 1.5 the sum lands on the tie
        // (exact arithmetic: 1 and 3).
        DrawCase{"JustUnderOneHundredFortyEighth", 0x1.bacf8ep-8f, {1, 16, 31, 46, 61}, 2},
        DrawCase{"JustOverThreeHundredFortyEighths", 0x1.4c1baep-6f, {1, 16, 31, 46, 61}, 2}),
    printedName);

} // namespace
