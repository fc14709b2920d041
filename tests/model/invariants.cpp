// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/model/invariants.h"

#include <algorithm>
#include <set>

namespace bingo::model {

namespace {

// Checks rules that must hold after any event, judging by snapshots alone and without asking the
// rules model. Each call to check() tests the new snapshot, and compares it with the one before to
// catch marks that moved on their own. The queue seen at the last New is kept between calls, so
// one object must follow one game and be given its events in order.
constexpr int centre = 12;

// Gives 0 for anything but one or two digits: "7" is 7, while "" and "123" are 0. No column range
// includes 0, so a bad caption fails there. The length limit also keeps stoi from overflowing.
int numberOf(const std::string& caption)
{
    if (caption.empty() || caption.size() > 2 ||
        !std::all_of(caption.begin(), caption.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stoi(caption);
}

// The match is exact, capitals included, which is why "No Bingo" and "No bingo" both stand in the
// list.
bool isMessageText(const std::string& text)
{
    for (const char* allowed :
         {"Welcome to BINGO!", "", "Computer Wins!", "You Win!", "No Bingo", "No bingo"})
        if (text == allowed)
            return true;
    return false;
}

} // namespace

// Collects every broken rule instead of stopping at the first; an empty result means that all of
// them held.
std::vector<std::string> Invariants::check(const GameEvent& event, const WindowSnapshot& before,
                                           const WindowSnapshot& after)
{
    std::vector<std::string> broken;
    // The message is only put together when the rule is broken.
#define BINGO_REQUIRE(holds, what)                                                                 \
    do {                                                                                           \
        if (!(holds))                                                                              \
            broken.push_back(what);                                                                \
    } while (false)

    BINGO_REQUIRE(std::count(after.patternChecked.begin(), after.patternChecked.end(), true) == 1,
            "not exactly one pattern checked");
    BINGO_REQUIRE(isMessageText(after.message), "message line holds \"" + after.message + "\"");

    // A New counts only if it leaves the window open with Bingo enabled; otherwise the earlier
    // queue stays the reference. It is stored before the checks below, so they already measure
    // against the new order.
    if (event.kind == EventKind::New && after.bingoEnabled && !after.windowClosed) {
        started_ = true;
        queueAtNew_ = after.queue;
    }

    if (started_) {
        // The queue is what is left of the order fixed at New; the board
        // shows exactly the numbers taken off its front.
        const std::size_t called = queueAtNew_.size() - std::min(queueAtNew_.size(), after.queue.size());
        BINGO_REQUIRE(queueAtNew_.size() == 75, "the queue at New holds " +
                                              std::to_string(queueAtNew_.size()) + " numbers");
        // With 75 numbers at New and 70 left, 5 were called, so the queue must equal the old one
        // from index 5 on.
        BINGO_REQUIRE(std::equal(after.queue.begin(), after.queue.end(), queueAtNew_.begin() + static_cast<long>(called)),
                "the queue is not the rest of the order fixed at New");
        std::set<int> calledNumbers;
        for (std::size_t i = 0; i < called; ++i)
            calledNumbers.insert(numberOf(queueAtNew_[i]));
        std::set<int> all = calledNumbers;
        for (const auto& item : after.queue)
            all.insert(numberOf(item));
        // 75 different whole numbers with least 1 and greatest 75 can only be 1 to 75. The last
        // condition finds a number that is both called and queued, which the set would hide. The
        // size is tested first, so an empty set is not dereferenced.
        BINGO_REQUIRE(all.size() == 75 && *all.begin() == 1 && *all.rbegin() == 75 &&
                    calledNumbers.size() + after.queue.size() == 75,
                "board and queue do not make up the 75 numbers");
        for (int number = 1; number <= 75; ++number)
            BINGO_REQUIRE(after.board[static_cast<std::size_t>(number - 1)] == calledNumbers.contains(number),
                    "board label of " + std::to_string(number) +
                        (calledNumbers.contains(number) ? " hidden though called" : " shown though not called"));
    } else {
        BINGO_REQUIRE(std::none_of(after.board.begin(), after.board.end(), [](bool shown) { return shown; }),
                "board labels shown before the first game");
    }

    // The computer's marks: its called numbers and the free centre.
    BINGO_REQUIRE(!after.cards.empty(), "the window holds no cards");
    for (int cell = 0; cell < 25 && !after.cards.empty(); ++cell) {
        const CardLooks& computer = after.cards.front();
        const int number = numberOf(computer[cell].caption);
        // The range test comes first because a caption without a number gives 0, which would index
        // before the board.
        const bool called = number >= 1 && number <= 75 && after.board[static_cast<std::size_t>(number - 1)];
        // Comparing the two truths catches a missing mark as well as one too many.
        BINGO_REQUIRE((computer[cell].back == Tone::Blue) == (cell == centre || called),
                "computer cell " + std::to_string(cell) + " marked wrongly");
    }

    // Every column of every card: distinct numbers of its own range.
    for (std::size_t card = 0; card < after.cards.size(); ++card)
        for (int column = 0; column < 5; ++column) {
            std::set<int> seen;
            for (int row = 0; row < 5; ++row) {
                // Cells run down the columns, so column 2, row 2 is 5 * 2 + 2 = 12, the centre.
                const int cell = 5 * column + row;
                const std::string& caption = after.cards[card][cell].caption;
                // Before the first New a blank cell is allowed; after it, a blank one outside the
                // centre fails the range check.
                if (cell == centre || (!started_ && caption.empty())) {
                    BINGO_REQUIRE(caption.empty(), "the free centre shows a number");
                    continue;
                }
                const int number = numberOf(caption);
                // Column 0 holds 1 to 15, column 2 holds 31 to 45. As the ranges do not overlap,
                // looking for repeats within a column covers the whole card.
                BINGO_REQUIRE(number >= 1 + 15 * column && number <= 15 + 15 * column,
                        "card " + std::to_string(card) + " cell " + std::to_string(cell) +
                            " holds \"" + caption + "\"");
                BINGO_REQUIRE(seen.insert(number).second,
                        "card " + std::to_string(card) + " repeats " + caption);
            }
        }

    // A player's marks move only by a click on that very cell, or by a new deal.
    if (event.kind != EventKind::New && before.cards.size() == after.cards.size())
        for (std::size_t card = 1; card < after.cards.size(); ++card)
            for (int cell = 0; cell < 25; ++cell) {
                // The loop starts at card 1 because the computer's marks follow the calls and are
                // checked above. The clicked cell is exempt: whether its change was right is not
                // judged here.
                const bool clicked = event.kind == EventKind::Click &&
                                     event.card == static_cast<int>(card) && event.cell == cell;
                if (!clicked)
                    BINGO_REQUIRE(before.cards[card][cell] == after.cards[card][cell],
                            "card " + std::to_string(card) + " cell " + std::to_string(cell) +
                                " changed without a click");
            }
#undef BINGO_REQUIRE
    return broken;
}

} // namespace bingo::model
