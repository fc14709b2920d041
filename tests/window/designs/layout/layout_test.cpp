// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/case_names.h"
#include "tests/support/fake_platform.h"
#include "window/designs/layout/game_window_layout.h"
#include "window/designs/layout/splash_layouts.h"
#include "window/toolkit/form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace bingo;

namespace {

template <typename Spec>
const Spec* find(const std::vector<Spec>& specs, const std::string& name)
{
    auto it = std::find_if(specs.begin(), specs.end(),
                           [&](const Spec& spec) { return spec.name == name; });
    return it == specs.end() ? nullptr : &*it;
}

// What sets the two game windows apart, as the design tables give it.
struct Differences {
    const char* name;
    const GameWindowLayout& (*layout)();
    int playerCards;
    bool cardsMenu;
    int callIntervalMs;
    const char* pauseResumeCaption;
    const char* fourCorners;
    const char* speedMenu;
    const char* speedItems;
    const char* newShortcut;
};

void PrintTo(const Differences& window, std::ostream* out) { *out << window.name; }

class GameWindowDifferences : public ::testing::TestWithParam<Differences> {};

TEST_P(GameWindowDifferences, AreFieldsOfTheLayoutAndItsControlsFollowThem)
{
    const Differences& expected = GetParam();
    const GameWindowLayout& window = expected.layout();
    EXPECT_EQ(window.form.name, expected.name);
    EXPECT_EQ(window.playerCards, expected.playerCards);
    EXPECT_EQ(window.hasCardsMenu, expected.cardsMenu);
    EXPECT_EQ(window.callIntervalMs, expected.callIntervalMs);

    const FormLayout& form = window.form;
    for (int card = 1; card <= 5; ++card) {
        const bool exists = card <= expected.playerCards;
        EXPECT_EQ(find(form.frames, "fraCard" + std::to_string(card)) != nullptr, exists) << card;
        EXPECT_EQ(find(form.labels, "lblCard" + std::to_string(card)) != nullptr, exists) << card;
    }
    EXPECT_EQ(find(form.menus, "mnuCards") != nullptr, expected.cardsMenu);
    const auto* timer1 = find(form.timers, "Timer1");
    const auto* timer2 = find(form.timers, "Timer2");
    const auto* pauseResume = find(form.buttons, "cmdPauseResume");
    const auto* options = find(form.menus, "mnuOptions");
    const auto* speed = find(form.menus, "mnuSpeed");
    const auto* gameMenu = find(form.menus, "mnuGame");
    ASSERT_NE(timer1, nullptr) << "no Timer1";
    ASSERT_NE(timer2, nullptr) << "no Timer2";
    ASSERT_NE(pauseResume, nullptr) << "no cmdPauseResume";
    ASSERT_NE(options, nullptr) << "no mnuOptions";
    ASSERT_NE(speed, nullptr) << "no mnuSpeed";
    ASSERT_NE(gameMenu, nullptr) << "no mnuGame";
    ASSERT_EQ(options->items.size(), 10u) << "the Options menu's items";
    ASSERT_FALSE(gameMenu->items.empty()) << "the Game menu has no items";
    EXPECT_EQ(timer1->intervalMs, expected.callIntervalMs);
    EXPECT_EQ(timer2->intervalMs, 3000);
    EXPECT_EQ(pauseResume->text, expected.pauseResumeCaption);
    EXPECT_EQ(options->items[2].caption, expected.fourCorners);
    EXPECT_EQ(speed->caption, expected.speedMenu);
    EXPECT_EQ(speed->itemName, expected.speedItems);
    EXPECT_EQ(gameMenu->items[0].shortcut, expected.newShortcut);
}

INSTANTIATE_TEST_SUITE_P(
    BothWindows, GameWindowDifferences,
    ::testing::Values(Differences{"Form1", form1Layout, 4, true, 5000, "", "4 Corners", "S&peed",
                                  "mnuSpeeditem", "Ctrl+N"},
                      Differences{"frmBingo800", frmBingo800Layout, 2, false, 8000, "Pause",
                                  "4  Corners", "Speed", "mnuSpeedItem", ""}),
    printedName);

// Card n is the frame captioned "Card n", and the 25 cells inside it, in
// both windows.
TEST(PlayerCards, EachIsTheFrameCaptionedWithItsNumberAndTheCellsInIt)
{
    for (const GameWindowLayout* window : {&form1Layout(), &frmBingo800Layout()})
        for (int card = 1; card <= window->playerCards; ++card) {
            const auto frame = std::find_if(window->form.frames.begin(), window->form.frames.end(),
                                            [&](const FrameSpec& f) { return f.name == playerCardFrame(card); });
            ASSERT_NE(frame, window->form.frames.end()) << window->form.name << " card " << card;
            EXPECT_EQ(frame->caption, "Card " + std::to_string(card)) << window->form.name;
            const auto cells = std::count_if(window->form.labels.begin(), window->form.labels.end(),
                                             [&](const LabelSpec& label) {
                                                 return label.name == playerCardCells(card) &&
                                                        label.container == frame->name;
                                             });
            EXPECT_EQ(cells, 25) << window->form.name << " card " << card;
        }
}

// The large window's controls as the toolkit builds them.
struct Form1Controls : ::testing::Test {
    FakePlatform fake;
    Form form1{form1Layout().form, fake.platform};
};

TEST_F(Form1Controls, ArraysHoldTheirCountIndexedFromZero)
{
    struct Expected {
        const char* name;
        int count;
    };
    for (auto [name, count] : {Expected{"lblComp", 25}, Expected{"lblCard4", 25},
                               Expected{"lblDrawnNos", 75}, Expected{"lblDemo", 25},
                               Expected{"Label2", 30}}) {
        auto& array = form1.labels(name);
        EXPECT_EQ(array.count(), count) << name;
        for (int i = 0; i < array.count(); ++i)
            EXPECT_EQ(array[i].index(), i) << name;
    }
    EXPECT_EQ(form1.labels("lblDrawnNos")[0].text(), "1");
    EXPECT_EQ(form1.labels("lblDrawnNos")[74].text(), "75");
    EXPECT_EQ(form1.menu("mnuOptions").items().count(), 10);
}

TEST_F(Form1Controls, CellsStartInTheirDesignColoursAndTheCentreWhite)
{
    auto& card = form1.labels("lblCard1");
    EXPECT_EQ(card[3].foreColour(), windowText);
    EXPECT_EQ(card[3].backColour(), windowBackground);
    EXPECT_EQ(card[12].backColour(), Colour::rgb(255, 255, 255));
    EXPECT_EQ(card[12].foreColour(), windowText);
}

TEST_F(Form1Controls, CardsThreeAndFourStartHidden)
{
    EXPECT_TRUE(form1.frame("fraCard2").visible());
    EXPECT_FALSE(form1.frame("fraCard3").visible());
    EXPECT_FALSE(form1.frame("fraCard4").visible());
    EXPECT_FALSE(form1.labels("lblCard3")[0].isShown());
}

TEST_F(Form1Controls, OuterSizeIsTheDesignedClientAreaPlusTheFrame)
{
    fake.windows.frame = {60, 690, 60, 60};
    EXPECT_EQ(form1.outerWidth(), 12915 + 120);
    EXPECT_EQ(form1.outerHeight(), 8460 + 750);
}

TEST(StartWindow, HoldsOnlyTheLogoTimer)
{
    const FormLayout& main = frmMainLayout();
    ASSERT_EQ(main.timers.size(), 1u);
    EXPECT_EQ(main.timers[0].name, "tmrLogoTimer");
    EXPECT_EQ(main.timers[0].intervalMs, 2500);
    EXPECT_FALSE(main.timers[0].enabled);
    EXPECT_TRUE(main.labels.empty());
    EXPECT_EQ(frmLogoLayout().clientWidth, 6690);
    EXPECT_EQ(frmLogoLayout().clientHeight, 4095);
}

} // namespace
