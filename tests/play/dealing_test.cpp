// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/game_table.h"
#include "tests/support/looks.h"
#include "tests/support/scripted_random.h"

#include "play/dealing.h"
#include "window/toolkit/conversions.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>

using namespace bingo;

namespace {

constexpr std::array columnBases{1, 16, 31, 46, 61};

// The numbers of one column, top to bottom, the free centre left out.
std::vector<int> columnNumbers(const ControlArray<Label>& card, int column)
{
    std::vector<int> numbers;
    for (int row = 0; row < 5; ++row) {
        const int cell = column * 5 + row;
        if (cell == 12)
            continue;
        const std::optional<int> number = textNumber(card[cell].text());
        EXPECT_TRUE(number.has_value()) << "cell " << cell << " shows \"" << card[cell].text()
                                        << '"';
        numbers.push_back(number.value_or(0));
    }
    return numbers;
}

void expectColumnsOfTheirOwnRanges(const ControlArray<Label>& card)
{
    for (int column = 0; column < 5; ++column) {
        const std::vector<int> numbers = columnNumbers(card, column);
        const std::set<int> distinct(numbers.begin(), numbers.end());
        EXPECT_EQ(numbers.size(), column == 2 ? 4u : 5u);
        EXPECT_EQ(distinct.size(), numbers.size()) << "column " << column << " repeats a number";
        for (int number : numbers) {
            EXPECT_GE(number, columnBases[column]) << "column " << column;
            EXPECT_LE(number, columnBases[column] + 14) << "column " << column;
        }
    }
}

void expectUnmarkedButTheCentre(const ControlArray<Label>& card)
{
    for (int cell : everyCellButTheCentre())
        EXPECT_EQ(looks::lookOf(card[cell]), looks::unmarked) << "cell " << cell;
}

class Dealing : public EachWindow {};

TEST_P(Dealing, EveryColumnHoldsDistinctNumbersOfItsOwnRange)
{
    for (int game = 0; game < 300; ++game) {
        table.clickNew();
        for (auto* card : window.allCards())
            expectColumnsOfTheirOwnRanges(*card);
        if (HasFailure())
            FAIL() << "after game " << game;
    }
}

TEST_P(Dealing, FreeCentreStaysEmptyAndMarkedThroughEveryGame)
{
    std::vector<SeenCell> centres;
    for (auto* card : window.allCards())
        centres.push_back(looksOf(*card)[12]);
    ASSERT_FALSE(centres.empty()) << "the window has no cards";
    ASSERT_EQ(centres.front().back, palette(9));
    ASSERT_EQ(centres.front().text, "");

    for (int game = 0; game < 20; ++game) {
        table.clickNew();
        table.waitCalls(75);
        const auto cards = window.allCards();
        for (std::size_t card = 0; card < cards.size(); ++card)
            EXPECT_EQ(looksOf(*cards[card])[12], centres[card]) << "card " << card;
    }
}

TEST_P(Dealing, EveryOtherCellComesOutUnmarkedWhateverItShowedBefore)
{
    // Before the first game the cells have their design colours, which are
    // no palette colours at all.
    ASSERT_EQ(window.lblComp[0].backColour(), windowBackground);
    table.clickPattern(coverAllPattern);
    table.clickNew();
    for (auto* card : window.allCards())
        expectUnmarkedButTheCentre(*card);

    // A game played to its last call leaves the computer's card all marked,
    // and the player's marks stay on theirs.
    putLast(window.lstTemp, window.lblComp[0].text());
    table.waitCalls(75);
    ASSERT_EQ(looks::lookOf(window.lblComp[0]), looks::marked);
    ASSERT_EQ(looks::lookOf(window.lblComp[24]), looks::marked);
    for (auto* card : window.playerCards)
        for (int cell : {0, 6, 24})
            looks::mark((*card)[cell]);
    table.clickNew();
    for (auto* card : window.allCards())
        expectUnmarkedButTheCentre(*card);
}

TEST_P(Dealing, CardsOfOneNewAreNoCopiesThoughTheClockStandsStill)
{
    for (int game = 0; game < 20; ++game) {
        table.clickNew();
        const auto cards = window.allCards();
        for (std::size_t one = 0; one < cards.size(); ++one) {
            for (std::size_t other = one + 1; other < cards.size(); ++other)
                EXPECT_NE(looksOf(*cards[one]), looksOf(*cards[other]))
                    << "cards " << one << " and " << other << " in game " << game;

            // Nor are the columns of a card one draw shifted from column to column.
            std::set<std::vector<int>> offsets;
            for (int column : {0, 1, 3, 4}) {
                std::vector<int> numbers = columnNumbers(*cards[one], column);
                for (int& number : numbers)
                    number -= columnBases[column];
                offsets.insert(numbers);
            }
            EXPECT_GT(offsets.size(), 1u) << "card " << one << " in game " << game;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothWindows, Dealing, bothWindows(), printedName);

TEST(DealingOdds, EndValuesStandOnCardsHalfAsOftenAsMiddleValues)
{
    // The clock stands still and the generator starts from its fixed state,
    // so the counts are the same on every run.
    GameTable table(form1Layout());
    std::map<int, int> cardsHolding;
    int cards = 0;
    for (int round = 0; round < 2000; ++round)
        for (auto* card : table.window.allCards()) {
            DealCard(table.window, *card);
            ++cards;
            for (int cell : everyCellButTheCentre())
                ++cardsHolding[*textNumber((*card)[cell].text())];
        }

    for (int column = 0; column < 5; ++column) {
        SCOPED_TRACE("column " + std::to_string(column));
        // A column of five holds an end value on 19 % of cards, a middle one
        // on 36 %; the N column of four on 15 % and 28 %.
        const double end = column == 2 ? 0.152 : 0.194;
        const double middle = column == 2 ? 0.284 : 0.355;
        for (int offset = 0; offset <= 14; ++offset) {
            const int number = columnBases[column] + offset;
            const double share = static_cast<double>(cardsHolding[number]) / cards;
            const double expected = offset == 0 || offset == 14 ? end : middle;
            EXPECT_NEAR(share, expected, 0.02) << "number " << number;
        }
    }
}

TEST(DealCardSteps, CardIsWipedCellByCellThenFilledColumnByColumn)
{
    GameTable table(form1Layout());
    auto& card = table.window.lblComp;
    std::vector<std::pair<int, SeenCell>> changes;
    for (int cell = 0; cell < 25; ++cell)
        card[cell].setObserver([&changes, &card, cell] {
            changes.push_back(
                {cell, {card[cell].text(), card[cell].backColour(), card[cell].foreColour()}});
        });
    const std::vector<SeenCell> before = looksOf(card);

    DealCard(table.window, card);

    std::vector<std::pair<int, SeenCell>> wipe;
    for (int cell : everyCellButTheCentre()) {
        const Colour back = before[cell].back;
        wipe.push_back({cell, {"", back, before[cell].fore}});
        wipe.push_back({cell, {"", back, palette(0)}});
        wipe.push_back({cell, {"", palette(15), palette(0)}});
    }
    ASSERT_EQ(changes.size(), wipe.size() + 24);
    EXPECT_TRUE(std::equal(wipe.begin(), wipe.end(), changes.begin()));

    std::vector<int> filled;
    for (std::size_t change = wipe.size(); change < changes.size(); ++change)
        filled.push_back(changes[change].first);
    // B, I, N around the free centre, G, O: each column from the top.
    EXPECT_EQ(filled, everyCellButTheCentre());
}

TEST(DealCardSteps, EachCellIsDrawnAfterItsOwnReseed)
{
    // Run k belongs to the k-th cell filled: rows of every column get
    // offsets 7, 0, 14, 3, 9 from the top.
    const std::vector<float> rowDraws{0.5f, 0.0f, 0.99999994f, 3.0f / 14, 9.0f / 14};
    ScriptedRandom::Runs runs;
    for (int cell : everyCellButTheCentre())
        runs.push_back({rowDraws[static_cast<std::size_t>(cell % 5)]});
    ScriptedRandom random(runs);
    GameTable table(form1Layout(), random);

    DealCard(table.window, table.window.lblComp);

    EXPECT_EQ(random.seeds, 24);
    const std::vector<int> offsets{7, 0, 14, 3, 9};
    for (int cell : everyCellButTheCentre())
        EXPECT_EQ(table.window.lblComp[cell].text(),
                  std::to_string(columnBases[cell / 5] + offsets[cell % 5]))
            << "cell " << cell;
}

TEST(DealCardSteps, NumberRepeatedInItsColumnIsDrawnAgainWithoutAReseed)
{
    // Cell 0 gets 1; cell 1 draws 1 twice before 12, all from its own run.
    // A re-seed between those draws would have started the next run.
    ScriptedRandom random(
        ScriptedRandom::Runs{{0.0f}, {0.0f, 0.0f, 11.0f / 14}, {11.0f / 14, 0.0f, 3.0f / 14}});
    GameTable table(form1Layout(), random);

    DealCard(table.window, table.window.lblComp);

    EXPECT_EQ(random.seeds, 24);
    EXPECT_EQ(table.window.lblComp[0].text(), "1");
    EXPECT_EQ(table.window.lblComp[1].text(), "12");
    // Cell 2 draws 12, then 1, both taken, then 4.
    EXPECT_EQ(table.window.lblComp[2].text(), "4");
}

TEST(DealCardSteps, NewReseedsTwentyFourTimesPerCardAndOnceForTheDrawOrder)
{
    for (const WindowCase& kind : {largeWindow, compactWindow}) {
        ScriptedRandom random;
        GameTable table(kind.layout(), random);
        table.clickNew();
        EXPECT_EQ(random.seeds, 24 * static_cast<int>(table.window.allCards().size()) + 1)
            << kind.name;
    }
}

} // namespace
