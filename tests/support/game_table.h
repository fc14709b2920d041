// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "card_grid/game_window.h"
#include "startup/game_handlers.h"
#include "tests/support/case_names.h"
#include "tests/support/fake_platform.h"
#include "tests/support/window_state.h"
#include "window/designs/layout/game_window_layout.h"
#include "window/toolkit/colour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// The one game window fixture: a window as the launcher builds it, on a fake
// platform with virtual time and a clock that stands still, its handlers
// wired and its load step run; and the helpers its tests share.
namespace bingo {

// The one "both windows" parameter.
struct WindowCase {
    const char* name;
    const GameWindowLayout& (*layout)();
    int startIntervalMs; // Timer1 at creation, as the design gives it
};

inline const WindowCase largeWindow{"Form1", form1Layout, 5000};
inline const WindowCase compactWindow{"frmBingo800", frmBingo800Layout, 8000};

inline void PrintTo(const WindowCase& kind, std::ostream* out) { *out << kind.name; }

inline auto bothWindows() { return ::testing::Values(largeWindow, compactWindow); }

// A window on the table, with the moves its tests make over and over.
struct GameTable {
    explicit GameTable(const GameWindowLayout& layout) : GameTable(layout, nullptr) {}
    // Every draw comes from `draws` instead of the clock-seeded generator.
    GameTable(const GameWindowLayout& layout, RandomSource& draws) : GameTable(layout, &draws) {}

    FakePlatform fake;
    ClockSeededRandom random{fake.clock};
    GameWindow window;
    // How often Exit or the close box asked for the other windows to close.
    int otherWindowsClosed = 0;

    void clickNew() { window.mnuGameItem[0].click(); }
    void clickPauseResume() { window.cmdPauseResume.click(); }
    // The pattern menu is open before the first game and after a win.
    void clickPattern(int pattern)
    {
        window.mnuOptionsItem[pattern].click();
        EXPECT_TRUE(window.mnuOptionsItem[pattern].checked()) << "pattern menu closed";
    }
    Milliseconds callInterval() const { return Milliseconds(window.Timer1.interval()); }
    // Lets virtual time run on by whole call intervals.
    void waitCalls(int calls)
    {
        for (int i = 0; i < calls; ++i)
            fake.scheduler.advance(callInterval());
    }
    int soundsPlayed(const std::string& clip) const
    {
        return static_cast<int>(std::count(fake.sound.played.begin(), fake.sound.played.end(),
                                           clip));
    }
    std::map<std::string, std::string> state() { return windowState(window, fake); }

private:
    GameTable(const GameWindowLayout& layout, RandomSource* draws)
        : window(layout, fake.platform, draws != nullptr ? *draws : random)
    {
        connectGameHandlers(window, [this] { ++otherWindowsClosed; });
        window.form.show();
    }
};

// A fresh window of each kind for every test.
class EachWindow : public ::testing::TestWithParam<WindowCase> {
protected:
    GameTable table{GetParam().layout()};
    GameWindow& window = table.window;
};

inline std::vector<std::string> queueItems(const HiddenList& queue)
{
    std::vector<std::string> items;
    for (int i = 0; i < queue.listCount(); ++i)
        items.push_back(queue.item(i));
    return items;
}

// Moves the given numbers to the front of the draw queue in the order given;
// the others keep their order behind them.
inline void putFirst(HiddenList& queue, const std::vector<std::string>& first)
{
    std::vector<std::string> rest = queueItems(queue);
    for (const auto& text : first)
        rest.erase(std::remove(rest.begin(), rest.end(), text), rest.end());
    queue.clear();
    for (const auto& text : first)
        queue.addItem(text);
    for (const auto& text : rest)
        queue.addItem(text);
}

inline void putLast(HiddenList& queue, const std::string& last)
{
    std::vector<std::string> items = queueItems(queue);
    items.erase(std::remove(items.begin(), items.end(), last), items.end());
    items.push_back(last);
    queue.clear();
    for (const auto& text : items)
        queue.addItem(text);
}

inline int visibleLabels(const ControlArray<Label>& board)
{
    int visible = 0;
    for (int k = 0; k < board.count(); ++k)
        visible += board[k].visible() ? 1 : 0;
    return visible;
}

// The captions of the given cells of a card, in that order.
inline std::vector<std::string> numbersIn(const ControlArray<Label>& card,
                                          const std::vector<int>& cells)
{
    std::vector<std::string> numbers;
    for (int cell : cells)
        numbers.push_back(card[cell].text());
    return numbers;
}

inline std::vector<int> everyCellButTheCentre()
{
    std::vector<int> cells;
    for (int cell = 0; cell < 25; ++cell)
        if (cell != 12)
            cells.push_back(cell);
    return cells;
}

// Numbers from 1 to 75 that stand nowhere on the card.
inline std::vector<std::string> numbersNotOn(const ControlArray<Label>& card)
{
    std::set<std::string> onCard;
    for (int cell = 0; cell < card.count(); ++cell)
        onCard.insert(card[cell].text());
    std::vector<std::string> others;
    for (int n = 1; n <= 75; ++n)
        if (onCard.count(std::to_string(n)) == 0)
            others.push_back(std::to_string(n));
    return others;
}

inline constexpr int coverAllPattern = 9;

// The player's card n, 1 for lblCard1.
inline ControlArray<Label>& playerCard(GameWindow& window, int card)
{
    return *window.playerCards[static_cast<std::size_t>(card - 1)];
}

// With Cover All and one of the computer's numbers called last, a game runs
// through all 75 calls.
inline void startGameOfSeventyFiveCalls(GameTable& table)
{
    table.clickPattern(coverAllPattern);
    table.clickNew();
    putLast(table.window.lstTemp, table.window.lblComp[0].text());
}

// The holders whose state differs between two readings of windowState.
inline std::vector<std::string> changedHolders(const std::map<std::string, std::string>& before,
                                               const std::map<std::string, std::string>& after)
{
    std::vector<std::string> changed;
    for (const auto& [holder, value] : after)
        if (before.at(holder) != value)
            changed.push_back(holder);
    return changed;
}

// What a player sees of one cell.
struct SeenCell {
    std::string text;
    Colour back;
    Colour fore;

    friend bool operator==(const SeenCell&, const SeenCell&) = default;
    friend std::ostream& operator<<(std::ostream& out, const SeenCell& look)
    {
        return out << '"' << look.text << '"' << (look.back == palette(9) ? " marked" : "")
                   << (look.back == palette(15) ? " on white" : "")
                   << (look.fore == palette(15) ? " white text" : "");
    }
};

inline std::vector<SeenCell> looksOf(const ControlArray<Label>& card)
{
    std::vector<SeenCell> looks;
    for (int cell = 0; cell < card.count(); ++cell)
        looks.push_back({card[cell].text(), card[cell].backColour(), card[cell].foreColour()});
    return looks;
}

} // namespace bingo
