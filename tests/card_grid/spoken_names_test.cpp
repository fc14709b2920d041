// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears of a card: the game's own words, by the mark
// rule, whatever the binding.
#include "card_grid/game_window.h"
#include "card_grid/spoken_names.h"
#include "tests/support/fake_platform.h"
#include "tests/support/looks.h"

#include <gtest/gtest.h>

using namespace bingo;

namespace {

struct CellWording {
    const char* name;
    const char* card;
    int index;
    const char* number;
    bool marked;
    const char* says;
};

void PrintTo(const CellWording& c, std::ostream* os) { *os << c.name; }

struct CellNames : ::testing::TestWithParam<CellWording> {};

TEST_P(CellNames, SayCardColumnNumberAndState)
{
    const CellWording& c = GetParam();
    EXPECT_EQ(cellName(c.card, c.index, c.number, c.marked), c.says);
}

INSTANTIATE_TEST_SUITE_P(
    Wording, CellNames,
    ::testing::Values(CellWording{"Marked", "Card 1", 0, "7", true, "Card 1, B 7, marked"},
                      CellWording{"Unmarked", "Card 3", 24, "75", false, "Card 3, O 75, unmarked"},
                      CellWording{"FreeCentre", "Computer", 12, "", true, "Computer, N, free"},
                      CellWording{"BlankBeforeAnyGame", "Card 2", 17, "", false, "Card 2, G, blank"},
                      CellWording{"BlankButMarked", "Card 2", 17, "", true, "Card 2, G, marked"}),
    [](const auto& info) { return std::string(info.param.name); });

// The name and the check mark follow the cell's own text and colours as they
// are set, by whoever sets them, and a card is named by its frame's caption.
TEST(CardDescriptions, FollowTheMarkRuleAndTheFramesCaption)
{
    FakePlatform fake;
    ClockSeededRandom random{fake.clock};
    GameWindowLayout layout = frmBingo800Layout();
    for (FrameSpec& frame : layout.form.frames)
        if (frame.name == "fraCard2")
            frame.caption = "Right card";
    GameWindow window(layout, fake.platform, random);
    describeCards(window);

    Label& cell = (*window.playerCards[1])[20];
    EXPECT_EQ(cell.readerView().name, "Right card, O, blank");
    cell.setText("64");
    looks::give(cell, looks::unmarked);
    EXPECT_EQ(cell.readerView().name, "Right card, O 64, unmarked");
    EXPECT_FALSE(cell.readerView().checked);
    // Blue with black text is marked: the background alone decides.
    looks::give(cell, {palette(9), palette(0)});
    EXPECT_EQ(cell.readerView().name, "Right card, O 64, marked");
    EXPECT_TRUE(cell.readerView().checked);
    EXPECT_EQ(window.lblComp[12].readerView().name, "Computer, N, free");
}

// What is put into the player's language and what is kept: each text the
// binding translates is shown here in angle brackets.
std::string bracketed(const Phrase& phrase)
{
    return phrase.said([](const std::string& words) { return "<" + words + ">"; });
}

TEST(CellNames, TranslateTheWordsAndTheCardsCaptionButKeepColumnAndNumber)
{
    EXPECT_EQ(bracketed(cellName("Card 1", 0, "7", true)), "<<Card 1>, B 7, marked>");
    EXPECT_EQ(bracketed(cellName("Computer", 12, "", true)), "<<Computer>, N, free>");
    EXPECT_EQ(bracketed(cellName("Card 2", 17, "", false)), "<<Card 2>, G, blank>");
    EXPECT_EQ(bracketed(placeName(21)), "<O row 2>");
}

} // namespace
