// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole game won from the keyboard alone, on the real widgets and the real
// rules, in virtual time: Ctrl+N starts it; after each call the player moves
// to every called number on the shown cards with Tab and the arrows and
// marks it with Space, hearing each click; once a card has a line, Shift+Tab
// reaches Bingo and Enter claims. A game the computer wins first is started
// afresh, as a player would. And the exact way Tab, Shift+Tab and the arrows
// take the focus round both windows, and when the focus is drawn.
#include "play/game_commands.h"
#include "tests/support/game_table.h"
#include "tests/support/qt_game_window.h"

#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace bingo;
using namespace std::chrono_literals;

namespace {

// A game window shown on the real widgets, with the real rules behind it.
struct KeyboardPlay : QtGameWindow {
    using QtGameWindow::QtGameWindow;

    static std::string focused()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus == nullptr ? "" : focus->objectName().toStdString();
    }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // What has the focus after each of `presses` presses of the key.
    static std::vector<std::string> focusAfter(int presses, Qt::Key key,
                                        Qt::KeyboardModifiers modifiers = {})
    {
        std::vector<std::string> seen;
        for (int i = 0; i < presses; ++i) {
            press(key, modifiers);
            seen.push_back(focused());
        }
        return seen;
    }
    static std::vector<std::string> tabs(int presses) { return focusAfter(presses, Qt::Key_Tab); }
    static std::vector<std::string> backTabs(int presses)
    {
        return focusAfter(presses, Qt::Key_Backtab, Qt::ShiftModifier);
    }
};

struct KeyboardGame : ::testing::Test, KeyboardPlay {
    KeyboardGame() : KeyboardPlay(form1Layout()) {}

    bool called(const std::string& number)
    {
        return !number.empty() && game.lblDrawnNos[std::stoi(number) - 1].visible();
    }
    static bool marked(const Label& cell) { return cell.backColour() == palette(9); }

    // A row, a column or a diagonal of the card all marked.
    static bool hasLine(ControlArray<Label>& card)
    {
        auto all = [&card](int first, int step) {
            for (int k = 0; k < 5; ++k)
                if (!marked(card[first + step * k]))
                    return false;
            return true;
        };
        for (int i = 0; i < 5; ++i)
            if (all(i, 5) || all(5 * i, 1))
                return true;
        return all(0, 6) || all(4, 4);
    }

    // Moves the focus to cell target of the card named cardName, the way a
    // player does: Tab to the card, then the arrows.
    void moveTo(const std::string& cardName, int target)
    {
        for (int tabs = 0; focused().rfind(cardName + "(", 0) != 0; ++tabs) {
            ASSERT_LT(tabs, 8) << "Tab never reached " << cardName;
            press(Qt::Key_Tab);
        }
        const std::string at = focused();
        const int from = std::stoi(at.substr(cardName.size() + 1));
        for (int c = from / 5; c < target / 5; ++c)
            press(Qt::Key_Right);
        for (int c = from / 5; c > target / 5; --c)
            press(Qt::Key_Left);
        for (int r = from % 5; r < target % 5; ++r)
            press(Qt::Key_Down);
        for (int r = from % 5; r > target % 5; --r)
            press(Qt::Key_Up);
        ASSERT_EQ(focused(), cardName + "(" + std::to_string(target) + ")");
    }
};

TEST_F(KeyboardGame, IsWonFromTheKeyboardAloneWithEveryMarkHeard)
{
    int spaces = 0;
    bool won = false;
    for (int attempt = 0; attempt < 10 && !won; ++attempt) {
        clock.reading += 7919; // a fresh deal each game
        QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
        ASSERT_EQ(game.lblMessages.text(), "");
        while (game.lblMessages.text().empty() && !won) {
            scheduler.advance(5000ms);
            if (game.lblMessages.text() == "Computer Wins!")
                break;
            for (int c = 0; c < 2 && !won; ++c) {
                auto& card = *game.playerCards[static_cast<std::size_t>(c)];
                const std::string name = "lblCard" + std::to_string(c + 1);
                for (int i = 0; i < 25; ++i) {
                    if (i == 12 || marked(card[i]) || !called(card[i].text()))
                        continue;
                    moveTo(name, i);
                    press(Qt::Key_Space);
                    ++spaces;
                    ASSERT_TRUE(marked(card[i])) << name << "(" << i << ")";
                }
                if (hasLine(card)) {
                    for (int tabs = 0; focused() != "cmdBingo"; ++tabs) {
                        ASSERT_LT(tabs, 8) << "Shift+Tab never reached Bingo";
                        press(Qt::Key_Backtab, Qt::ShiftModifier);
                    }
                    press(Qt::Key_Return);
                    won = game.lblMessages.text() == "You Win!";
                    ASSERT_TRUE(won) << "the claim said " << game.lblMessages.text();
                }
            }
        }
    }
    ASSERT_TRUE(won) << "ten games and the computer won each";
    EXPECT_FALSE(game.Timer1.enabled());
    ASSERT_FALSE(sound.played.empty()) << "the win was not heard";
    EXPECT_EQ(sound.played.back(), "applause.wav");
    EXPECT_EQ(std::count(sound.played.begin(), sound.played.end(), "click.wav"), spaces);
    EXPECT_EQ(beeper.beeps, 0);
}

// The keyboard's way round a game window from the moment it opens, focus by
// focus: Tab and Shift+Tab go from button to button and card to card, each
// card one stop, and the buttons join only once a game has enabled them; the
// arrows walk the cells of a card.
class FocusOrder : public ::testing::TestWithParam<WindowCase>, public KeyboardPlay {
protected:
    FocusOrder() : KeyboardPlay(GetParam().layout()) {}
};

using Focus = std::vector<std::string>;

TEST_P(FocusOrder, TabGoesRoundTheCardsThenTheButtonsOnceAGameHasStarted)
{
    ASSERT_EQ(focused(), "lblCard1(0)") << "on opening";
    EXPECT_EQ(tabs(4), (Focus{"lblCard2(0)", "lblCard1(0)", "lblCard2(0)", "lblCard1(0)"}))
        << "before the first game";
    EXPECT_EQ(backTabs(2), (Focus{"lblCard2(0)", "lblCard1(0)"})) << "before the first game";

    game.mnuGameItem[newItem].click();
    ASSERT_EQ(focused(), "lblCard1(0)") << "after New";
    EXPECT_EQ(tabs(5), (Focus{"lblCard2(0)", "cmdPauseResume", "cmdBingo", "lblCard1(0)",
                              "lblCard2(0)"}));
    EXPECT_EQ(backTabs(5), (Focus{"lblCard1(0)", "cmdBingo", "cmdPauseResume", "lblCard2(0)",
                                  "lblCard1(0)"}));
}

TEST_P(FocusOrder, ArrowsWalkTheCellsOfACardAndTabComesBackToTheLastOne)
{
    ASSERT_EQ(tabs(1), Focus{"lblCard2(0)"});
    struct Step {
        Qt::Key key;
        int reaches; // on card 2; cell index = 5 x column + row
    };
    const std::vector<Step> walk{
        {Qt::Key_Down, 1},   {Qt::Key_Down, 2},   {Qt::Key_Down, 3},   {Qt::Key_Down, 4},
        {Qt::Key_Down, 4},   {Qt::Key_Right, 9},  {Qt::Key_Right, 14}, {Qt::Key_Right, 19},
        {Qt::Key_Right, 24}, {Qt::Key_Right, 24}, {Qt::Key_Up, 23},    {Qt::Key_Up, 22},
        {Qt::Key_Up, 21},    {Qt::Key_Up, 20},    {Qt::Key_Up, 20},    {Qt::Key_Left, 15},
        {Qt::Key_Left, 10},  {Qt::Key_Left, 5},   {Qt::Key_Left, 0},   {Qt::Key_Left, 0},
        {Qt::Key_Right, 5},  {Qt::Key_Down, 6},   {Qt::Key_Right, 11}, {Qt::Key_Down, 12},
    };
    Focus expected;
    Focus seen;
    for (const Step& step : walk) {
        expected.push_back("lblCard2(" + std::to_string(step.reaches) + ")");
        seen.push_back(focusAfter(1, step.key).front());
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(tabs(1), Focus{"lblCard1(0)"});
    EXPECT_EQ(backTabs(1), Focus{"lblCard2(12)"});
}

INSTANTIATE_TEST_SUITE_P(BothWindows, FocusOrder, bothWindows(), printedName);

// The focus is drawn only for a player who moves it with keys: none at the
// start, after New or after a click; an outline once Tab or an arrow moved
// it, on a cell or a button, gone again with the next click. The focus
// moves as ever, so Tab after a click goes on from the clicked cell.
class FocusOutline : public ::testing::TestWithParam<WindowCase>, public KeyboardPlay {
protected:
    FocusOutline() : KeyboardPlay(GetParam().layout()) {}

    QWidget& shown(const char* name) const
    {
        auto* found = window->findChild<QWidget*>(QString::fromLatin1(name));
        if (found == nullptr)
            throw std::logic_error(std::string("no widget ") + name);
        return *found;
    }
    void click(const char* name) const
    {
        QWidget& target = shown(name);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          target.mapTo(window, target.rect().center()));
    }
    // The focused widget as drawn: an outline is a dotted line just inside
    // its top and bottom edges, where a cell shows only its background and
    // a button only its face (its bevel is the two outer lines), and the
    // text never reaches.
    static bool outlined()
    {
        const QImage drawn = QApplication::focusWidget()->grab().toImage();
        for (int inset = 2; inset <= 3; ++inset)
            for (int y : {inset, drawn.height() - 1 - inset})
                for (int x = inset; x < drawn.width() - inset; ++x)
                    if (drawn.pixel(x, y) != drawn.pixel(inset, y))
                        return true;
        return false;
    }
};

TEST_P(FocusOutline, AMousePlayerSeesNoneOnTheCellsOrTheButtons)
{
    ASSERT_EQ(focused(), "lblCard1(0)");
    EXPECT_FALSE(outlined()) << "on opening";
    game.mnuGameItem[newItem].click();
    ASSERT_EQ(focused(), "lblCard1(0)");
    EXPECT_FALSE(outlined()) << "after New";
    for (const char* name : {"lblCard1(7)", "lblCard2(13)", "cmdPauseResume", "lblCard2(13)"}) {
        click(name);
        ASSERT_EQ(focused(), name);
        EXPECT_FALSE(outlined()) << "after a click on " << name;
    }
    game.mnuGameItem[newItem].click();
    EXPECT_FALSE(outlined()) << "after a second New, on " << focused();
}

TEST_P(FocusOutline, AKeyThatMovesTheFocusShowsItAndAClickHidesIt)
{
    game.mnuGameItem[newItem].click();
    struct Step {
        const char* click; // or else the key
        Qt::Key key;
        const char* reaches;
        bool outline;
    };
    const std::vector<Step> steps{
        {"lblCard1(7)", {}, "lblCard1(7)", false},
        {nullptr, Qt::Key_Down, "lblCard1(8)", true},
        {"lblCard1(8)", {}, "lblCard1(8)", false}, // the focused cell itself
        {nullptr, Qt::Key_Tab, "lblCard2(0)", true}, // on from the clicked cell
        {"cmdPauseResume", {}, "cmdPauseResume", false},
        {nullptr, Qt::Key_Tab, "cmdBingo", true},
        {"lblCard2(13)", {}, "lblCard2(13)", false},
        {nullptr, Qt::Key_Backtab, "lblCard1(8)", true},
        {nullptr, Qt::Key_Left, "lblCard1(3)", true},
        {nullptr, Qt::Key_Backtab, "cmdBingo", true},
        {"cmdBingo", {}, "cmdBingo", false},
        {nullptr, Qt::Key_Backtab, "cmdPauseResume", true},
        {"cmdPauseResume", {}, "cmdPauseResume", false},
        {nullptr, Qt::Key_Down, "cmdBingo", true}, // Qt's own arrows between buttons
    };
    for (const Step& step : steps) {
        if (step.click != nullptr)
            click(step.click);
        else
            press(step.key, step.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        const std::string what = step.click != nullptr
                                     ? std::string("a click on ") + step.click
                                     : QKeySequence(step.key).toString().toStdString();
        ASSERT_EQ(focused(), step.reaches) << "after " << what;
        EXPECT_EQ(outlined(), step.outline) << "after " << what << " to " << step.reaches;
    }
}

INSTANTIATE_TEST_SUITE_P(BothWindows, FocusOutline, bothWindows(), printedName);

struct FocusOrderOfFourCards : ::testing::Test, KeyboardPlay {
    FocusOrderOfFourCards() : KeyboardPlay(form1Layout()) {}
};

TEST_F(FocusOrderOfFourCards, TabTakesEveryShownCardInTurnThenTheButtons)
{
    game.mnuGameItem[newItem].click();
    game.mnuCards->items()[3].click();
    ASSERT_EQ(focused(), "lblCard1(0)");
    EXPECT_EQ(tabs(6), (Focus{"lblCard2(0)", "lblCard3(0)", "lblCard4(0)", "cmdPauseResume",
                              "cmdBingo", "lblCard1(0)"}));
    EXPECT_EQ(backTabs(6), (Focus{"cmdBingo", "cmdPauseResume", "lblCard4(0)", "lblCard3(0)",
                                  "lblCard2(0)", "lblCard1(0)"}));
}

} // namespace
