// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/model/game_under_test.h"
#include "tests/model/pattern_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <string>

// The computer plays whole games to its win, 10,000 for each window and
// pattern, in virtual time: every game ends by the 75th call, exactly on
// the call that first completes its pattern, and Cover All exactly on the
// call of the card's last number.
namespace bingo::model {

namespace {

constexpr int gamesPerPattern = 10000;
constexpr int coverAll = 9;
constexpr int centre = 12;

struct WinCalls {
    long sum = 0;
    int fewest = std::numeric_limits<int>::max();
    int most = 0;
    int games = 0;

    void add(int call)
    {
        sum += call;
        fewest = std::min(fewest, call);
        most = std::max(most, call);
        ++games;
    }
    double mean() const { return games == 0 ? 0 : static_cast<double>(sum) / games; }
};

// The call (1 to 75) after which the computer's card first shows the
// pattern, worked out from the card and the draw order alone.
int callCompleting(int pattern, const CardLooks& card, const std::vector<std::string>& queue)
{
    std::map<std::string, int> callOf;
    for (std::size_t place = 0; place < queue.size(); ++place)
        callOf[queue[place]] = static_cast<int>(place) + 1;
    auto lastCall = [&](const std::vector<int>& cells) {
        int last = 0;
        for (int cell : cells)
            if (cell != centre)
                last = std::max(last, callOf.at(card[static_cast<std::size_t>(cell)].caption));
        return last;
    };
    if (pattern != 0)
        return lastCall(patternCells[static_cast<std::size_t>(pattern)]);
    int first = 75;
    for (const auto& line : singleBingoLines)
        first = std::min(first, lastCall(line));
    return first;
}

class Soak : public ::testing::Test {
protected:
    static std::map<std::pair<int, int>, WinCalls> table;

    // The call the computer won on, for the patterns played in this run.
    static void TearDownTestSuite()
    {
        std::printf("\n| Pattern | Form1 mean | min | max | frmBingo800 mean | min | max |\n"
                    "|---|---|---|---|---|---|---|\n");
        for (int pattern = 0; pattern < 10; ++pattern) {
            if (table[{0, pattern}].games == 0 && table[{1, pattern}].games == 0)
                continue; // not run this time
            std::printf("| %s", patternNames[static_cast<std::size_t>(pattern)].c_str());
            for (int window = 0; window < 2; ++window) {
                const WinCalls& calls = table[{window, pattern}];
                std::printf(" | %.2f | %d | %d", calls.mean(), calls.fewest, calls.most);
            }
            std::printf(" |\n");
        }
    }

    // Plays every game of one window and pattern, keeping to the first
    // fault so a broken rule does not flood the log.
    static void playToTheComputersWin(WindowKind kind, int pattern)
    {
        GameUnderTest game(kind);
        game.send(GameEvent::menuItem(EventKind::Pattern, pattern));
        WinCalls& calls = table[{static_cast<int>(kind), pattern}];
        for (int round = 0; round < gamesPerPattern; ++round) {
            const std::uint64_t seed =
                (static_cast<std::uint64_t>(kind) * 10 + static_cast<std::uint64_t>(pattern)) << 32 |
                static_cast<std::uint64_t>(round);
            game.send(GameEvent::newGame(seed));
            const CardLooks card = game.computerCard();
            const std::vector<std::string> order = game.queue();
            const int expected = callCompleting(pattern, card, order);
            int call = 0;
            while (game.message() != "Computer Wins!" && game.queueLength() > 0) {
                game.send(GameEvent::wait(game.callInterval()));
                ++call;
                ASSERT_EQ(game.queueLength(), 75 - call) << "seed " << seed << ": one wait, one call";
            }
            ASSERT_EQ(game.message(), "Computer Wins!") << "seed " << seed << ": no win by the 75th call";
            ASSERT_LE(call, 75);
            ASSERT_FALSE(game.callTimerEnabled()) << "seed " << seed << ": calls go on after the win";
            ASSERT_EQ(call, expected) << "seed " << seed << ": the win is not on the completing call";
            if (pattern == coverAll) {
                int lastNumber = 0;
                for (const auto& cell : card)
                    if (!cell.caption.empty())
                        lastNumber = std::max(lastNumber, static_cast<int>(
                            std::find(order.begin(), order.end(), cell.caption) - order.begin()) + 1);
                ASSERT_EQ(call, lastNumber) << "seed " << seed << ": Cover All must end on its last number";
            }
            calls.add(call);
        }
    }
};

std::map<std::pair<int, int>, WinCalls> Soak::table;

class SoakEachPattern : public Soak, public ::testing::WithParamInterface<int> {};

TEST_P(SoakEachPattern, ComputerWinsEveryGameOnTheCompletingCall)
{
    for (WindowKind kind : {WindowKind::Form1, WindowKind::frmBingo800}) {
        SCOPED_TRACE(windowName(kind));
        playToTheComputersWin(kind, GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Patterns, SoakEachPattern, ::testing::Range(0, 10),
                         [](const auto& info) {
                             std::string name = patternNames[static_cast<std::size_t>(info.param)];
                             std::erase(name, ' ');
                             return name.front() >= '0' && name.front() <= '9' ? "Four" + name.substr(1) : name;
                         });

} // namespace

} // namespace bingo::model
