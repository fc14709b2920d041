// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/fake_platform.h"
#include "window/toolkit/form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace bingo;

namespace {

// A window of the toolkit's own, with one control of each kind.
const FormLayout& testLayout()
{
    // Built on the first call and shared by every test as const, so a test that needs a different
    // layout changes a copy of its own.
    static const FormLayout layout = [] {
        FormLayout f{.name = "frmTest", .clientWidth = 3000, .clientHeight = 2000};
        // The two frames differ in their last value: fraHidden starts invisible, which the tests
        // of labels inside a hidden frame depend on.
        f.frames = {{"fraShown", {0, 0, 1500, 1500}, "Shown"},
                    {"fraHidden", {1500, 0, 1500, 1500}, "Hidden", windowText, false}};
        // Indices are pushed in the order 0, 1, 2, because a form refuses a control array whose
        // entries come in another order.
        for (int i = 0; i < 3; ++i)
            f.labels.push_back({.name = "lblCells", .index = i, .container = "fraShown",
                                .back = windowBackground});
        f.labels.push_back({.name = "lblHiddenCells", .index = 0, .container = "fraHidden"});
        // With no index given, this is a single label: it is fetched with label() and reads back
        // -1 as its index.
        f.labels.push_back({.name = "lblLine", .text = "Ready"});
        f.labels.push_back({.name = "lblOff", .visible = false});
        f.labels.push_back({.name = "lblWhite", .back = Colour::rgb(255, 255, 255)});
        // The closing false makes the button start disabled, so a test must enable it before a
        // click counts.
        f.buttons = {{"cmdGo", {}, "Go", defaultFont, false}};
        // Item 0 starts checked, item 1 is a separator because its text is "-", and item 2 is a
        // plain item.
        f.menus = {{"mnuChoice", "&Choice", "mnuChoiceItem", {{"One", true}, {"-"}, {"Two"}}}};
        f.timers = {{"tmrTick", 5000}};
        f.hiddenLists = {"lstItems"};
        return f;
    }();
    return layout;
}

// GoogleTest makes a new fixture for each test, so controls changed or handlers set in one test do
// not reach the next.
struct ControlsTest : ::testing::Test {
    // Must stay declared before the form: members are built in this order and destroyed in
    // reverse, and the form is constructed from this platform.
    FakePlatform fake;
    Form form{testLayout(), fake.platform};
};

TEST_F(ControlsTest, ChangeHandlerRunsBeforeTheSetReturnsOnEverySet)
{
    Label& line = form.label("lblLine");
    std::vector<std::string> seen;
    // Reads the label instead of taking an argument, so it also shows that the new text is already
    // in place when the handler runs.
    line.onChange = [&] { seen.push_back(line.text()); };
    line.setText("You Win!");
    ASSERT_EQ(seen, (std::vector<std::string>{"You Win!"}));
    // Setting the same text again still calls the handler, hence two equal entries in the list
    // below.
    line.setText("You Win!");
    line.setText("");
    EXPECT_EQ(seen, (std::vector<std::string>{"You Win!", "You Win!", ""}));
}

TEST_F(ControlsTest, ColoursReadBackExactlyAndStartAtTheirDesignValues)
{
    Label& cell = form.labels("lblCells")[2];
    EXPECT_EQ(cell.foreColour(), windowText);
    EXPECT_EQ(cell.backColour(), windowBackground);
    cell.setBackColour(palette(9));
    cell.setForeColour(palette(15));
    EXPECT_EQ(cell.backColour(), palette(9));
    EXPECT_EQ(cell.foreColour(), palette(15));
    EXPECT_EQ(form.label("lblWhite").backColour(), Colour::rgb(255, 255, 255));
    EXPECT_EQ(form.label("lblLine").text(), "Ready");
}

TEST_F(ControlsTest, LabelKeepsItsOwnVisibleFlagWhateverItsFrameShows)
{
    Label& cell = form.labels("lblHiddenCells")[0];
    EXPECT_FALSE(form.frame("fraHidden").visible());
    EXPECT_TRUE(cell.visible());
    // visible() is the label's own flag, while isShown() also needs the frame to be visible; here
    // the flag is true and the frame's is false.
    EXPECT_FALSE(cell.isShown());
    form.frame("fraHidden").setVisible(true);
    EXPECT_TRUE(cell.isShown());
    cell.setVisible(false);
    EXPECT_FALSE(cell.visible());
    EXPECT_FALSE(cell.isShown());
}

TEST_F(ControlsTest, OnlyAShownLabelTakesClicks)
{
    int clicks = 0;
    Label& shown = form.labels("lblCells")[0];
    Label& inHiddenFrame = form.labels("lblHiddenCells")[0];
    Label& hidden = form.label("lblOff");
    // All three labels share one counter, so the total of 1 means that the label in the hidden
    // frame and the one hidden by its own flag both ignored their click.
    for (Label* label : {&shown, &inHiddenFrame, &hidden}) {
        label->onClick = [&] { ++clicks; };
        label->click();
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, DisabledButtonTakesNoClicks)
{
    Button& go = form.button("cmdGo");
    int clicks = 0;
    go.onClick = [&] { ++clicks; };
    go.click();
    EXPECT_EQ(clicks, 0);
    go.setEnabled(true);
    go.click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(go.text(), "Go");
}

TEST_F(ControlsTest, ItemsOfADisabledMenuAreOutOfReachAndSeparatorsTakeNoClicks)
{
    Menu& choice = form.menu("mnuChoice");
    MenuItem& two = choice.items()[2];
    int clicks = 0;
    two.onClick = [&] { ++clicks; };
    choice.items()[1].onClick = [&] { ++clicks; };
    choice.setEnabled(false);
    EXPECT_FALSE(two.isReachable());
    // Of the three clicks from here on only the second counts: the first meets a disabled menu,
    // the third a separator, which ignores clicks even with a handler set.
    two.click();
    choice.setEnabled(true);
    two.click();
    choice.items()[1].click();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(choice.items()[1].isSeparator());
}

TEST_F(ControlsTest, CheckMarksReadBackAsSet)
{
    auto& items = form.menu("mnuChoice").items();
    EXPECT_TRUE(items[0].checked());
    items[0].setChecked(false);
    items[2].setChecked(true);
    EXPECT_FALSE(items[0].checked());
    EXPECT_TRUE(items[2].checked());
}

TEST_F(ControlsTest, ControlArraysAreIndexedFromZeroInLayoutOrder)
{
    auto& cells = form.labels("lblCells");
    EXPECT_EQ(cells.count(), 3);
    for (int i = 0; i < cells.count(); ++i)
        EXPECT_EQ(cells[i].index(), i);
    EXPECT_EQ(form.label("lblLine").index(), -1);
    EXPECT_EQ(form.menu("mnuChoice").items().count(), 3);
    EXPECT_EQ(form.menu("mnuChoice").items()[2].index(), 2);
}

TEST_F(ControlsTest, ALayoutOutOfIndexOrderOrAMissingControlIsRefused)
{
    FormLayout shuffled = testLayout();
    // The first two labels are lblCells 0 and 1, so the swap puts index 1 ahead of index 0 and the
    // constructor throws.
    std::swap(shuffled.labels[0], shuffled.labels[1]);
    EXPECT_THROW(Form(shuffled, fake.platform), std::logic_error);
    EXPECT_THROW(form.label("lblNone"), std::logic_error);
    EXPECT_THROW(form.label("lblCells"), std::logic_error); // an array, not one label
}

TEST_F(ControlsTest, HiddenListIsFirstInFirstOut)
{
    HiddenList& list = form.list("lstItems");
    EXPECT_EQ(list.listCount(), 0);
    for (const char* text : {"42", "7", "75"})
        list.addItem(text);
    EXPECT_EQ(list.item(0), "42");
    // Removing the front item moves the rest down by one, so "7" is then found at index 0.
    list.removeItem(0);
    EXPECT_EQ(list.item(0), "7");
    EXPECT_EQ(list.listCount(), 2);
    list.clear();
    EXPECT_EQ(list.listCount(), 0);
}

TEST_F(ControlsTest, ObserverHearsOfEverySet)
{
    Label& letter = form.label("lblLine");
    int heard = 0;
    letter.setObserver([&] { ++heard; });
    letter.setText("B");
    letter.setForeColour(palette(0));
    letter.setBackColour(palette(15));
    letter.setVisible(false);
    EXPECT_EQ(heard, 4);
}

TEST_F(ControlsTest, LoadStepRunsOnceWhenFirstShownOrMeasured)
{
    int loads = 0;
    form.onLoad = [&] { ++loads; };
    // Only measures the window, yet that is enough to run the load step; the two show() calls
    // after it must not run it again.
    form.outerWidth();
    EXPECT_EQ(loads, 1);
    form.show();
    form.show();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(fake.windows.shown, (std::vector<std::string>{"frmTest"}));
}

TEST_F(ControlsTest, OuterSizeIsTheClientAreaPlusTheFrame)
{
    // The second value counts towards the height: 690 + 60 gives the 750 added there, and 60 + 60
    // the 120 added to the width.
    fake.windows.frame = {60, 690, 60, 60};
    EXPECT_EQ(form.outerWidth(), 3000 + 120);
    EXPECT_EQ(form.outerHeight(), 2000 + 750);
}

TEST_F(ControlsTest, CentringUsesTheOuterSizeTopFirstAndKeepsHalves)
{
    fake.setScreenPixels(1024, 768);
    fake.windows.frame = {45, 301, 45, 45};
    std::vector<std::string> order;
    form.setObserver([&] { order.push_back(form.isPlaced() ? "placed" : "unplaced"); });
    EXPECT_FALSE(form.isPlaced());
    form.centreOnScreen();
    EXPECT_TRUE(form.isPlaced());
    // Screen pixels count 15 layout units each: (11520 - 2346) / 2 puts the top at 4587, and
    // (15360 - 3090) / 2 the left at 6135.
    EXPECT_DOUBLE_EQ(form.top(), (768 * 15 - (2000 + 346)) / 2.0);
    EXPECT_DOUBLE_EQ(form.left(), (1024 * 15 - (3000 + 90)) / 2.0);
    EXPECT_EQ(order.size(), 2u);
}

// A frame learnt only once the window is shown re-centres a centred window
// by it; a window placed by hand stays where it was put.
TEST_F(ControlsTest, FrameLearntLateRecentresOnlyACentredWindow)
{
    fake.setScreenPixels(1024, 768);
    form.centreOnScreen();
    // The frame changes only after centring, so the top must be worked out anew: (11520 - 2615) /
    // 2 = 4452.5, with the half kept.
    fake.windows.frame = {0, 41 * 15, 0, 0};
    form.frameChanged();
    EXPECT_DOUBLE_EQ(form.top(), (768 * 15 - (2000 + 41 * 15)) / 2.0);
    EXPECT_DOUBLE_EQ(form.left(), (1024 * 15 - 3000) / 2.0);

    // Setting one coordinate by hand ends the centring, so the next frame change leaves the top at
    // 150 instead of moving it to 4535.
    form.setTop(150);
    fake.windows.frame = {0, 30 * 15, 0, 0};
    form.frameChanged();
    EXPECT_DOUBLE_EQ(form.top(), 150);
}

TEST_F(ControlsTest, UnloadStopsTheWindowsTimersAndCannotBeUndone)
{
    Timer& timer = form.timer("tmrTick");
    timer.setEnabled(true);
    int ticks = 0;
    timer.onTick = [&] { ++ticks; };
    form.unload();
    // Four of the timer's 5000 ms intervals pass, so a timer still running after the unload would
    // be noticed.
    fake.scheduler.advance(std::chrono::milliseconds(20000));
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(fake.windows.closed, (std::vector<std::string>{"frmTest"}));
    // Once unloaded, the form neither shows again nor closes a second time: the list of shown
    // windows stays empty and the closed one keeps its single entry.
    form.show();
    form.unload();
    EXPECT_TRUE(fake.windows.shown.empty());
    EXPECT_EQ(fake.windows.closed.size(), 1u);
}

TEST_F(ControlsTest, TheCloseBoxAsksTheWindowsHandlerOrElseUnloads)
{
    int asked = 0;
    // A handler takes over the decision entirely: the window stays open unless the handler itself
    // unloads it.
    form.onClose = [&] { ++asked; };
    form.closeRequested();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(fake.windows.closed.empty());
    // An empty handler counts as none, so the same request now unloads the form.
    form.onClose = nullptr;
    form.closeRequested();
    EXPECT_EQ(fake.windows.closed, (std::vector<std::string>{"frmTest"}));
}

} // namespace
